/*
 * Dresses the blender and its shakes for the shake upgrade level, and shows a countdown that fills
 * over ready_time while the base class makes a batch.
 */
#include "kitchen_world3/t3_drink_maker.h"

#include "kitchen/kitchen_support.h"
#include "kitchen_world3/t3_support.h"
#include "platform/image.h"
#include "platform/tween.h"

namespace game {

void T3DrinkMaker::UpgradeItself() {
  const int level = kitchen::level_of(Preferences::t3_shake_upgrade);
  apply_level(level, drink_sp_list);
  kitchen::set_sprite(gameObject(), kitchen::picture_name(back_img_list, level));
}

void T3DrinkMaker::begin_making(int /*last_item*/) {
  kitchen::set_active(timer, true);
  if (auto* fill = timer ? timer->GetComponent<engine::Image>() : nullptr)
    countdown_ = engine::tween::fill(*fill, 1.0f, ready_time);
}

void T3DrinkMaker::end_making() {
  // Stopped before the fill is zeroed, so the tween cannot write over the reset value.
  countdown_.cancel();
  if (auto* fill = timer ? timer->GetComponent<engine::Image>() : nullptr) fill->fillAmount = 0;
  kitchen::set_active(timer, false);
}

}  // namespace game
