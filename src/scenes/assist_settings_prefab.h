#pragma once
// The assist and accessibility page (AssistSettings), on a canvas of its own over the settings
// dialog that opens it.
#include "platform/scene.h"

namespace game {

class AssistSettings;

AssistSettings& build_assist_settings(engine::Scene& scene);

}  // namespace game
