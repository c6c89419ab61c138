/*
 * Finds the upgrade steps open to the player, prices them as a bundle and buys them. Steps come
 * from open_steps, go through offer_price for a discount, and end in buy_steps, which charges the
 * given price once for the whole list.
 */
#include "upgrades/card_offer.h"

#include "presentation/sounds_manager.h"
#include "rewards/achievment_and_mission_handler.h"
#include "rewards/deeds.h"
#include "rewards/xp_rule.h"
#include "state/preferences.h"

namespace game {

std::string OfferStep::picture() const { return "card_" + std::string(card->picture) + "_" + std::to_string(step); }

std::vector<OfferStep> open_step(const OfferCard& card) {
  const CardTable& table = *card.table;
  const int level = *table.stored_level;
  // The stored level is the index of the next step: with three steps, level 2 offers step 2 and
  // level 3 offers none.
  if (table.world_level() < card.unlock_level || level < 0 || level >= table.step_count()) return {};
  return {{&card, level}};
}

std::vector<OfferStep> open_steps(std::span<const OfferCard> cards) {
  std::vector<OfferStep> steps;
  for (const OfferCard& card : cards)
    for (const OfferStep& step : open_step(card)) steps.push_back(step);
  return steps;
}

CoinsGems full_price(const std::vector<OfferStep>& steps) {
  CoinsGems total;
  for (const OfferStep& step : steps) {
    total.coins += step.values().coins;
    total.gems += step.values().gems;
  }
  return total;
}

// Integer division rounds down, coins to a multiple of ten: 255 coins and 5 gems at 25 percent off
// become 190 coins and 3 gems.
CoinsGems offer_price(const std::vector<OfferStep>& steps, int discount_percent) {
  const CoinsGems full = full_price(steps);
  const int keep = 100 - discount_percent;
  return {full.coins * keep / 100 / 10 * 10, full.gems * keep / 100};
}

bool can_pay(CoinsGems price) { return Preferences::total_coins >= price.coins && Preferences::total_gems >= price.gems; }

bool buy_steps(const std::vector<OfferStep>& steps, CoinsGems price) {
  // Every check comes before the first write, so a refused purchase changes nothing.
  if (steps.empty() || price.coins < 0 || price.gems < 0 || !can_pay(price)) return false;
  Preferences::total_coins -= price.coins;
  Preferences::total_gems -= price.gems;
  for (const OfferStep& step : steps) {
    // A reference to the saved value, so += below writes to the store. The level is read again
    // here, which keeps a step listed earlier from pushing it past the last one.
    const IntPref& level = *step.card->table->stored_level;
    if (level < step.card->table->step_count()) level += 1;
    XpRule::Gain(step.values().xp);
    Preferences::UpgradesTotalCounter += 1;
  }
  deeds::count(AchievmentAndMissionHandler::Big_investor, price.coins);
  deeds::count(AchievmentAndMissionHandler::Recognized_Chef, price.gems);
  if (SoundsManager* sounds = SoundsManager::find()) SoundsManager::play(sounds->upgrade_sound);
  return true;
}

std::string price_text(CoinsGems price) {
  std::string text = std::to_string(price.coins) + " coins";
  if (price.gems > 0) text += " + " + std::to_string(price.gems) + " gems";
  return text;
}

}  // namespace game
