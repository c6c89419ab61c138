/*
 * Applies the upgrade level to a barrel and its glass, then runs each filling as a coroutine that
 * ends by making the glass draggable. Start upgrades first because Make_Drink reads is_locked and
 * the filling reads ready_time. T2Drink::Reset calls Make_Drink for the next filling.
 */
#include "kitchen_world2/t2_drink_maker.h"

#include "kitchen/kitchen_support.h"
#include "kitchen_world2/t2_drink.h"
#include "kitchen_world2/world2_item_table.h"
#include "platform/image.h"
#include "platform/tween.h"
#include "presentation/sounds_manager.h"

namespace game {

void T2DrinkMaker::Start() {
  UpgradeItself();
  Make_Drink();
}

void T2DrinkMaker::UpgradeItself() {
  // With a saved value of 1, barrels 0 and 1 are open and barrel 2 is locked.
  is_locked = Preferences::t2_barrels_update < barrel_number;
  if (is_locked) gameObject().SetActive(false);
  const int level = kitchen::level_of(Preferences::t2_drink_update);
  const auto l = static_cast<std::size_t>(level);
  if (T2Drink* glass = ready_to_serve_drink.get()) {
    glass->price = world2::kDrinkPrice[l];
    glass->xp = world2::kSideXp;
    if (auto p = kitchen::picture_for(empty_glass, level)) kitchen::set_sprite(glass->gameObject(), *p);
    if (auto p = kitchen::picture_for(drink_sp_list, level)) kitchen::set_sprite(glass->fill_layer, *p);
  }
  if (auto p = kitchen::picture_for(barrel_sp, level)) kitchen::set_sprite(gameObject(), *p);
  ready_time = world2::kDrinkReadyTime[l];
}

void T2DrinkMaker::Make_Drink() {
  if (!is_locked) StartCoroutine(fill_glass());
}

engine::Routine T2DrinkMaker::fill_glass() {
  if (auto* sounds = SoundsManager::find()) sounds->Pour_Sound();
  if (drink_par) drink_par->Play();
  T2Drink* glass = ready_to_serve_drink.get();
  // Without a glass, a fill layer or an Image only the animation is skipped; the wait still runs.
  engine::Image* fill = glass && glass->fill_layer ? glass->fill_layer->GetComponent<engine::Image>() : nullptr;
  if (fill) engine::tween::fill(*fill, 1.0f, ready_time);
  co_await engine::wait(ready_time);
  // Fetched again because the glass may have gone during the wait.
  if ((glass = ready_to_serve_drink.get())) glass->drag_able = true;
  if (drink_par) drink_par->Stop();
  if (auto* sounds = SoundsManager::find()) SoundsManager::stop(sounds->pour);
}

}  // namespace game
