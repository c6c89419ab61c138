#pragma once
// The saved coins and gems change only by the game's own rules. The ledger remembers the
// balances after the previous frame and explains each change by what it can observe this
// frame: a level won (its earnings banked), an upgrade bought (the card's price), a
// level-up reward claimed, a coin pack or gem pack bought, an upgrade bundle or the daily
// special bought (the price it showed), the rate-us reward, the bonus offer, a reward video
// watched, a wheel prize or an achievement claimed, the game data reset.
// Anything else is a fault, and so is a balance below 0.
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "sim/invariants.h"

namespace game::sim {

class CoinLedger {
 public:
  struct Amount {
    int coins = 0;
    int gems = 0;
    friend bool operator==(const Amount&, const Amount&) = default;
  };

  // Takes the starting balances from the current runtime's preference store.
  CoinLedger();
  std::optional<std::string> check(const FrameView& view);

 private:
  struct Snapshot {
    Amount balance;
    int upgrades_bought = 0;
    int claim_waiting = 0;
    int has_rated = 0;
    int xp_level = 0;
    const engine::Scene* scene = nullptr;
    std::uint64_t scene_frame = 0;  // a later scene may reuse an address; its frames restart
    bool result_declared = false;
    std::vector<Amount> card_prices;  // what each buyable card on screen would take
    std::vector<std::pair<const void*, Amount>> offer_prices;  // each bundle and special on screen
    Amount videos_paid;               // what the reward buttons on screen have paid so far
    Amount wheel_prize;               // the prize waiting in the wheel's claim panel
    Amount cards_claimed;             // the rewards of the achievement cards claimed so far
    bool reset_offered = false;       // the confirmation of a game data reset is up
  };
  // One rule that fired this frame: the changes it may explain; `optional` rules (a press
  // that the game may refuse) may also explain nothing.
  struct Explanation {
    std::string rule;
    std::vector<Amount> changes;
    bool optional = false;
  };

  static Snapshot take(const engine::Scene& scene);
  std::vector<Explanation> explanations(const Snapshot& now, const FrameView& view) const;
  static std::vector<Amount> possible_totals(const std::vector<Explanation>& fired);

  Snapshot last_;
};

// The ledger's check as an invariant; the ledger outlives scenes, so it is shared.
Invariant coin_ledger_invariant(std::shared_ptr<CoinLedger> ledger);

}  // namespace game::sim
