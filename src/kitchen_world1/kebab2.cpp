#include "kitchen_world1/kebab2.h"

#include "kitchen/kitchen_support.h"
#include "presentation/brisko.h"
#include "state/preferences.h"

namespace game {

void Kebab2::UpgradeItself() {
  is_locked = !world1::kBbq.open_at(Preferences::Level_Locking);
  if (is_locked) {
    kitchen::enable_area(gameObject(), false);
    kitchen::show_sprite(gameObject(), false);
    return;
  }
  // Only the source starts the lesson; its copies just take the prices and pictures.
  if (tapp_able && Preferences::tut_tikkaTap == 0) StartCoroutine(StartTutorial());
  apply_level();
}

engine::Routine Kebab2::StartTutorial() {
  co_await engine::wait(4.0);
  kitchen::tutorial_play("T1_B1");
}

void Kebab2::after_source_tap() {
  if (Preferences::tut_tikkaTap == 1) {
    kitchen::tutorial_off();
    brisko_namespace::brisko::click();
  }
}

}  // namespace game
