/*
 * Picks one discounted card step from the local date and sells it at most once per day. Everything
 * is worked out afresh on each call from the clock, the stored card levels and the saved day, so
 * no chosen card is kept between frames. Update draws what step and price return, and Buy repeats
 * the same checks before it pays.
 */
#include "upgrades/daily_special.h"

#include "platform/log.h"
#include "platform/runtime.h"
#include "presentation/brisko.h"
#include "rewards/local_milliseconds.h"
#include "state/preferences.h"

namespace game {

namespace {
constexpr std::int64_t kMillisecondsPerDay = 24LL * 60 * 60 * 1000;
}

// Integer division drops the time of day, so the number stays the same from one local midnight to
// the next.
std::int64_t DailySpecial::today() { return local_milliseconds(engine::services().clock->now()) / kMillisecondsPerDay; }

// Only the last day bought is stored, so a new day reopens the special without any reset.
bool DailySpecial::bought_today() const { return Preferences::shop_special_day == today(); }

std::optional<OfferStep> DailySpecial::step() const {
  // Also keeps the modulo below from dividing by zero.
  if (cards.empty()) return std::nullopt;
  // With 5 cards and a day number whose remainder is 3, the cards are tried in the order 3, 4, 0,
  // 1, 2.
  const auto first = static_cast<std::size_t>(today() % static_cast<std::int64_t>(cards.size()));
  for (std::size_t i = 0; i < cards.size(); ++i) {
    const std::vector<OfferStep> open = open_step(cards[(first + i) % cards.size()]);
    if (!open.empty()) return open.front();
  }
  return std::nullopt;
}

CoinsGems DailySpecial::price() const {
  const std::optional<OfferStep> s = step();
  return s ? offer_price({*s}, discount_percent) : CoinsGems{};
}

bool DailySpecial::Buy() {
  brisko_namespace::brisko::click();
  const std::optional<OfferStep> s = step();
  // buy_steps must stay last: it is the call that pays, and short-circuiting skips it when the day
  // is used or no step is open.
  if (bought_today() || !s || !buy_steps({*s}, offer_price({*s}, discount_percent))) {
    engine::log_debug("daily special refused");
    return false;
  }
  // Written only after a successful purchase, so a refusal leaves today's special on sale. The day
  // count is in the hundreds of thousands and fits an int.
  Preferences::shop_special_day = static_cast<int>(today());
  // Calling an empty std::function throws, hence the test.
  if (bought) bought();
  return true;
}

void DailySpecial::Update() {
  const std::optional<OfferStep> s = step();
  const bool sold = bought_today();
  if (name_text) {
    name_text->text = sold ? "Sold out today: come back tomorrow"
                      : s  ? std::string(s->card->title) + ": " + s->values().advantage
                           : "Every upgrade is bought";
  }
  if (price_text)
    price_text->text = !sold && s ? game::price_text(price()) + " (" + std::to_string(discount_percent) + "% off)" : "";
  // Without a step the old sprite stays, but the next line hides the picture.
  if (picture && s) picture->sprite = s->picture();
  if (picture) picture->gameObject().SetActive(!sold && s.has_value());
  if (buy_button) {
    // Sold today or nothing left to sell: no BUY that looks pressable and does nothing.
    buy_button->gameObject().SetActive(!sold && s.has_value());
    buy_button->interactable = !sold && s && can_pay(price());
  }
}

}  // namespace game
