/*
 * Reads the level counter and tells whether an object's picture is on: a SpriteRenderer decides
 * before an Image, and with neither the answer is false.
 */
#include "kitchen_world3/t3_support.h"

#include <algorithm>

#include "platform/image.h"
#include "platform/sprite_renderer.h"
#include "state/preferences.h"

namespace game::t3 {

bool picture_shown(const engine::GameObject& object) {
  if (const auto* sprite = object.GetComponent<engine::SpriteRenderer>()) return sprite->enabled;
  if (const auto* image = object.GetComponent<engine::Image>()) return image->enabled;
  return false;
}

int level_counter() { return Preferences::T3Level_Locking; }

}  // namespace game::t3
