/*
 * Shows and hides dialogs through three pieces of state: the animator's enabled flag, the local
 * scale, and a canvas group that decides whether presses are taken. The closing and growing forms
 * return their tween handle, so a caller can cancel a running one.
 */
#include "presentation/dialogs.h"

#include "platform/animator.h"
#include "platform/canvas_group.h"

namespace game {

namespace {

void set_pressable(engine::GameObject& dialog, bool pressable) {
  auto* group = dialog.GetComponent<engine::CanvasGroup>();
  // With no group there is nothing blocking presses to undo, so one is added only when a dialog
  // first has to stop taking them.
  if (!group && pressable) return;
  if (!group) group = &dialog.AddComponent<engine::CanvasGroup>();
  group->blocksRaycasts = pressable;
}

}  // namespace

void show_dialog(engine::GameObject& dialog) {
  set_pressable(dialog, true);
  if (auto* animator = dialog.GetComponent<engine::Animator>()) {
    animator->enabled = true;
    animator->Rebind();
    return;
  }
  dialog.transform().setLocalScale({1, 1, 1});
}

void hide_dialog(engine::GameObject& dialog) {
  // The animator goes off before the scale is written, as a running clip could set the scale
  // again.
  stop_dialog_animation(dialog);
  dialog.transform().setLocalScale({0, 0, 1});
}

engine::TweenHandle close_dialog(engine::GameObject& dialog, double seconds, engine::Ease ease) {
  set_pressable(dialog, false);
  stop_dialog_animation(dialog);
  // Only x and y shrink; the current z is passed as its own target and so does not change.
  const float depth = dialog.transform().localScale().z;
  return engine::tween::scale(dialog, {0, 0, depth}, seconds).ease(ease);
}

engine::TweenHandle grow_dialog(engine::GameObject& dialog, double seconds, engine::Ease ease) {
  set_pressable(dialog, true);
  return engine::tween::scale(dialog, {1, 1, 1}, seconds).ease(ease);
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
