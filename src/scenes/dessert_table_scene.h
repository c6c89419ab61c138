#pragma once
// "DessertTable": a cake to take bites out of (EatScript) and fruit to drag onto it (Drag),
// a break from the kitchens.
#include "platform/scene.h"

namespace game {

inline constexpr const char* kDessertTableScene = "DessertTable";

void build_dessert_table_scene(engine::Scene& scene);

}  // namespace game
