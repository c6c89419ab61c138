#pragma once
// Spends banked coins between levels the way a player does: opens the world's upgrade
// screen, reads the cards and presses the buy button of the cheapest affordable card, again
// and again while one is affordable. In the shop it first takes the daily special and a
// bundle when it can pay for them, and it buys gems with coins when the card it could pay
// for in coins lacks only gems.
#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "sim/driver.h"
#include "upgrades/card_offer.h"

namespace game {
class Upgrade;
}

namespace game::sim {

// What a card step, a gem pack or an offer of the shop costs.
using Price = CoinsGems;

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

// What of the bank the player would spend on upgrades (what it keeps aside not counted), and
// the gem packs the shop sells for coins.
struct SpendableBank {
  int coins = 0, gems = 0;
  std::vector<Price> gem_packs;
};

// What the screen showed: every card and the bank, when the screen opens (after the level-up
// reward is claimed) and after each purchase.
using ShopperWatch = std::function<void(const std::vector<CardOffer>& cards, const SpendableBank& bank)>;

struct ShopPurchases {
  int gem_packs = 0, gems_bought = 0, coins_for_gems = 0;
  int bundles = 0, bundle_steps = 0;
  int specials = 0;
  Price spent_on_offers;  // bundles and specials
};

class UpgradeShopper {
 public:
  explicit UpgradeShopper(Driver& driver) : driver_(driver) {}

  // Opens the upgrade screen of `world` (1-based) and buys; returns the stored keys bought,
  // in order. `error` is set when the screen cannot be opened.
  std::vector<std::string> shop(int world, std::string& error);
  // Buys on the upgrade screen that is open now.
  std::vector<std::string> buy_here();
  // Buys the one affordable card that `helps` scores highest (above 0; the cheaper of equals),
  // whatever is kept; nothing when none scores. Returns its key.
  std::vector<std::string> buy_most_helpful(const std::function<int(const std::string& key)>& helps);
  // Leaves this much of the bank unspent from now on (a player saving for something else).
  void keep(int coins, int gems) {
    keep_coins_ = coins;
    keep_gems_ = gems;
  }
  void watch(ShopperWatch watch) { watch_ = std::move(watch); }
  // On the gem page: the smallest gem pack that brings `gems` more when `coins_to_keep` of the
  // bank are left after it (what is kept aside counts as spendable here). False when none does.
  bool buy_gems(int gems, int coins_to_keep);
  // On the upgrade screen that is open now: every open card of the kitchen panel (the
  // stations) has a step bought.
  bool kitchen_equipped() const;
  // What the player bought in the shop so far.
  const ShopPurchases& shop_purchases() const { return shop_purchases_; }

 private:
  void claim_level_up_reward();
  bool press_card(Upgrade& card);
  int coins_shown() const;
  int gems_shown() const;
  void show_watch();
  bool buy(Upgrade& card, std::vector<std::string>& bought);
  int spendable_coins() const { return std::max(0, coins_shown() - keep_coins_); }
  int spendable_gems() const { return std::max(0, gems_shown() - keep_gems_); }
  // The shop pop-up of the screen, open on a page, and closed again.
  bool open_shop_page(const char* header_button, const char* tab);
  void close_shop();
  // On the coins page's `tab`: presses `buy_button` and closes the shop again; true, with
  // `price` counted as spent on offers, when the bank paid.
  bool buy_offer(const char* tab, const std::string& buy_button, Price price);
  void buy_offers(std::vector<std::string>& bought);

  Driver& driver_;
  ShopperWatch watch_;
  ShopPurchases shop_purchases_;
  int keep_coins_ = 0;
  int keep_gems_ = 0;
};

}  // namespace game::sim
