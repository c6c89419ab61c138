#pragma once
// What many campaigns of one world say about each level, per pace, kept as counts and sums
// that merge by adding up (the summaries of campaigns played in other processes or on other
// hosts make the summary of all of them): how often each level was won and with how many
// stars, the spread of tries and earnings, and every campaign that failed its pace's check.
// The report's figures (shares with their 95 % intervals, means with theirs) are computed
// from the counts; reading a report back takes the counts only.
#include <map>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "sim/level_result.h"
#include "sim/level_tally.h"
#include "sim/pace_profile.h"

namespace game::sim {

// A campaign that failed its pace's check (campaign_problem).
struct CampaignFailure {
  unsigned long long seed = 0;
  std::string problem;
};

struct PaceSummary {
  std::string pace;
  int campaigns = 0;
  std::map<int, LevelTally> levels;       // by level number
  std::vector<CampaignFailure> failures;  // by seed

  void merge(const PaceSummary& other);
};

class CampaignSummary {
 public:
  explicit CampaignSummary(int world = 1) : world_(world) {}
  // One campaign, judged by its pace's check.
  void add(const CampaignReport& report, Pace pace);
  void merge(const CampaignSummary& other);

  int world() const { return world_; }
  const std::vector<PaceSummary>& paces() const { return paces_; }
  // A pace's entry, made (after the others) when it has none yet: the order paces are
  // first named is their order in the report.
  PaceSummary& pace_entry(const std::string& pace);
  // "seed 4: the expert could not win ...", a line per failed campaign, pace by pace.
  std::vector<std::string> problems() const;

  // The paces as a report's JSON array; reading one back throws nlohmann::json::exception
  // when it is not one.
  nlohmann::ordered_json json() const;
  static CampaignSummary from_json(int world, const nlohmann::ordered_json& paces);
  std::string csv() const;

 private:
  int world_;
  std::vector<PaceSummary> paces_;
};

}  // namespace game::sim
