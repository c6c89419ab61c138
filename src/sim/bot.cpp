#include "sim/bot.h"

#include <algorithm>
#include <cmath>

#include "customers/collect_reward.h"
#include "platform/box_area.h"
#include "platform/pointer_dispatcher.h"

namespace game::sim {

namespace {

// With nothing to do, look again after this many frames (a tenth of a second).
constexpr int kLookAgainFrames = 6;
// How often the player looks over the seats for new coin piles.
constexpr double kPileLookSeconds = 0.5;
// The longest wait in one tick, so callers can check the level often enough.
constexpr int kMaxWaitFrames = 30;
// Where a wasted tap may land: the counter, in screen pixels of the 1280x720 view (y down).
constexpr float kCounterTop = 400, kCounterBottom = 700, kCounterLeft = 40, kCounterRight = 1240;

}  // namespace

Bot::Bot(Driver& driver, const PaceProfile& pace, std::uint64_t seed, std::unique_ptr<WorldSkills> skills)
    : driver_(driver), scheduler_(pace, seed), skills_(std::move(skills)) {}

void Bot::tick() {
  const double now = driver_.now();
  if (!scheduler_.ready(now)) {
    const double wait = scheduler_.next_free() - now;
    driver_.step(std::clamp(static_cast<int>(std::ceil(wait / Driver::kFrame)), 1, kMaxWaitFrames));
    return;
  }
  candidates_.clear();
  plan(candidates_);
  scheduler_.begin_pass();
  const BotAction* chosen = first_noticed(candidates_);
  scheduler_.end_pass();
  if (!chosen) {
    driver_.step(kLookAgainFrames);
    return;
  }
  if (scheduler_.waste_slot()) {
    waste_a_moment();
    return;
  }
  perform(*chosen);
}

std::optional<BotAction> Bot::best_move() {
  candidates_.clear();
  plan(candidates_);
  if (candidates_.empty()) return std::nullopt;
  return candidates_.front();
}

void Bot::plan(std::vector<BotAction>& actions) {
  collect_coin_piles(actions);
  if (!scheduler_.profile().collects_only && skills_) skills_->plan(driver_, actions);
}

// Piles appear when customers leave; a look over the whole restaurant now and then finds them.
void Bot::collect_coin_piles(std::vector<BotAction>& actions) {
  const double now = driver_.now();
  if (now >= next_pile_look_ || now < last_pile_look_) {
    piles_.clear();
    for (CollectReward* pile : driver_.find_objects<CollectReward>()) piles_.emplace_back(pile);
    last_pile_look_ = now;
    next_pile_look_ = now + kPileLookSeconds;
  }
  for (const auto& ref : piles_) {
    CollectReward* pile = ref.get();
    if (!pile) continue;
    auto& object = pile->gameObject();
    const auto* area = object.GetComponent<engine::BoxArea>();
    if (object.activeInHierarchy() && area && area->enabled && pile->customerPosition)
      actions.push_back(BotAction::tap(object, "collect coins"));
  }
}

const BotAction* Bot::first_noticed(const std::vector<BotAction>& actions) {
  const double now = driver_.now();
  const BotAction* chosen = nullptr;
  // Every candidate is looked at, so each one's reaction time runs from when it came into view.
  for (const BotAction& action : actions)
    if (scheduler_.noticed(action.key, now) && !chosen) chosen = &action;
  return chosen;
}

void Bot::perform(const BotAction& action) {
  const double started = driver_.now();
  if (trace_) trace_(started, action.label);
  switch (action.kind) {
    case BotAction::Kind::Tap:
      driver_.tap(action.what);
      break;
    case BotAction::Kind::Drag:
      driver_.move(action.what, action.onto);
      break;
    case BotAction::Kind::Press:
      if (!driver_.press(action.what)) driver_.tap(action.what);
      break;
  }
  ++actions_;
  scheduler_.acted(started, driver_.now());
}

// A casual player's fumble: a tap on a bare spot of the counter.
void Bot::waste_a_moment() {
  const double started = driver_.now();
  engine::Vec2 spot{0, 0};
  for (int attempt = 0; attempt < 6; ++attempt) {
    spot = {static_cast<float>(kCounterLeft + (kCounterRight - kCounterLeft) * scheduler_.uniform()),
            static_cast<float>(kCounterBottom + (kCounterTop - kCounterBottom) * scheduler_.uniform())};
    if (!engine::PointerDispatcher::hit_test(driver_.scene(), spot)) break;
  }
  if (engine::PointerDispatcher::hit_test(driver_.scene(), spot)) {
    driver_.step(2);  // no bare spot: the moment is lost all the same
  } else {
    if (trace_) trace_(started, "fumble");
    driver_.tap_at(spot);
  }
  ++actions_;
  scheduler_.acted(started, driver_.now());
}

}  // namespace game::sim
