#pragma once
// Coins and gems paid for claiming experience level k (entry k - 1), read from XpRewards.json.
#include <filesystem>
#include <string_view>
#include <vector>

#include "economy/load_result.h"

namespace game {

class XpRewards {
 public:
  // Levels 2..8 are paid from the lists and entry 8 is previewed, so nine entries at least.
  static constexpr std::size_t kMinEntries = 9;

  static LoadResult<XpRewards> Parse(std::string_view json_text);
  static LoadResult<XpRewards> ParseFile(const std::filesystem::path& path);

  const std::vector<int>& coin_rewards() const { return coins_; }
  const std::vector<int>& gem_rewards() const { return gems_; }

 private:
  std::vector<int> coins_;
  std::vector<int> gems_;
};

}  // namespace game
