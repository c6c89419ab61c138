#pragma once
// "MainMenu": play, the shop, more games, the privacy page and an advert button.
#include "platform/scene.h"

namespace game {

void build_main_menu_scene(engine::Scene& scene);

}  // namespace game
