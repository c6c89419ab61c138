#pragma once
// What the settings dialog and its pages do to their pieces: a panel shown by scale (1, 1, 1)
// and hidden by (0, 0, 1), and a button that shows a state by its picture.
#include <string>

#include "platform/button.h"
#include "platform/game_object.h"
#include "platform/image.h"

namespace game::panel_looks {

inline void show(const engine::Ref<engine::GameObject>& panel, bool shown) {
  if (panel) panel->transform().setLocalScale(shown ? engine::Vec3{1, 1, 1} : engine::Vec3{0, 0, 1});
}

inline void show_picture(const engine::Ref<engine::Button>& button, const std::string& picture) {
  if (!button) return;
  if (auto* image = button->GetComponent<engine::Image>()) image->sprite = picture;
}

}  // namespace game::panel_looks
