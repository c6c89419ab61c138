/*
 * Shows and hides dialogs through their animator or scale; the Ref overloads skip an empty
 * reference and forward the rest.
 */
#include "level/dialogs.h"

#include "platform/animator.h"

namespace game {

void show_dialog(engine::GameObject& dialog) {
  if (auto* animator = dialog.GetComponent<engine::Animator>()) {
    animator->enabled = true;
    animator->Rebind();
    return;
  }
  dialog.transform().setLocalScale({1, 1, 1});
}

void hide_dialog(engine::GameObject& dialog) {
  // The animator is switched off first, since a running one could write the scale again and bring
  // the dialog back.
  stop_dialog_animation(dialog);
  dialog.transform().setLocalScale({0, 0, 1});
}

void stop_dialog_animation(engine::GameObject& dialog) {
  if (auto* animator = dialog.GetComponent<engine::Animator>()) animator->enabled = false;
}

void show_dialog(const engine::Ref<engine::GameObject>& dialog) {
  if (dialog) show_dialog(*dialog);
}

void hide_dialog(const engine::Ref<engine::GameObject>& dialog) {
  if (dialog) hide_dialog(*dialog);
}

}  // namespace game
