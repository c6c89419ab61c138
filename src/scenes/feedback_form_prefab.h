#pragma once
// The feedback form (EmailManager) on a canvas of its own above the screen and the settings
// dialog, hidden until the settings dialog opens it.
#include <functional>

#include "platform/game_object.h"
#include "platform/scene.h"

namespace game {

// Returns the form's root object (the feedback canvas), inactive. `close` is what its close
// button does, `open` what opens it (marked for the tools that open dialogs).
engine::GameObject& build_feedback_form(engine::Scene& scene, std::function<void()> close, std::function<void()> open);

}  // namespace game
