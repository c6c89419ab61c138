#pragma once
// The assist and accessibility page (AssistSettings), on a canvas of its own over the settings
// dialog that opens it.
#include <functional>

#include "platform/scene.h"

namespace game {

class AssistSettings;

// `open_opener` opens the dialog the page is opened from, as a player gets to it (the page is
// marked as a panel that opens that way).
AssistSettings& build_assist_settings(engine::Scene& scene, std::function<void()> open_opener);

}  // namespace game
