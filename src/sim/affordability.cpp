/*
 * Keeps one record per card step and fills in the levels at which it was first offered, affordable
 * and bought. Each call of seen first books the steps bought since the screen before, then tests
 * the steps now on offer against savings. Screens must come in journey order, because the spent
 * total and the last spendable amounts carry over from one to the next.
 */
#include "sim/affordability.h"

#include <algorithm>
#include <limits>
#include <tuple>

namespace game::sim {

AffordabilityLog::Step& AffordabilityLog::step_of(const CardOffer& card, int step) {
  auto [it, added] = steps_.try_emplace({card.key, step});
  // The price is copied only when the step is first met, so a later screen cannot change it.
  if (added) {
    StepRecord& r = it->second.record;
    r.key = card.key;
    r.world = card.world;
    r.step = step;
    r.card_unlock = card.unlock_level;
    r.price = card.steps[static_cast<std::size_t>(step)];
  }
  return it->second;
}

void AffordabilityLog::spent(Price price) {
  spent_.coins += price.coins;
  spent_.gems += price.gems;
}

bool AffordabilityLog::covers(int coins, int gems, Price price, const std::vector<Price>& packs) {
  const int left = coins - price.coins;
  const int short_of = price.gems - gems;
  if (left < 0) return false;
  if (short_of <= 0) return true;
  // The fewest coins that buy at least `g` gems, any packs any number of times.
  std::vector<long long> cheapest(static_cast<std::size_t>(short_of) + 1, std::numeric_limits<long long>::max());
  // Built up from 0 gems. With packs of 10 gems for 100 coins and 25 for 180, being 12 short costs
  // 180: one large pack beats two small ones at 200.
  cheapest[0] = 0;
  for (int g = 1; g <= short_of; ++g)
    for (const Price& pack : packs) {
      if (pack.gems <= 0) continue;
      // A pack may give more than is needed, so the remainder stops at 0.
      const long long before = cheapest[static_cast<std::size_t>(std::max(0, g - pack.gems))];
      if (before != std::numeric_limits<long long>::max())
        cheapest[static_cast<std::size_t>(g)] = std::min(cheapest[static_cast<std::size_t>(g)], before + pack.coins);
    }
  // If no pack gives gems, this entry keeps the maximum, which no int reaches, and the answer is
  // false.
  return cheapest.back() <= left;
}

void AffordabilityLog::seen(const std::vector<CardOffer>& cards, const SpendableBank& bank) {
  const int coins = bank.coins, gems = bank.gems;
  // Steps bought since the last screen first, so the savings below count what they cost,
  // as far as it was paid from what the player would spend (not from what it kept aside).
  Price bought;
  for (const CardOffer& card : cards) {
    for (int s = 0; s < static_cast<int>(card.steps.size()); ++s) {
      StepRecord& r = step_of(card, s).record;
      // A set bought_at means the price was already counted on an earlier screen.
      if (s >= card.step || r.bought_at != 0) continue;
      r.bought_at = card.world_level;
      if (r.affordable_at == 0) r.affordable_at = r.bought_at;  // paid for at a discount, or from savings
      bought.coins += r.price.coins;
      bought.gems += r.price.gems;
    }
  }
  // Must run before spendable_ is replaced: the cap is the amount from the previous screen. Steps
  // worth 500 coins bought with 300 spendable count as 300.
  spent({std::min(bought.coins, spendable_.coins), std::min(bought.gems, spendable_.gems)});
  spendable_ = {coins, gems};
  for (const CardOffer& card : cards) {
    if (!card.buyable || card.step >= static_cast<int>(card.steps.size())) continue;
    Step& step = step_of(card, card.step);
    StepRecord& r = step.record;
    if (r.unlocked_at == 0) {
      r.unlocked_at = card.world_level;
      step.spent_before = spent_;
    }
    // With 50 coins now, 400 spent in all and 100 of that before the offer, the player could have
    // saved 350.
    const int saved_coins = coins + spent_.coins - step.spent_before.coins;
    const int saved_gems = gems + spent_.gems - step.spent_before.gems;
    if (r.affordable_at == 0 && covers(saved_coins, saved_gems, r.price, bank.gem_packs))
      r.affordable_at = card.world_level;
  }
}

std::vector<StepRecord> AffordabilityLog::records() const {
  std::vector<StepRecord> out;
  for (const auto& [id, step] : steps_) out.push_back(step.record);
  std::sort(out.begin(), out.end(), [](const StepRecord& a, const StepRecord& b) {
    return std::tie(a.world, a.card_unlock, a.key, a.step) < std::tie(b.world, b.card_unlock, b.key, b.step);
  });
  return out;
}

}  // namespace game::sim
