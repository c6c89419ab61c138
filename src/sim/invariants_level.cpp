// Level invariants: earnings, customers and their seats, and the result decided once.
#include <memory>
#include <spdlog/fmt/fmt.h>

#include "customers/collect_reward.h"
#include "customers/customer.h"
#include "customers/customer_manager.h"
#include "customers/customer_positions.h"
#include "level/level_complete.h"
#include "level/restaurant_manager.h"
#include "level/target.h"
#include "sim/invariants.h"
#include "sim/invariants_support.h"

namespace game::sim {

namespace {

using Problem = std::optional<std::string>;

// Zero is allowed for both numbers. Earnings are tested before tips, so if both are negative only
// the earnings are reported.
Problem earnings_not_negative(const FrameView& view) {
  for (const Target* target : view.scene.FindObjectsOfType<Target>(true)) {
    if (target->earned_coins < 0) return fmt::format("level earnings are {}", target->earned_coins);
    if (target->tip < 0) return fmt::format("level tips are {}", target->tip);
  }
  return std::nullopt;
}

// Equal amounts pass: tips of 30 in earnings of 30 are fine, tips of 31 are not. Negative earnings
// with zero tips break this rule too, as well as the one above.
Problem tips_within_earnings(const FrameView& view) {
  for (const Target* target : view.scene.FindObjectsOfType<Target>(true)) {
    if (target->tip > target->earned_coins)
      return fmt::format("level tips {} are above the earnings {}", target->tip, target->earned_coins);
  }
  return std::nullopt;
}

// Returns the first problem found. Each test relies on the ones before it: the reference must be
// live before the name is read, and the seat must exist before its is_free flag is read.
Problem customers_on_table_seated(const FrameView& view) {
  for (const CustomerManager* manager : view.scene.FindObjectsOfType<CustomerManager>(true)) {
    for (const auto& ref : manager->customer_on_table) {
      const Customer* customer = ref.get();
      if (!customer) return std::string("a customer on the table has been destroyed");
      const std::string& name = customer->gameObject().name;
      if (!customer->is_sent) return fmt::format("customer \"{}\" is on the table but not sent", name);
      if (!customer->occupied_position) return fmt::format("customer \"{}\" is on the table without a seat", name);
      // This catches a seat given out again under a sitting customer. The opposite mismatch, a
      // taken seat with nobody on it, is left to taken_seats_used.
      if (customer->occupied_position->is_free)
        return fmt::format("customer \"{}\" sits on seat \"{}\", which is marked free", name,
                           customer->occupied_position->gameObject().name);
    }
  }
  return std::nullopt;
}

// Seats are compared by address. A customer who still points at the seat but is no longer sent
// does not count as using it.
bool seat_has_customer(const engine::Scene& scene, const CustomerPositions& seat) {
  for (const Customer* customer : scene.FindObjectsOfType<Customer>(true))
    if (customer->is_sent && customer->occupied_position.get() == &seat) return true;
  return false;
}

bool seat_has_coin_pile(const engine::Scene& scene, const CustomerPositions& seat) {
  for (const CollectReward* pile : scene.FindObjectsOfType<CollectReward>(true))
    if (pile->customerPosition.get() == &seat) return true;
  return false;
}

// A seat may stay taken after its customer has gone, as long as a coin pile still points at it.
// The piles are searched when no sent customer holds the seat.
Problem taken_seats_used(const FrameView& view) {
  for (const CustomerPositions* seat : view.scene.FindObjectsOfType<CustomerPositions>(true)) {
    if (seat->is_free) continue;
    if (!seat_has_customer(view.scene, *seat) && !seat_has_coin_pile(view.scene, *seat))
      return fmt::format("seat \"{}\" is taken by neither a customer nor a coin pile", seat->gameObject().name);
  }
  return std::nullopt;
}

// The result goes from open to decided once and stays decided.
class ResultDecidedOnce {
 public:
  Problem operator()(const FrameView& view) {
    const RestaurantManager* manager = view.scene.FindObjectOfType<RestaurantManager>(true);
    if (!manager) return std::nullopt;
    // The comparison must come before decided_ is updated, since it needs the value from the
    // previous call. After true then false it returns here with decided_ still true, so the next
    // call reports the problem again while the flag stays false.
    if (decided_ && !manager->result_declared) return std::string("result_declared went back to false");
    decided_ = manager->result_declared;
    return std::nullopt;
  }

 private:
  bool decided_ = false;
};

// Each time a result dialog turns from hidden to shown counts; a level shows one, once.
class ResultDialogOnce {
 public:
  // Both dialogs feed one counter, so a level that shows the complete dialog and then the failed
  // one has two openings and breaks the rule. The sequence hidden, shown, shown, hidden, shown on
  // one dialog also counts two.
  Problem operator()(const FrameView& view) {
    const LevelComplete* dialogs = view.scene.FindObjectOfType<LevelComplete>(true);
    if (!dialogs) return std::nullopt;
    count(is_shown(dialogs->level_complete_dialogue.get()), complete_shown_);
    count(is_shown(dialogs->level_failed_dialogue.get()), failed_shown_);
    // The counter does not go down, so once broken the rule stays broken for the life of this
    // object.
    if (openings_ > 1) return fmt::format("a result dialog opened {} times in one level", openings_);
    return std::nullopt;
  }

 private:
  // was_shown is a reference to the dialog's own flag, which has to be updated on every call for
  // the next change to be seen.
  void count(bool shown, bool& was_shown) {
    if (shown && !was_shown) ++openings_;
    was_shown = shown;
  }
  bool complete_shown_ = false;
  bool failed_shown_ = false;
  int openings_ = 0;
};

// Wraps a stateful check as a plain callable. The state sits behind a shared pointer, so copies of
// the callable continue one history instead of each starting its own.
template <class Check>
InvariantCheck with_memory() {
  return [state = std::make_shared<Check>()](const FrameView& view) { return (*state)(view); };
}

}  // namespace

// Each call creates new state for the last two checks. A set kept over two levels would count the
// second level's dialog as a second opening, so build a new set for each level.
std::vector<Invariant> level_invariants() {
  return {
      {"level earnings never below 0", earnings_not_negative},
      {kTipsWithinEarnings, tips_within_earnings},
      {"every customer on the table is sent and seated", customers_on_table_seated},
      {"a taken seat has a customer or a coin pile", taken_seats_used},
      {"the result is decided once", with_memory<ResultDecidedOnce>()},
      {"the result dialog is shown once", with_memory<ResultDialogOnce>()},
  };
}

}  // namespace game::sim
