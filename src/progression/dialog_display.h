#pragma once
// Showing and hiding the screens' dialogs: a dialog is hidden at scale (0, 0, 1) and its
// animator, when it has one, pops it in.
#include "platform/game_object.h"

namespace game {

// The dialog's opening animation, played from its first frame.
void open_dialog(const engine::Ref<engine::GameObject>& dialog);
// Gone at once.
void close_dialog(const engine::Ref<engine::GameObject>& dialog);

}  // namespace game
