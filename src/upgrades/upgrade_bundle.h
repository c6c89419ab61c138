#pragma once
// The shop's upgrade bundle: the next step of every open card of one panel of a world's
// upgrade screen, for less than the steps cost one by one. It is offered while at least two
// cards have a step open; the texts and the buy button follow the cards and the bank.
#include <functional>
#include <string>
#include <vector>

#include "platform/button.h"
#include "platform/component.h"
#include "platform/text.h"
#include "upgrades/card_offer.h"

namespace game {

class UpgradeBundle : public engine::Component {
 public:
  ENGINE_COMPONENT(UpgradeBundle)
  static constexpr int kLeastSteps = 2;

  std::vector<OfferCard> cards;
  int discount_percent = 20;
  engine::Ref<engine::Text> contents_text;  // what it holds now
  engine::Ref<engine::Text> price_text;
  engine::Ref<engine::Button> buy_button;
  std::function<void()> bought;  // the screen shows the new bank and cards

  // What it sells now; empty while fewer than kLeastSteps cards have a step open.
  std::vector<OfferStep> steps() const;
  CoinsGems price() const { return offer_price(steps(), discount_percent); }
  // True when the bundle was bought.
  bool Buy();
  void Update() override;
};

}  // namespace game
