#pragma once
// The prize wheel of a screen: the spin button with its countdown where the screen wants it,
// and, on a canvas of their own above the screen, the wheel panel (hidden until a spin) and
// the claim panel.
#include "platform/game_object.h"
#include "platform/scene.h"
#include "scenes/ui_prefabs.h"

namespace game {

class SpinWheel;

// `button` is the spin button's place on `parent`; the countdown shows below it.
SpinWheel& build_spin_wheel(engine::Scene& scene, engine::GameObject& parent, ui::Box button);

}  // namespace game
