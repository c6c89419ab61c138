#pragma once
// When each upgrade step became buyable, affordable and bought on one journey, read from
// what the upgrade screens showed on the way. Levels are the card's world's level counter at
// the screen (the highest open level, the number a card's lock names). A step is affordable
// once the player could have paid for it had it saved for it from the screen that first
// offered it: what it would spend on upgrades then (its bank less what it keeps for a world),
// plus what it spent on upgrades since out of that (not out of what it kept aside); gems it
// lacks count as the coins the shop's gem packs ask for them.
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "sim/upgrade_shopper.h"

namespace game::sim {

struct StepRecord {
  std::string key;
  int world = 1;
  int step = 0;
  int card_unlock = 1;  // the level on the card's lock
  Price price;
  int unlocked_at = 0;    // first screen that offered it (step 0 from the card's unlock, a later one
                          // once the step before was bought); 0 = never
  int affordable_at = 0;  // 0 = never; at the latest when bought (at a discount, or from savings)
  int bought_at = 0;      // 0 = never
};

class AffordabilityLog {
 public:
  // What an upgrade screen showed, with the coins and gems the player would spend there.
  void seen(const std::vector<CardOffer>& cards, const SpendableBank& bank);
  // True when `coins` and `gems` pay `price`, the gems short bought with coins from `packs`.
  static bool covers(int coins, int gems, Price price, const std::vector<Price>& packs);
  // Every step of every card seen, by world, card unlock, key and step.
  std::vector<StepRecord> records() const;

 private:
  struct Step {
    StepRecord record;
    Price spent_before;  // spent when it was first offered
  };
  Step& step_of(const CardOffer& card, int step);
  void spent(Price price);
  std::map<std::pair<std::string, int>, Step> steps_;
  Price spent_;      // on upgrades, from what the player would spend
  Price spendable_;  // at the last screen
};

}  // namespace game::sim
