#include "sim/campaign.h"

#include <map>

#include "sim/driver.h"
#include "sim/level_runner.h"
#include "sim/save_progress.h"
#include "sim/upgrade_shopper.h"
#include "state/preferences.h"
#include "worlds/world_facts.h"

namespace game::sim {

namespace {

std::string level_list(const std::vector<int>& levels) {
  std::string out;
  for (int level : levels) out += (out.empty() ? "" : ", ") + std::to_string(level);
  return out;
}

// Seeds differ per level and try, so a retry is a new attempt, not a replay.
std::uint64_t try_seed(std::uint64_t seed, int level, int attempt) {
  // Within one campaign the sums stay distinct while attempts number 101 or fewer: level 1 try 3
  // adds 104, level 2 try 1 adds 203.
  return seed * 1000003ULL + static_cast<std::uint64_t>(level) * 101ULL + static_cast<std::uint64_t>(attempt);
}

// What a player does with the offers of a won level's result screen: puts off the rating
// request and claims the bonus.
void take_level_offers(Driver& driver) {
  driver.advance(0.5);  // the dialogs pop in
  for (const char* button : {"rate_us_close_button", "bonus_claim_button"})
    if (engine::GameObject* b = driver.find(button); b && b->activeInHierarchy()) driver.press(b);
}

int level_count(int world) {
  const WorldFacts* scenes = world_facts(world - 1);
  return scenes ? scenes->level_count : 0;
}

}  // namespace

CampaignOutcome run_campaign(const CampaignOptions& options, const CampaignProgress& progress) {
  CampaignOutcome outcome;
  outcome.report.world = options.world;
  outcome.report.pace = pace_profile(options.pace).name;
  outcome.report.seed = options.seed;
  Driver driver(DriverOptions{options.seed, options.save});
  Preferences::assist_pace = options.relaxed;  // set once, as a player does in the settings
  LevelRunner runner(driver);
  UpgradeShopper shopper(driver);
  const int last = options.last_level > 0 ? options.last_level : level_count(options.world);
  for (int level = 1; level <= last; ++level) {
    CampaignRow row;
    // A level lost on every try still counts as lost, but the player goes on as one who got
    // through it at last: the next level and its kitchen are open (they unlock with the win).
    set_up_progress_for(driver.prefs(), options.world, level);
    if (level > 1) row.upgrades_bought = shopper.shop(options.world, outcome.error);
    if (!outcome.error.empty()) return outcome;
    for (int attempt = 1; attempt <= options.max_tries; ++attempt) {
      const LevelPlay play{options.world, level, &pace_profile(options.pace), try_seed(options.seed, level, attempt)};
      row.result = runner.play(play, {}, outcome.error);
      if (!outcome.error.empty()) return outcome;
      row.tries = attempt;
      if (attempt == 1) {
        row.first_earned = row.result.earned;
        row.first_most_pay = row.result.most_pay;
      }
      outcome.game_seconds += row.result.game_seconds;
      if (row.result.won) {
        take_level_offers(driver);
        break;
      }
    }
    row.coins_banked = Preferences::total_coins;
    row.xp_level = Preferences::MAIN_XP;
    if (progress.level_done) progress.level_done(row);
    outcome.report.rows.push_back(std::move(row));
  }
  return outcome;
}

bool checked_alone(int world) {
  const WorldFacts* facts = world_facts(world - 1);
  return facts && !facts->is_for_sale();
}

std::string campaign_problem(const CampaignReport& report, Pace pace) {
  std::vector<int> lost, idle_wins;
  for (const auto& row : report.rows) {
    if (!row.result.won) lost.push_back(row.result.level);
    else if (row.result.level > 2) idle_wins.push_back(row.result.level);
  }
  const auto total = report.rows.size();
  switch (pace) {
    case Pace::Expert:
      if (!lost.empty()) return "the expert could not win level(s) " + level_list(lost) + " within three tries";
      break;
    case Pace::Casual:
      // Up to a tenth of the levels may be lost: of 30, 3 losses pass because 30 > 30 is false,
      // and 4 fail.
      if (lost.size() * 10 > total)
        return "the casual player won only " + std::to_string(total - lost.size()) + " of " + std::to_string(total) +
               " levels; lost level(s) " + level_list(lost);
      break;
    case Pace::Idle:
      if (!idle_wins.empty()) return "the idle player won level(s) " + level_list(idle_wins);
      break;
  }
  return {};
}

std::string relaxed_pace_problem(const std::map<int, LevelTally>& casual_levels) {
  std::string missed;
  for (const auto& [level, tally] : casual_levels) {
    const int won = tally.won_at_first_try, reached = tally.runs;
    if (won * 15 >= reached * 14) continue;
    missed += (missed.empty() ? "" : ", ") + std::to_string(level) + " (" + std::to_string(won) + "/" +
              std::to_string(reached) + ")";
  }
  if (missed.empty()) return {};
  return "at a relaxed pace the casual player must win each level at its first try in 14 of 15 campaigns; "
         "level(s) " + missed;
}

}  // namespace game::sim
