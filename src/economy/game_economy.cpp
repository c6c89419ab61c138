/*
 * Keeps one economy object alive across scenes and hands out level tuning and experience rewards.
 * Awake claims the shared instance and copies the reward lists from the loaded data, while
 * initialize_level looks the chosen level up in the sheet and copies its values into the members.
 */
#include "economy/game_economy.h"

#include "economy/economy_data.h"
#include "platform/log.h"
#include "platform/scene.h"
#include "state/preferences.h"

namespace game {

void GameEconomy::Awake() {
  if (instance && instance != this) {
    scene().Destroy(gameObject());  // one per run; the existing one stays
    return;
  }
  instance = this;
  scene().DontDestroyOnLoad(gameObject());
  const EconomyData& data = EconomyData::Current();
  if (data.ok()) {
    XpCoinReward = data.xp_rewards->coin_rewards();
    XpGemReward = data.xp_rewards->gem_rewards();
  }
}

void GameEconomy::OnDestroy() {
  // The test keeps a duplicate that Awake rejected from clearing the pointer to the surviving
  // object.
  if (instance == this) instance = nullptr;
}

bool GameEconomy::loaded() const { return EconomyData::Current().ok(); }

const EconomySheet* GameEconomy::sheet() const {
  const EconomyData& data = EconomyData::Current();
  return data.ok() ? &*data.sheet : nullptr;
}

bool GameEconomy::initialize_level(int table_num, int n) {
  // Nothing of the previous level survives, even when this one cannot be read.
  customer_list.clear();
  customer_time = 0;
  coins_target = 0;
  level_time = 0;
  const EconomySheet* s = sheet();
  const LevelParameters* level = s ? s->level(table_num, n) : nullptr;
  if (!level) {
    engine::log_error("no level {} in world {} of the economy sheet", n, table_num + 1);
    return false;
  }
  customer_time = level->customer_time;
  coins_target = level->coins;
  level_time = level->time;
  // Refills the member list in place, so a reference from GetCustomerOrderList stays valid across
  // levels.
  s->CopyCustomers(table_num, n, customer_list);
  return true;
}

namespace {
int entry_or_zero(const std::vector<int>& list, int index) {
  return index >= 0 && index < static_cast<int>(list.size()) ? list[static_cast<std::size_t>(index)] : 0;
}
}  // namespace

// Entry k - 1 belongs to level k: level 8 reads entry 7, level 9 pays 900 by formula, and level 0
// or a missing entry gives 0.
int GameEconomy::reward_coins(int k) const { return k > 8 ? k * 100 : entry_or_zero(XpCoinReward, k - 1); }
int GameEconomy::reward_gems(int k) const { return k > 8 ? 10 : entry_or_zero(XpGemReward, k - 1); }
int GameEconomy::next_reward_coins(int k) const { return k > 8 ? k * 100 : entry_or_zero(XpCoinReward, k); }
int GameEconomy::next_reward_gems(int k) const { return k > 8 ? 10 : entry_or_zero(XpGemReward, k); }

void GameEconomy::TotalXpReward() {
  const int k = Preferences::MAIN_XP;
  Preferences::total_coins += reward_coins(k);
  Preferences::total_gems += reward_gems(k);
}

}  // namespace game
