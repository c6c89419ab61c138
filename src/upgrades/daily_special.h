#pragma once
// The shop's daily special: one open step of a world's upgrade cards at a deep discount,
// a different card each day (by the local date), bought at most once a day. The day of the
// last special bought is saved ("shop_special_day").
#include <cstdint>
#include <functional>
#include <optional>
#include <vector>

#include "platform/button.h"
#include "platform/component.h"
#include "platform/image.h"
#include "platform/text.h"
#include "upgrades/card_offer.h"

namespace game {

class DailySpecial : public engine::Component {
 public:
  ENGINE_COMPONENT(DailySpecial)

  std::vector<OfferCard> cards;
  int discount_percent = 40;
  engine::Ref<engine::Text> name_text;
  engine::Ref<engine::Text> price_text;
  engine::Ref<engine::Image> picture;
  engine::Ref<engine::Button> buy_button;
  std::function<void()> bought;  // the screen shows the new bank and cards

  // Days since 1 January of year 1, local time.
  static std::int64_t today();
  bool bought_today() const;
  // Today's step: starting at the card the date picks, the first with a step open.
  std::optional<OfferStep> step() const;
  CoinsGems price() const;
  // True when the special was bought.
  bool Buy();
  void Update() override;
};

}  // namespace game
