#pragma once
// A scene that shows every placeholder drawing with its id, a fill, a text and a particle
// effect: for looking over the art and for checking the window end to end with no game scene.
#include <string_view>

#include "platform/runtime.h"

namespace frontend {

inline constexpr std::string_view kArtGalleryScene = "frontend_art_gallery";

// Adds the gallery at the next build position (after the game's own scenes).
void register_art_gallery(engine::SceneRegistry& registry);

}  // namespace frontend
