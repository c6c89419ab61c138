#pragma once
// Spends banked coins between levels the way a player does: opens the world's upgrade
// screen, reads the cards and presses the buy button of the cheapest affordable card, again
// and again while one is affordable.
#include <string>
#include <vector>

#include "sim/driver.h"

namespace game {
class Upgrade;
}

namespace game::sim {

class UpgradeShopper {
 public:
  explicit UpgradeShopper(Driver& driver) : driver_(driver) {}

  // Opens the upgrade screen of `world` (1-based) and buys; returns the stored keys bought,
  // in order. `error` is set when the screen cannot be opened.
  std::vector<std::string> shop(int world, std::string& error);
  // Buys on the upgrade screen that is open now.
  std::vector<std::string> buy_here();
  // Leaves this much of the bank unspent from now on (a player saving for something else).
  void keep(int coins, int gems) {
    keep_coins_ = coins;
    keep_gems_ = gems;
  }

 private:
  void claim_level_up_reward();
  bool press_card(Upgrade& card);
  int coins_shown() const;
  int gems_shown() const;

  Driver& driver_;
  int keep_coins_ = 0;
  int keep_gems_ = 0;
};

}  // namespace game::sim
