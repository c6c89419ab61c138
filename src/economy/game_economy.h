#pragma once
// The parsed economy sheet, kept for the whole run, and the parameters of the level chosen.
#include <string>
#include <vector>

#include "platform/component.h"

namespace game {

class EconomySheet;

class GameEconomy : public engine::Component {
 public:
  ENGINE_COMPONENT(GameEconomy)
  static inline GameEconomy* instance = nullptr;

  int current_level = 1;
  int coins_target = 0;
  int customer_time = 0;
  int level_time = 0;
  std::vector<std::vector<std::string>> customer_list;
  std::vector<int> XpCoinReward;
  std::vector<int> XpGemReward;

  void Awake() override;
  void OnDestroy() override;

  // Selects level n of world table_num and copies its parameters; false (and a log line)
  // when the sheet is not loaded or has no such level.
  bool initialize_level(int table_num, int n);
  std::vector<std::vector<std::string>>& GetCustomerOrderList() { return customer_list; }
  // Pays the reward of the current experience level.
  void TotalXpReward();
  // Coins and gems of the reward of experience level k.
  int reward_coins(int k) const;
  int reward_gems(int k) const;
  // The next-reward preview shown at experience level k (entry k of the lists below 9).
  int next_reward_coins(int k) const;
  int next_reward_gems(int k) const;

  bool loaded() const;
  const EconomySheet* sheet() const;
};

}  // namespace game
