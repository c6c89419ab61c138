#pragma once
// Dialogs and panels are shown by their animator (a pop-in clip) or, without one, by scale
// (1, 1, 1), and hidden by scale (0, 0, 1), at once or by shrinking away. A dialog that is
// shrinking takes no presses, so they reach what lies beneath; showing it again makes it
// pressable.
#include "platform/ease.h"
#include "platform/game_object.h"
#include "platform/tween.h"

namespace game {

// Its pop-in clip from the first frame, or shown at once.
void show_dialog(engine::GameObject& dialog);
// Gone at once.
void hide_dialog(engine::GameObject& dialog);
// Shrinks the dialog to nothing, keeping its depth scale.
engine::TweenHandle close_dialog(engine::GameObject& dialog, double seconds, engine::Ease ease);
// Grows a dialog that has no pop-in clip to its full size.
engine::TweenHandle grow_dialog(engine::GameObject& dialog, double seconds, engine::Ease ease);
// Freezes the dialog's animator where it is (the dialog stays as it is drawn now).
void stop_dialog_animation(engine::GameObject& dialog);
// Null-safe forms for dialogs that a scene may leave out.
void show_dialog(const engine::Ref<engine::GameObject>& dialog);
void hide_dialog(const engine::Ref<engine::GameObject>& dialog);

}  // namespace game
