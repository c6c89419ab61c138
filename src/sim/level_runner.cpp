/*
 * Plays one level with a bot and reads what it came to from the level's RestaurantManager.
 * LevelRunner::play starts the level and hands over to play_opened, which lets the scene build,
 * works out what the orders can pay, and then alternates one bot tick with one look of the
 * ServedWatcher until a result is declared or the time limit passes. When the level cannot be
 * started, or its scene is left early, the error is set and a default result comes back.
 */
#include "sim/level_runner.h"

#include <algorithm>
#include <map>

#include "customers/customer.h"
#include "economy/dish_values.h"
#include "economy/economy_data.h"
#include "economy/game_economy.h"
#include "level/restaurant_manager.h"
#include "level/ui_manager.h"
#include "scenes/scene_list.h"
#include "sim/bot.h"

namespace game::sim {

namespace {

// Beyond the level clock: the opening, a lesson that holds the clock, the last customer's exit.
constexpr double kExtraSeconds = 180;
constexpr int kStartFrames = 3;

bool none_served(const std::vector<std::string>& ids) {
  return std::none_of(ids.begin(), ids.end(), [](const std::string& id) { return id == Customer::kServed; });
}

// Reports each customer who got the whole order, once per visit.
class ServedWatcher {
 public:
  // The customers are collected once, here, so the watcher must be made after the level scene has
  // built them.
  explicit ServedWatcher(Driver& driver) : driver_(driver) {
    for (Customer* c : driver.find_objects<Customer>()) customers_.emplace_back(c);
  }

  // A served dish has its id replaced by kServed, so the dishes are copied while none is served
  // yet, and the copy is what gets reported. A customer no longer sent is forgotten, which lets
  // the next visit be recorded anew.
  void look(int served_count, const LevelEvents& events) {
    for (const auto& ref : customers_) {
      Customer* c = ref.get();
      if (!c) continue;
      if (!c->is_sent) orders_.erase(c);
      else if (c->waiting() && !orders_.count(c) && none_served(c->order_ids)) orders_[c] = c->order_ids;
    }
    if (served_count == reported_) return;
    for (auto it = orders_.begin(); it != orders_.end() && reported_ < served_count;) {
      const auto& now = it->first->order_ids;
      // all_of is true for an empty list, so an order without dishes has to be ruled out first.
      const bool complete = !now.empty() && std::all_of(now.begin(), now.end(),
                                                        [](const std::string& id) { return id == Customer::kServed; });
      if (!complete) {
        ++it;
        continue;
      }
      if (events.served) events.served(driver_.now(), it->second);
      ++reported_;
      it = orders_.erase(it);
    }
    // Taken over even when fewer complete orders were found, so a missed serving is not put down
    // to a later customer.
    reported_ = served_count;
  }

 private:
  Driver& driver_;
  std::vector<engine::Ref<Customer>> customers_;
  std::map<Customer*, std::vector<std::string>> orders_;
  int reported_ = 0;
};

// What the level's orders pay at most at the upgrades bought: every dish at its price now with
// a timely order's tip; 0 when a dish cannot be priced.
int most_pay_now(engine::Runtime& runtime, int table) {
  const EconomyData& data = EconomyData::Current();
  if (!GameEconomy::instance || !data.ok()) return 0;
  const DishValues& values = runtime.global<DishValues>();
  int total = 0;
  for (const auto& customer : GameEconomy::instance->customer_list) {
    for (const std::string& id : customer) {
      const std::vector<std::string>* components = data.catalogue->components_of(table, id);
      const std::optional<int> most = components ? values.most_now_for(table, *components) : std::nullopt;
      // One dish without a price voids the sum: 20 + 30 and an unpriced one give 0, not 50, which
      // would pass for a real maximum.
      if (!most) return 0;
      total += *most;
    }
  }
  return total;
}

LevelResult read_result(const LevelPlay& play, RestaurantManager& rm, double seconds) {
  LevelResult r;
  r.world = play.world;
  r.level = play.level;
  r.decided = rm.result_declared;
  r.target = rm.target_coins;
  r.served = rm.customer_served;
  r.total = rm.total_customers;
  if (rm.ui_manager) {
    r.earned = rm.ui_manager->Give_Total_Earnings();
    r.tips = rm.ui_manager->Give_Tip_Earnings();
  }
  // A level cut off by the time limit is not won, whatever it earned, and so gets no stars.
  r.won = r.decided && r.earned >= r.target;
  r.stars = r.won ? RestaurantManager::stars_for(play.level, r.earned - r.target).stars : 0;
  r.game_seconds = seconds;
  return r;
}

}  // namespace

LevelResult LevelRunner::play(const LevelPlay& play, const LevelEvents& events, std::string& error) {
  const std::string problem = start_level_problem(driver_.runtime(), play.world, play.level);
  if (!problem.empty() || !start_level(driver_.runtime(), play.world, play.level)) {
    error = "level " + std::to_string(play.level) + " of world " + std::to_string(play.world) + " cannot be started" +
            (problem.empty() ? std::string() : ": " + problem);
    return {};
  }
  return play_opened(play, events, error);
}

LevelResult LevelRunner::play_opened(const LevelPlay& play, const LevelEvents& events, std::string& error) {
  driver_.step(kStartFrames);
  const engine::Ref<RestaurantManager> rm(driver_.find_object<RestaurantManager>());
  if (!rm) {
    error = "the level scene of world " + std::to_string(play.world) + " has no level driver";
    return {};
  }
  // Taken before the bot's first tick, so it stands for the kitchen the level starts with.
  const int most_pay = most_pay_now(driver_.runtime(), play.world - 1);
  Bot bot(driver_, *play.pace, play.seed, make_world_skills(play.world - 1, *play.pace));
  if (events.action) bot.set_trace(events.action);
  ServedWatcher watcher(driver_);
  // A relaxed pace makes the level's clock last longer.
  const double limit = std::max(1, rm->level_time) * 2.0 * 100 / std::max(1, rm->pace) + kExtraSeconds;
  // With a level_time of 120 the limit is 120 * 2 + 180 = 420 s at pace 100, and 660 s at pace 50.
  // The Ref is tested again after each tick because the tick may have left the scene.
  while (rm && !rm->result_declared && driver_.now() < limit) {
    bot.tick();
    if (rm) watcher.look(rm->customer_served, events);
  }
  if (!rm) {
    error = "the level scene was left before its result";
    return {};
  }
  LevelResult result = read_result(play, *rm, driver_.now());
  result.most_pay = most_pay;
  return result;
}

}  // namespace game::sim
