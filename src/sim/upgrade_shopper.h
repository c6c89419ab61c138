#pragma once
// Spends banked coins between levels the way a player does: opens the world's upgrade
// screen, reads the cards and presses the buy button of the cheapest affordable card, again
// and again while one is affordable.
#include <functional>
#include <string>
#include <vector>

#include "sim/driver.h"

namespace game {
class Upgrade;
}

namespace game::sim {

struct Price {
  int coins = 0, gems = 0;
  friend bool operator==(const Price&, const Price&) = default;
};

// A card as the upgrade screen shows it, with the prices of all its steps.
struct CardOffer {
  std::string key;       // the saved upgrade level it raises
  int world = 1;         // 1-based: the world whose level counter unlocks it
  int world_level = 1;   // that counter now: the highest open level of the world
  int unlock_level = 1;  // the level on its lock
  int step = 0;          // the step it offers: the number of steps bought
  std::vector<Price> steps;
  bool buyable = false;  // unlocked and not at its last step
};

// What the screen showed: every card and what of the bank the player would spend on
// upgrades (what it keeps aside not counted), when the screen opens (after the level-up
// reward is claimed) and after each purchase.
using ShopperWatch = std::function<void(const std::vector<CardOffer>& cards, int coins, int gems)>;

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
  void watch(ShopperWatch watch) { watch_ = std::move(watch); }

 private:
  void claim_level_up_reward();
  bool press_card(Upgrade& card);
  int coins_shown() const;
  int gems_shown() const;
  void show_watch();
  bool buy(Upgrade& card, std::vector<std::string>& bought);

  Driver& driver_;
  ShopperWatch watch_;
  int keep_coins_ = 0;
  int keep_gems_ = 0;
};

}  // namespace game::sim
