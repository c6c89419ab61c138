/*
 * Sells the next step of several cards in a single payment. The steps and their price are
 * recomputed from the stored levels on each frame and again on purchase, so a card bought
 * elsewhere drops out or moves on by itself.
 */
#include "upgrades/upgrade_bundle.h"

#include "platform/log.h"
#include "presentation/brisko.h"

namespace game {

std::vector<OfferStep> UpgradeBundle::steps() const {
  std::vector<OfferStep> open = open_steps(cards);
  // One open card gives an empty bundle; two or more are all kept.
  if (static_cast<int>(open.size()) < kLeastSteps) open.clear();
  return open;
}

bool UpgradeBundle::Buy() {
  brisko_namespace::brisko::click();
  // Taken once, so the price covers exactly the steps being bought.
  const std::vector<OfferStep> now = steps();
  if (!buy_steps(now, offer_price(now, discount_percent))) {
    engine::log_debug("upgrade bundle refused: {} steps, {} needed", now.size(), game::price_text(price()));
    return false;
  }
  if (bought) bought();
  return true;
}

void UpgradeBundle::Update() {
  const std::vector<OfferStep> now = steps();
  const CoinsGems cost = offer_price(now, discount_percent);
  std::string contents;
  // The separator is added only once there is text, giving "A, B" without a leading comma.
  for (const OfferStep& step : now) contents += (contents.empty() ? "" : ", ") + std::string(step.card->title);
  if (contents_text) contents_text->text = now.empty() ? "Opens with two upgrades to buy" : contents;
  if (price_text)
    price_text->text = now.empty() ? "" : game::price_text(cost) + " (" + std::to_string(discount_percent) + "% off)";
  if (buy_button) {
    // Nothing to sell: no BUY that looks pressable and does nothing.
    buy_button->gameObject().SetActive(!now.empty());
    buy_button->interactable = !now.empty() && can_pay(cost);
  }
}

}  // namespace game
