/*
 * Drives a level from its opening to its result. The first update freezes input, copies the
 * level's parameters, shows the target and then picks an opening: customers at intervals, a single
 * customer for a lesson, or nothing until a lesson ends. Calls for a customer use up the order
 * lists in turn; once they have run out, a call with nobody left in the restaurant ends the level,
 * as does TimesUp. Both ends meet in ShowLevelComplete_Fail, which compares the earnings with the
 * target and saves a win before showing it. Released items pass through here to the kitchen's
 * routing rows.
 */
#include "level/restaurant_manager.h"

#include <algorithm>

#include "economy/game_economy.h"
#include "level/level_customers.h"
#include "level/touch_freeze.h"
#include "level/ui_manager.h"
#include "platform/log.h"
#include "platform/required_references.h"
#include "platform/scene.h"
#include "presentation/assists.h"
#include "presentation/sounds_manager.h"
#include "rewards/achievment_and_mission_handler.h"
#include "rewards/deeds.h"
#include "state/game_manager_old.h"
#include "state/preferences.h"
#include "worlds/world_facts.h"

namespace game {
namespace {

constexpr int kOpeningCalls = 4;
constexpr double kSecondsBetweenCalls = 5.0;
constexpr double kTargetDialogueSeconds = 2.0;

int current_level() { return GameEconomy::instance ? GameEconomy::instance->current_level : 1; }
int current_table() { return GameManager_old::Instance().current_table; }

}  // namespace

// ---- level start ----

void RestaurantManager::Start() {
  result_declared = false;
  opening_pending_ = true;
}

// The opening starts in the first frame's update, when every object built with the scene has
// started: stations that lock themselves at their start have switched their touch areas off by
// then, so freezing input does not record those areas and unfreezing does not switch them on.
void RestaurantManager::Update() {
  if (!opening_pending_) return;
  // Lowered first, so later frames return above and the opening runs once.
  opening_pending_ = false;
  StartCoroutine(start_sequence());
}

engine::Routine RestaurantManager::start_sequence() {
  FreezeInput();
  copy_level_parameters();
  ui_manager->ShowTargetDialogue(target_coins, current_level());
  co_await engine::wait(kTargetDialogueSeconds);
  UnfreezeInput();
  if (AchievmentAndMissionHandler::Bad_Day <= 9) deeds::mark(AchievmentAndMissionHandler::Bad_Day, 0);
  // Has to be set before opening_for_level, which answers Rush at once when it is false, and
  // before start_lesson, which hands it to the customers.
  is_tutorial_level = std::find(tutorial_levels.begin(), tutorial_levels.end(), current_level()) != tutorial_levels.end();
  switch (opening_for_level()) {
    case Opening::Rush: open_with_bell(); break;
    case Opening::Lesson: start_lesson(); break;
    case Opening::HoldForLesson: held_for_lesson_ = true; break;  // the lesson's end calls Level4Starting
  }
}

void RestaurantManager::copy_level_parameters() {
  const GameEconomy* economy = GameEconomy::instance;
  if (!economy) {
    engine::log_warn("level start: no economy object; the level has no customers");
    // Nothing is copied in this case, so the members keep the values they had, and the opening
    // still carries on after this return.
    return;
  }
  customer_time = economy->customer_time;
  customer_manager->SetCustomerTime(customer_time);
  pace = Assists::pace();
  // The pace is a percentage here and for the HUD, while the customers take a factor: 75 becomes
  // 0.75.
  customer_manager->SetPace(pace / 100.0);
  ui_manager->SetPace(pace);
  target_coins = economy->coins_target;
  CustomerOrderList = economy->customer_list;
  total_customers = static_cast<int>(CustomerOrderList.size());
  // customer_inout counts down the customers still to come, while total_customers stays at the
  // size of the list and bounds the index into it.
  customer_inout = total_customers;
  ui_manager->ShowRemainingCustomer(customer_inout);
  level_time = economy->level_time;
}

RestaurantManager::Opening RestaurantManager::opening_for_level() const {
  if (!is_tutorial_level) return Opening::Rush;
  // The worlds' openings in table order; some hold on a tutorial level of any world.
  const int level = current_level();
  for (const WorldFacts* world : all_worlds()) {
    for (const LessonOpening& opening : world->lesson_openings) {
      // An opening applies when its level matches and its flag is still 0. The first match wins,
      // so the order of the worlds and of their openings matters.
      if (opening.own_world_only && world->table != current_table()) continue;
      if (opening.level != level || *opening.flag != 0) continue;
      return opening.kind == LessonOpening::Kind::Lesson ? Opening::Lesson : Opening::HoldForLesson;
    }
  }
  return Opening::Rush;
}

void RestaurantManager::open_with_bell() {
  if (SoundsManager* sounds = SoundsManager::find()) SoundsManager::play(sounds->bell_sound);
  start_clock_and_customers();
}

// One customer, then one at a time as each leaves; no bell.
void RestaurantManager::start_lesson() {
  ReceiveCallFromCustomer();
  // The flag must be set before CustomerTutorialCheck, which passes it on to the customers.
  customer_manager->is_tutorial_level = is_tutorial_level;
  customer_manager->CustomerTutorialCheck();
  ui_manager->SetLevelTime(level_time);
}

// The tikka lesson can end on any level once BBQ is unlocked; only a level held for it
// starts here, or a running level would get a second clock and four extra calls.
void RestaurantManager::Level4Starting() {
  if (!held_for_lesson_) {
    engine::log_debug("tikka lesson ended on a level that was not waiting for it");
    return;
  }
  // Lowered before the start, so a second call on the same level is turned away above.
  held_for_lesson_ = false;
  start_clock_and_customers();
}

void RestaurantManager::start_clock_and_customers() {
  ui_manager->SetLevelTime(level_time);
  StartCoroutine(call_customers_in(kOpeningCalls));
}

engine::Routine RestaurantManager::call_customers_in(int calls) {
  // The four calls fall at 0, 5, 10 and 15 seconds. They do not look at whether customers are
  // left; ReceiveCallFromCustomer does.
  for (int i = 0; i < calls; ++i) {
    ReceiveCallFromCustomer();
    co_await engine::wait(kSecondsBetweenCalls);
  }
}

// ---- customers ----

void RestaurantManager::ReceiveCallFromCustomer() {
  // customer_counter is the index of the next order list. With six customers the four opening
  // calls use lists 0 to 3, leaving the counter at 4 and customer_inout at 2; two more calls bring
  // them to 6 and 0. After that a call sends nobody and ends the level only if the restaurant is
  // empty, so the last customer must no longer be counted there when the call for their leaving
  // arrives.
  if (customer_counter < total_customers) {
    customer_inout -= 1;
    if (customer_inout >= 0) {
      ui_manager->ShowRemainingCustomer(customer_inout);
      UpdateCUstomerCounter(customer_inout);
      customer_manager->SendCustomer(CustomerOrderList[static_cast<std::size_t>(customer_counter)]);
    }
    customer_counter += 1;
    return;
  }
  if (!customer_manager->any_customer_on_table()) ShowLevelComplete_Fail();
}

void RestaurantManager::AddCoins(int reward, int tip) {
  ui_manager->AddCoins(reward, tip);
}

void RestaurantManager::Add_XP(int xp) {
  ui_manager->Add_XP(xp);
}

void RestaurantManager::UpdateCUstomerCounter(int customer_rem) {
  ui_manager->UpdateCustomerCounter(customer_rem);
}

// ---- routing ----

void RestaurantManager::ListRequiredReferences(engine::RequiredReferences& refs) const {
  refs.need(ui_manager, "ui_manager");
  refs.need(customer_manager, "customer_manager");
  refs.need(item_manager, "item_manager");
  refs.need(stove_manager, "stove_manager");
  refs.need(plate_manager, "plate_manager");
  refs.need(bin, "bin");
  refs.need(!routing_rows.empty(), "routing_rows");
}

// A carried item put back is released without being handed on; a copy its release made is
// not wanted either.
void RestaurantManager::ReceiveItem(engine::GameObject& item) {
  const engine::PointerDispatcher& pointer = scene().pointer();
  if (pointer.release_cancelled()) {
    if (&item != pointer.releasing()) scene().Destroy(item);
    return;
  }
  SendItem(item);
}

void RestaurantManager::SendItem(engine::GameObject& item) {
  if (routing_rows.empty()) {
    engine::log_debug("no kitchen routing in scene {}; {} stays where it is", scene().name(), item.name);
    return;
  }
  if (!route_item(routing_rows, *this, item)) engine::log_debug("no routing row for {}", item.name);
}

// ---- result ----

void RestaurantManager::TimesUp() { ShowLevelComplete_Fail(); }

void RestaurantManager::ShowLevelComplete_Fail() {
  // The clock and the last customer can both lead here. The first one decides, or a win would bank
  // its earnings twice.
  if (result_declared) return;
  result_declared = true;
  // The piles pay into the level, so they are collected before the total is read; otherwise their
  // coins would be missing from the comparison with the target.
  Collect_Coins_IfAny();
  stop_level_sounds();
  const int earnings = ui_manager->Give_Total_Earnings();
  // Reaching the target exactly is a win with a surplus of 0, which above level 3 earns one star.
  if (earnings < target_coins) {
    declare_failure(earnings);
  } else {
    declare_win(earnings);
  }
  FreezeInput();  // for good: the result dialogs' buttons are not touch areas
}

void RestaurantManager::stop_level_sounds() {
  SoundsManager* sounds = SoundsManager::find();
  if (!sounds) return;
  SoundsManager::stop(sounds->clock_tiking);
  SoundsManager::stop(sounds->cooking);
  SoundsManager::stop(sounds->pour);
  SoundsManager::play(sounds->dialogue_box);
}

void RestaurantManager::declare_failure(int earnings) {
  if (SoundsManager* sounds = SoundsManager::find()) sounds->LevelFailed_Sound();
  ui_manager->ShowLevelFailed(total_customers, customer_served, earnings, target_coins);
}

void RestaurantManager::declare_win(int earnings) {
  if (SoundsManager* sounds = SoundsManager::find()) sounds->LevelComplete_Sound();
  const int surplus = earnings - target_coins;
  const int level = current_level();
  const StarAward award = stars_for(level, surplus);
  save_rating_and_unlock(level, surplus, award.stars);
  if (const WorldFacts* world = world_facts(current_table())) Preferences::record_won_pace(*world->won_paces, level, pace);
  // The earnings are banked before the completion dialog is asked for, so an offer worked out from
  // total_coins already includes them.
  Preferences::total_coins += earnings;
  ui_manager->ShowWonAtPace(pace);
  ui_manager->ShowLevelComplete(total_customers, customer_served, earnings, ui_manager->Give_Tip_Earnings(),
                                award.value);
}

RestaurantManager::StarAward RestaurantManager::stars_for(int level, int surplus) {
  // The first number fills the star bar and the second is the rating to save. A target of 300 with
  // 325 earned leaves a surplus of 25, which misses 40 but reaches 20: two stars and a bar at
  // 0.65.
  if (level <= 3) return {1.0f, 3};
  if (surplus >= 40) return {1.0f, 3};
  if (surplus >= 20) return {0.65f, 2};
  return {0.3f, 1};
}

void RestaurantManager::save_rating_and_unlock(int level, int surplus, int stars) {
  const WorldFacts* world = world_facts(current_table());
  if (!world) {
    engine::log_error("level won in world {}, which is not registered: nothing saved", current_table() + 1);
    // Only the rating, the deed and the unlocking are skipped; the caller goes on and still banks
    // the earnings.
    return;
  }
  // A rating only goes up: one star after an earlier three keeps the three.
  if (world->ratings->get(level) < stars) world->ratings->set(level, stars);
  if (surplus >= 100 && level >= world->star_chef_from_level) deeds::mark(AchievmentAndMissionHandler::Star_Chef, 100);
  // Held by reference, so the addition below changes the world's own stored value and not a copy.
  const IntPref& locking = *world->level_lock;
  // With the value at 7, winning level 7 moves it to 8, while replaying level 5 leaves it alone.
  // It stops growing at level_count.
  if (level >= locking && locking < world->level_count) locking += 1;
}

void RestaurantManager::Collect_Coins_IfAny() {
  customer_manager->collect_coin_piles();
}

// ---- input ----

void RestaurantManager::FreezeInput() {
  switch_off_enabled_areas(scene(), temp_list_colliders);
  for (const auto& object : objects_tom_be_paused) {
    auto* button = object ? object->GetComponent<engine::Button>() : nullptr;
    // A button that is already off is not recorded, so unfreezing does not switch on something
    // that was disabled for another reason.
    if (!button || !button->enabled) continue;
    button->enabled = false;
    paused_buttons_.emplace_back(button);
  }
}

void RestaurantManager::UnfreezeInput() {
  switch_on_recorded_areas(temp_list_colliders);
  // A recorded button may be gone by now, hence the check. Clearing the list afterwards keeps a
  // later unfreeze from switching on buttons that its own freeze did not record.
  for (const auto& button : paused_buttons_)
    if (button) button->enabled = true;
  paused_buttons_.clear();
}

}  // namespace game
