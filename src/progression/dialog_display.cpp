/*
 * Opens and closes dialogs given by a reference that may be empty, using the animator where there
 * is one and plain scale otherwise.
 */
#include "progression/dialog_display.h"

#include "platform/animator.h"

namespace game {

void open_dialog(const engine::Ref<engine::GameObject>& dialog) {
  if (!dialog) return;
  if (auto* animator = dialog->GetComponent<engine::Animator>()) {
    animator->Rebind();
    animator->enabled = true;
  } else {
    dialog->transform().setLocalScale({1, 1, 1});
  }
}

void close_dialog(const engine::Ref<engine::GameObject>& dialog) {
  if (!dialog) return;
  // Disabled first so that the clip cannot overwrite the zero scale.
  if (auto* animator = dialog->GetComponent<engine::Animator>()) animator->enabled = false;
  dialog->transform().setLocalScale({0, 0, 1});
}

}  // namespace game
