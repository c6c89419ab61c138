/*
 * Runs campaigns in separate processes and brings each outcome back as JSON text. The work
 * function plays a campaign and serialises its outcome; the done function parses it and folds any
 * failure into the outcome's error, so a caller gets one result type either way. run_campaigns
 * builds on stream_campaigns and files outcomes by index, which keeps the order of the request
 * however the campaigns finish.
 */
#include "sim/campaign_batch.h"

#include <nlohmann/json.hpp>

#include "sim/process_pool.h"

namespace game::sim {

namespace {

using nlohmann::json;

// Flattens the row and its level result into one object. Each key here must have its match in
// row_from, or the value is lost or the reading fails.
json row_json(const CampaignRow& row) {
  const LevelResult& r = row.result;
  return {{"world", r.world},   {"level", r.level},   {"decided", r.decided},         {"won", r.won},
          {"target", r.target}, {"earned", r.earned}, {"tips", r.tips},               {"stars", r.stars},
          {"served", r.served}, {"total", r.total},   {"game_seconds", r.game_seconds}, {"tries", row.tries},
          {"most_pay", r.most_pay},                   {"first_most_pay", row.first_most_pay},
          {"first_earned", row.first_earned},         {"replays", row.replays},
          {"coins_banked", row.coins_banked},
          {"xp_level", row.xp_level},
          {"upgrades_bought", row.upgrades_bought}};
}

// A missing key or a value of the wrong type throws a json exception, which outcome_from_text
// catches for the whole text.
CampaignRow row_from(const json& j) {
  CampaignRow row;
  LevelResult& r = row.result;
  r.world = j.at("world").get<int>();
  r.level = j.at("level").get<int>();
  r.decided = j.at("decided").get<bool>();
  r.won = j.at("won").get<bool>();
  r.target = j.at("target").get<int>();
  r.earned = j.at("earned").get<int>();
  r.tips = j.at("tips").get<int>();
  r.stars = j.at("stars").get<int>();
  r.served = j.at("served").get<int>();
  r.total = j.at("total").get<int>();
  r.game_seconds = j.at("game_seconds").get<double>();
  row.tries = j.at("tries").get<int>();
  r.most_pay = j.at("most_pay").get<int>();
  row.first_most_pay = j.at("first_most_pay").get<int>();
  row.first_earned = j.at("first_earned").get<int>();
  row.replays = j.at("replays").get<int>();
  row.coins_banked = j.at("coins_banked").get<int>();
  row.xp_level = j.at("xp_level").get<int>();
  row.upgrades_bought = j.at("upgrades_bought").get<std::vector<std::string>>();
  return row;
}

std::string describe(const CampaignOptions& c) {
  return "seed " + std::to_string(c.seed) + ", " + pace_profile(c.pace).name + " player";
}

}  // namespace

void stream_campaigns(std::size_t count, const std::function<CampaignOptions(std::size_t)>& campaign_of, int jobs,
                      const std::function<void(std::size_t, CampaignOutcome)>& done) {
  // Both lambdas hold references to the caller's functions, so the jobs must be over before this
  // function returns.
  ProcessJobs work;
  work.count = count;
  work.at_a_time = jobs;
  work.work = [&campaign_of](std::size_t i) { return outcome_to_text(run_campaign(campaign_of(i), {})); };
  work.done = [&](std::size_t i, std::string text, const std::string& problem) {
    CampaignOutcome outcome;
    std::string error;
    // A problem reported for the process takes precedence, and its text is then not parsed.
    if (!problem.empty()) {
      outcome.error = problem;
    } else if (!outcome_from_text(text, outcome, error)) {
      // Parsing may have filled some fields before it failed; the reset keeps half-read rows from
      // being passed on.
      outcome = {};
      outcome.error = "its result could not be read: " + error;
    }
    // Covers a failed process, unreadable text and an error the campaign itself reported.
    // campaign_of is asked again for the same index, so it must give the same options each time.
    if (!outcome.error.empty()) outcome.error = "campaign of " + describe(campaign_of(i)) + ": " + outcome.error;
    done(i, std::move(outcome));
  };
  run_in_processes(work);
}

std::vector<CampaignOutcome> run_campaigns(const std::vector<CampaignOptions>& campaigns, int jobs,
                                           const BatchProgress& progress) {
  // Sized up front so that each outcome can be put straight into its own slot.
  std::vector<CampaignOutcome> outcomes(campaigns.size());
  int finished = 0;
  stream_campaigns(
      campaigns.size(), [&campaigns](std::size_t i) { return campaigns[i]; }, jobs,
      [&](std::size_t i, CampaignOutcome outcome) {
        outcomes[i] = std::move(outcome);
        // Counted before the report, so three campaigns are announced as 1, 2 and 3 of 3.
        ++finished;
        if (progress.campaign_done)
          progress.campaign_done(campaigns[i], outcomes[i], finished, static_cast<int>(campaigns.size()));
      });
  return outcomes;
}

// A campaign that stopped early travels with the rows it completed as well as its error.
std::string outcome_to_text(const CampaignOutcome& outcome) {
  json rows = json::array();
  for (const CampaignRow& row : outcome.report.rows) rows.push_back(row_json(row));
  return json{{"world", outcome.report.world},
              {"pace", outcome.report.pace},
              {"seed", outcome.report.seed},
              {"rows", rows},
              {"game_seconds", outcome.game_seconds},
              {"error", outcome.error}}
      .dump();
}

bool outcome_from_text(const std::string& text, CampaignOutcome& outcome, std::string& error) {
  try {
    const json j = json::parse(text);
    outcome.report.world = j.at("world").get<int>();
    outcome.report.pace = j.at("pace").get<std::string>();
    outcome.report.seed = j.at("seed").get<unsigned long long>();
    // Rows are appended below, so any the caller's outcome already held must go first.
    outcome.report.rows.clear();
    for (const json& row : j.at("rows")) outcome.report.rows.push_back(row_from(row));
    outcome.game_seconds = j.at("game_seconds").get<double>();
    outcome.error = j.at("error").get<std::string>();
    return true;
  } catch (const json::exception& e) {
    // Empty text fails to parse like any other bad text, but gets a plainer reason than the
    // parser's.
    error = text.empty() ? "nothing was sent" : e.what();
    return false;
  }
}

}  // namespace game::sim
