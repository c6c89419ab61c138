#pragma once
// Steps of upgrade cards that the shop sells at a discount (a bundle, the daily special),
// bought as the upgrade screen buys a step: paid for, the stored level raised, its XP gained
// and the purchase counted. A step is open when its world has reached the card's unlock
// level and the card has a step left.
#include <span>
#include <string>
#include <vector>

#include "upgrades/card_table.h"

namespace game {

struct OfferCard {
  const CardTable* table;
  int unlock_level;     // the world level from which the card can be used
  const char* title;    // as the card shows it
  const char* picture;  // prefix of the card's pictures: "card_<picture>_<step>"
};

struct CoinsGems {
  int coins = 0;
  int gems = 0;
  friend bool operator==(const CoinsGems&, const CoinsGems&) = default;
};

struct OfferStep {
  const OfferCard* card;
  int step;  // the step bought next: the card's stored level
  const CardStep& values() const { return card->table->steps[static_cast<std::size_t>(step)]; }
  std::string picture() const;
};

// The next step of each open card, in the order of `cards`.
std::vector<OfferStep> open_steps(std::span<const OfferCard> cards);
// The next step of one card, or nothing when it is not open.
std::vector<OfferStep> open_step(const OfferCard& card);
// What the steps cost together, less `discount_percent` (coins down to whole tens, gems down
// to whole gems).
CoinsGems offer_price(const std::vector<OfferStep>& steps, int discount_percent);
CoinsGems full_price(const std::vector<OfferStep>& steps);
bool can_pay(CoinsGems price);
// Pays `price` and buys every step; false, with nothing changed, when the bank is short or
// there is no step.
bool buy_steps(const std::vector<OfferStep>& steps, CoinsGems price);
// "1240 coins + 9 gems", "800 coins".
std::string price_text(CoinsGems price);

}  // namespace game
