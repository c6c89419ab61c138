#pragma once
// What many journeys of the whole game say, kept as counts and sums so that the tallies of
// journeys played apart (other processes, other machines) merge into the tally of all of
// them by adding up: per pace, every level of every world (wins, stars, tries, earnings), each
// world's purchase (after which level, at which game minute) and every upgrade step's
// affordability, and why journeys stopped early. A journey is named by its seed only when the
// check has something to say of it, so a tally's size does not grow with the journeys it
// holds. The report's figures (shares with their 95 % Wilson intervals, means with
// their 95 % t intervals) are computed from the counts; reading a report back takes the counts
// only.
#include <array>
#include <cstdint>
#include <map>
#include <string>
#include <tuple>
#include <vector>

#include <nlohmann/json.hpp>

#include "sim/journey.h"
#include "sim/level_tally.h"
#include "sim/spread.h"

namespace game::sim {

// Levels from an upgrade step's unlock within which the player should be able to afford it.
constexpr int kAffordableWithinLevels = 5;

struct WorldTally {
  std::map<int, LevelTally> levels;
  int runs() const;         // levels played, summed over journeys
  int three_stars() const;  // of those, ended with three stars
};

struct PurchaseTally {
  int count = 0;
  Spread after_level;  // of the world played then
  Spread game_minutes;
  void merge(const PurchaseTally& other);
};

struct StepTally {
  int world = 1;
  int card_unlock = 1;
  Price price;
  int seen = 0;                  // journeys whose screens showed the card
  int unlocked = 0;              // ... offered the step
  int affordable = 0;            // ... where it became affordable
  int affordable_at_unlock = 0;  // ... already when it was offered
  int affordable_in_time = 0;    // ... later, but within kAffordableWithinLevels levels
  int bought = 0;
  Spread unlocked_at, affordable_at, wait, bought_at;  // wait: levels from offered to affordable

  void add(const StepRecord& record);
  void merge(const StepTally& other);
};

// What the journeys bought in the shop, each a spread over the journeys.
struct ShopTally {
  Spread gem_packs, gems_bought, coins_for_gems, bundles, bundle_steps, specials, coins_on_offers, gems_on_offers;
  void add(const ShopPurchases& shop);
  void merge(const ShopTally& other);
};

// A journey the check speaks of: it failed, did not play as far as it was asked (when its
// pace is to), or broke one of its own rules.
struct JourneyNote {
  unsigned long long seed = 0;
  bool finished = false;    // played as far as it was asked
  std::string stop_reason;  // why it ended before the last level of the last world
  std::string error;
  std::vector<std::string> problems;  // the journey's own check (journey_problems)
};

struct PaceTally {
  std::string pace;
  int journeys = 0;
  int finished = 0;  // journeys that played as far as they were asked
  double game_seconds = 0;
  std::map<int, WorldTally> worlds;
  std::map<std::pair<int, int>, PurchaseTally> purchases;  // by world bought and world played then
  std::map<std::pair<std::string, int>, StepTally> steps;  // by card key and step
  std::map<std::string, int> stop_reasons;                 // journeys that ended early, by why
  ShopTally shop;
  std::vector<JourneyNote> notes;                          // by seed

  void merge(const PaceTally& other);
};

class JourneyTally {
 public:
  // One journey's outcome; `world1_levels` is how much of world 1 it was asked to play.
  void add(const JourneyOutcome& outcome, Pace pace, unsigned long long seed, int world1_levels);
  void merge(const JourneyTally& other);
  const std::vector<PaceTally>& paces() const { return paces_; }

  // {"paces": [...]}: counts and the figures computed from them.
  nlohmann::ordered_json json() const;
  // {"journey_tally": json()} as text.
  std::string to_json() const;
  // False, with the reason, when the text is not a tally's report.
  static bool from_json(const std::string& text, JourneyTally& tally, std::string& error);
  // The same of json()'s object; throws nlohmann::json::exception when it is not one.
  static JourneyTally from_json(const nlohmann::ordered_json& j);

 private:
  PaceTally& pace_entry(const std::string& pace);
  std::vector<PaceTally> paces_;  // in the order they first appear
};

}  // namespace game::sim
