#pragma once
// What many campaigns of one world say about each level, per pace: how often it was won and
// with how many stars, each share with its 95 % interval, and the spread of the earnings.
#include <array>
#include <string>
#include <vector>

#include "sim/level_result.h"

namespace game::sim {

// A share of `count` in `runs` with its 95 % Wilson score interval, which stays inside 0..1
// and is honest for few runs and for shares of 0 or 1.
struct Share {
  int count = 0;
  int runs = 0;
  double value = 0, low = 0, high = 0;
};
Share share_of(int count, int runs);

struct LevelSummary {
  int level = 0;
  int target = 0;
  int runs = 0;  // campaigns that reached the level
  Share wins;
  std::array<Share, 4> stars;  // 0 to 3 stars, the last try's
  double earned_mean = 0;
  int earned_min = 0, earned_max = 0;
  double tries_mean = 0;
};

struct PaceSummary {
  std::string pace;
  std::vector<unsigned long long> seeds;
  std::vector<LevelSummary> levels;  // by level number
};

struct CampaignSummary {
  int world = 1;
  std::vector<PaceSummary> paces;  // in the order the paces first appear
};

CampaignSummary summarize(const std::vector<CampaignReport>& campaigns);

std::string summary_json(const CampaignSummary& summary);
std::string summary_csv(const CampaignSummary& summary);

}  // namespace game::sim
