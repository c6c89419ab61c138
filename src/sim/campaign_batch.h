#pragma once
// Many campaigns at once: one per seed and pace, each in a process of its own
// (sim/process_pool.h), their outcomes handed on as they end or returned in the order the
// campaigns were asked for, however they finished.
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "sim/campaign.h"
#include "sim/process_pool.h"

namespace game::sim {

struct BatchProgress {
  // After each campaign, with how many are done and how many there are.
  std::function<void(const CampaignOptions&, const CampaignOutcome&, int done, int total)> campaign_done;
};

// Runs `count` campaigns, the i-th `campaign_of(i)`, at most `jobs` at a time (at least one),
// and hands each outcome to `done` as its campaign ends, so that none needs to be kept.
void stream_campaigns(std::size_t count, const std::function<CampaignOptions(std::size_t)>& campaign_of, int jobs,
                      const std::function<void(std::size_t, CampaignOutcome)>& done);
// Runs every campaign, at most `jobs` at a time (at least one).
std::vector<CampaignOutcome> run_campaigns(const std::vector<CampaignOptions>& campaigns, int jobs,
                                           const BatchProgress& progress);

// How a campaign's outcome travels between processes.
std::string outcome_to_text(const CampaignOutcome& outcome);
// False, with the reason in `error`, when the text is not an outcome.
bool outcome_from_text(const std::string& text, CampaignOutcome& outcome, std::string& error);

}  // namespace game::sim
