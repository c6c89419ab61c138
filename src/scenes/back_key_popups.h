#pragma once
// The pop-ups of the back key (leave the game, rate the game) and, on the start scene, the
// privacy notice: one PopUpScript on a canvas of its own above everything else of a scene.
#include "platform/scene.h"

namespace game {

class PopUpScript;

PopUpScript& add_back_key_popups(engine::Scene& scene, bool with_privacy_notice = false);

}  // namespace game
