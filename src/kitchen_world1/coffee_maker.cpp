/*
 * Runs one coffee machine: an upgrade pass sets its lock, price, XP, pictures and pouring time,
 * and a coroutine then shows the empty glass, waits and swaps in the full one. The glass becomes
 * draggable when the wait ends; resetting or binning it calls make_coffee again, which repeats the
 * cycle. Start upgrades first because the pour depends on the lock and on ready_time.
 */
#include "kitchen_world1/coffee_maker.h"

#include "kitchen/kitchen_support.h"
#include "kitchen/ready_to_serve_item.h"
#include "kitchen_world1/world1_item_table.h"
#include "platform/sprite_renderer.h"
#include "presentation/sounds_manager.h"
#include "state/preferences.h"

namespace game {

void CoffeeMaker::Start() {
  UpgradeItself();
  make_coffee();
}

void CoffeeMaker::UpgradeItself() {
  // With coffeeUpdate at 1, machines 0 and 1 are open and machine 2 is hidden.
  is_locked = Preferences::coffeeUpdate < coffe_machine_number;
  if (is_locked) gameObject().SetActive(false);
  const int level = kitchen::level_of(Preferences::coffeeUpdate);
  const world1::MakerRow& row = world1::kMakerRows[static_cast<std::size_t>(level)];
  if (ready_to_serve_coffee) {
    ready_to_serve_coffee->price = row.price;
    ready_to_serve_coffee->xp = row.xp;
  }
  show_on_glass(empty_glass);
  if (auto p = kitchen::picture_for(machine_sp, level)) kitchen::set_sprite(gameObject(), *p);
  ready_time = row.ready_time;
}

void CoffeeMaker::show_on_glass(const std::vector<std::string>& pictures) {
  if (!ready_to_serve_coffee) return;
  if (auto p = kitchen::picture_for(pictures, kitchen::level_of(Preferences::coffeeUpdate)))
    kitchen::set_sprite(ready_to_serve_coffee->gameObject(), *p);
}

void CoffeeMaker::make_coffee() {
  if (!is_locked) StartCoroutine(make_coffee_ready());
}

engine::Routine CoffeeMaker::make_coffee_ready() {
  SoundsManager* sounds = SoundsManager::find();
  if (sounds) sounds->Pour_Sound();
  show_on_glass(empty_glass);
  if (drink_par) drink_par->Play();
  co_await engine::wait(ready_time);
  show_on_glass(coffee_sp_list);
  if (ready_to_serve_coffee) {
    ready_to_serve_coffee->drag_able = true;
    // White undoes the half transparency the glass gets when it is binned.
    if (auto* sprite = ready_to_serve_coffee->GetComponent<engine::SpriteRenderer>()) sprite->color = engine::Color::white();
  }
  if (drink_par) drink_par->Stop();
  if ((sounds = SoundsManager::find())) SoundsManager::stop(sounds->pour);
}

}  // namespace game
