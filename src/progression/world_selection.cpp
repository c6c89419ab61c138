/*
 * Runs the world cards: an open world leads to its map, another to a dialog where it can be
 * bought. World numbers count from 1 while tables and cards are indexed from 0, so lookups shift
 * by one. A choice that ends in a dialog first turns off the touch areas of the cards, and
 * EnableAllButtons turns them on again later. A purchase sets the world's open flag, takes the
 * price, then refreshes what the screen shows.
 */
#include "progression/world_selection.h"

#include "platform/box_area.h"
#include "platform/log.h"
#include "platform/runtime.h"
#include "platform/scene.h"
#include "platform/sprite_renderer.h"
#include "presentation/dialogs.h"
#include "progression/t1_level_manager.h"
#include "rewards/achievment_and_mission_handler.h"
#include "rewards/deeds.h"
#include "state/preferences.h"
#include "worlds/world_facts.h"

namespace game {

namespace {

void show_open_picture(const WorldSelection::Card& card) {
  if (!card.picture) return;
  if (auto* sprite = card.picture->GetComponent<engine::SpriteRenderer>()) sprite->sprite = card.open_sprite;
}

}  // namespace

// With three cards, 1 to 3 give indices 0 to 2, while 0 and 4 give nullptr. The pointer refers
// into the cards vector, so it must not be kept across a change to that vector.
const WorldSelection::Card* WorldSelection::card(int n) const {
  if (n < 1 || n > static_cast<int>(cards.size())) return nullptr;
  return &cards[static_cast<std::size_t>(n - 1)];
}

void WorldSelection::Start() { Check_Worlds_Unlocked(); }

void WorldSelection::Check_Worlds_Unlocked() {
  for (const WorldFacts* world : all_worlds()) {
    const Card* c = card(world->table + 1);
    if (c && world->is_for_sale() && world->bought()) show_open_picture(*c);
  }
}

void WorldSelection::WorldSelect(int n) {
  const WorldFacts* world = world_facts(n - 1);
  const Card* c = card(n);
  if (!world || !c) return;
  if (world->bought()) {
    open_map(*world);
    return;
  }
  if (*world->price.open_flag != 0) return;  // a stored value other than 0 or 1 does nothing
  DisableAllButtons();
  show_dialog(c->dialog);
  // Reaching the level exactly is enough: with a minimum of 3, an XP value of 3 shows the buy
  // button and 2 shows the notice. The two objects get opposite states, so the dialog does not
  // show both.
  const bool can_buy = Preferences::MAIN_XP >= world->price.min_xp_level;
  if (c->unlock_now) c->unlock_now->SetActive(can_buy);
  if (c->xp_notice) c->xp_notice->SetActive(!can_buy);
}

// A world whose kitchen is not in this build is shown as being renovated.
void WorldSelection::open_map(const WorldFacts& world) {
  engine::Runtime& runtime = *engine::Runtime::current();
  // The level scene is checked although the map is what gets loaded; otherwise the player could
  // reach a map whose levels cannot be started.
  if (runtime.registry().position_of(world.level_scene)) {
    runtime.LoadScene(world.level_map);
    return;
  }
  engine::log_info("world selection: world {} has no level scene in this build; showing the renovation notice",
                   world.table + 1);
  DisableAllButtons();
  show_dialog(under_renovation_dialogue);
}

void WorldSelection::Unlock(int n) {
  const WorldFacts* world = world_facts(n - 1);
  const Card* c = card(n);
  if (!world || !c || !world->is_for_sale()) return;
  if (world->bought()) {  // bought already: nothing more to pay
    hide_dialog(c->dialog);
    return;
  }
  const WorldPrice& price = world->price;
  // Both balances are checked before anything changes, so a refusal takes neither currency and
  // leaves the dialog open. At a price of 1000 coins and 10 gems, a player with 1000 and 9 buys
  // nothing.
  if (Preferences::total_coins < price.coins || Preferences::total_gems < price.gems) return;
  *price.open_flag = 1;
  Preferences::total_coins -= price.coins;
  Preferences::total_gems -= price.gems;
  // Redrawn after both subtractions, so the bar shows the balances left by the purchase.
  if (auto* top_bar = scene().FindObjectOfType<T1LevelManager>(true)) top_bar->Update_UI();
  show_open_picture(*c);
  // WorldSelect turned off the touch areas before showing the dialog; this gives back only that of
  // the world just bought.
  set_touchable(c->picture, true);
  deeds::mark(AchievmentAndMissionHandler::New_World, 1);
  hide_dialog(c->dialog);
}

void WorldSelection::CloseDialogue(int n) {
  if (const Card* c = card(n)) hide_dialog(c->dialog);
}

void WorldSelection::CloseUnderRenovation() { hide_dialog(under_renovation_dialogue); }

void WorldSelection::set_touchable(const engine::Ref<engine::GameObject>& picture, bool touchable) {
  if (!picture) return;
  // Only the touch area is switched, so the picture stays visible while it cannot be chosen.
  if (auto* area = picture->GetComponent<engine::BoxArea>()) area->enabled = touchable;
}

void WorldSelection::set_all_touchable(bool touchable) {
  for (const Card& c : cards) set_touchable(c.picture, touchable);
}

void WorldSelection::DisableAllButtons() { set_all_touchable(false); }

void WorldSelection::EnableAllButtons() { StartCoroutine(enable_after_delay()); }

engine::Routine WorldSelection::enable_after_delay() {
  co_await engine::wait(kEnableDelay);
  set_all_touchable(true);
}

}  // namespace game
