// Play without dragging: the bot plays a level of each world with clicks alone (a click picks
// an item up, a click puts it down), and every move it makes ends as the same move dragged
// does: the same seed plays the same level, action for action, to the same result.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "sim/driver.h"
#include "sim/level_runner.h"
#include "sim/save_progress.h"
#include "sim/upgrade_setup.h"
#include "state/preferences.h"

namespace game::sim::testing {
namespace {

struct Played {
  LevelResult result;
  std::vector<std::string> actions;  // game time and label of every action
  int drags = 0;
  int pick_and_places = 0;
};

Played play(int world, int level, bool without_dragging, std::uint64_t seed) {
  Driver driver(DriverOptions{seed, {}});
  set_up_progress_for(driver.prefs(), world, level);
  apply_upgrade_levels(driver.prefs(), parse_upgrade_setup("all").levels);
  Preferences::play_without_dragging = without_dragging ? 1 : 0;
  Played played;
  LevelEvents events;
  events.action = [&played](double at, const std::string& what) {
    played.actions.push_back(std::to_string(at) + " " + what);
  };
  std::string error;
  played.result = LevelRunner(driver).play({world, level, &pace_profile(Pace::Expert), seed}, events, error);
  EXPECT_EQ(error, "");
  played.drags = driver.drags_performed();
  played.pick_and_places = driver.pick_and_places_performed();
  return played;
}

TEST(PlayWithoutDragging, TheBotWinsALevelOfEachWorldWithClicksAloneAsItDoesWithDrags) {
  struct Case {
    int world, level;
  };
  for (const Case c : {Case{1, 12}, Case{2, 12}, Case{3, 12}}) {
    const std::string which = "world " + std::to_string(c.world) + " level " + std::to_string(c.level);
    const Played dragged = play(c.world, c.level, false, 5);
    const Played clicked = play(c.world, c.level, true, 5);
    EXPECT_GT(dragged.drags, 0) << which;
    EXPECT_EQ(clicked.drags, 0) << which;
    EXPECT_GT(clicked.pick_and_places, 0) << which;
    EXPECT_TRUE(clicked.result.won) << which;
    EXPECT_EQ(clicked.actions, dragged.actions) << which;
    EXPECT_EQ(clicked.result.earned, dragged.result.earned) << which;
    EXPECT_EQ(clicked.result.served, dragged.result.served) << which;
    EXPECT_EQ(clicked.result.game_seconds, dragged.result.game_seconds) << which;
  }
}

}  // namespace
}  // namespace game::sim::testing
