#include "sim/affordability.h"

#include <algorithm>
#include <tuple>

namespace game::sim {

AffordabilityLog::Step& AffordabilityLog::step_of(const CardOffer& card, int step) {
  auto [it, added] = steps_.try_emplace({card.key, step});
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

void AffordabilityLog::seen(const std::vector<CardOffer>& cards, int coins, int gems) {
  // Steps bought since the last screen first, so the savings below count what they cost.
  for (const CardOffer& card : cards) {
    for (int s = 0; s < static_cast<int>(card.steps.size()); ++s) {
      StepRecord& r = step_of(card, s).record;
      if (s >= card.step || r.bought_at != 0) continue;
      r.bought_at = card.world_level;
      spent(r.price);
    }
  }
  for (const CardOffer& card : cards) {
    if (!card.buyable || card.step >= static_cast<int>(card.steps.size())) continue;
    Step& step = step_of(card, card.step);
    StepRecord& r = step.record;
    if (r.unlocked_at == 0) {
      r.unlocked_at = card.world_level;
      step.spent_before = spent_;
    }
    const int saved_coins = coins + spent_.coins - step.spent_before.coins;
    const int saved_gems = gems + spent_.gems - step.spent_before.gems;
    if (r.affordable_at == 0 && saved_coins >= r.price.coins && saved_gems >= r.price.gems)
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
