/*
 * Checks how a released kitchen item finds its way through a table of rows, and which world and
 * level numbers may be started. Each row pairs two conditions with a list of actions; the stub
 * actions append their names to the shared calls list, so a test can compare which ran and in what
 * order. That list outlives a single test, so it is cleared before each run that is compared.
 */
#include <algorithm>
#include <array>
#include <string>
#include <vector>

#include "level/level_fixture.h"
#include "level/route_row.h"
#include "platform/log.h"
#include "platform/runtime.h"
#include "scenes/scene_list.h"

namespace game::testing {
namespace {

std::vector<std::string> calls;

bool any(engine::GameObject& /*item*/) { return true; }
bool never(engine::GameObject& /*item*/) { return false; }
bool always(RestaurantManager& /*m*/, engine::GameObject& /*item*/) { return true; }
void first(RestaurantManager& /*m*/, engine::GameObject& /*item*/) { calls.push_back("first"); }
void second(RestaurantManager& /*m*/, engine::GameObject& /*item*/) { calls.push_back("second"); }
void other(RestaurantManager& /*m*/, engine::GameObject& /*item*/) { calls.push_back("other"); }
// Records its name before the item goes, then destroys it through the item's own scene.
void destroy(RestaurantManager& /*m*/, engine::GameObject& item) {
  calls.push_back("destroy");
  item.scene().Destroy(item);
}

// Matches on part of a line, so the caller need not know the rest of the logged text.
bool logged(const std::string& line) {
  const auto lines = engine::recent_log_lines();
  return std::any_of(lines.begin(), lines.end(), [&](const std::string& l) { return l.find(line) != std::string::npos; });
}

TEST_F(LevelSceneTest, ReleasedItemsGoThroughTheRoutingTableTheKitchenGaveTheDriver) {
  open_level({});
  StandInDish& d = dish("T1_A1", 10, 5);
  // Kept so the kitchen's own rows can be put back once the test has swapped in others.
  const RouteTable kitchen = rm().routing_rows;
  ASSERT_FALSE(kitchen.empty());
  // The first row refuses the item, so its action must not run; the second accepts it, which
  // leaves "first" as the only call.
  static constexpr std::array<RouteRow, 2> counting{{{&never, &always, {&other}}, {&any, &always, {&first}}}};
  rm().routing_rows = counting;
  calls.clear();
  driver.drag(&d.gameObject(), &figure(0).gameObject());
  EXPECT_EQ(calls, std::vector<std::string>{"first"});

  // With an empty table no action runs, so calls keeps its one entry from the drag. The log is
  // cleared first so that an earlier line cannot satisfy the check.
  rm().routing_rows = {};
  engine::clear_recent_log_lines();
  rm().ReceiveItem(d.gameObject());
  EXPECT_EQ(calls.size(), 1u);
  EXPECT_TRUE(logged("no kitchen routing"));
  rm().routing_rows = kitchen;
}

TEST_F(LevelSceneTest, ARowHandsItsItemToEachActionInTurnUntilOneDestroysIt) {
  open_level({});
  StandInDish& d = dish("T1_A1", 10, 5);
  static constexpr std::array<RouteRow, 1> both{{{&any, &always, {&first, &second}}}};
  // The destroying action stands first, so the second must be skipped, yet the item still counts
  // as routed.
  static constexpr std::array<RouteRow, 1> destroyed_first{{{&any, &always, {&destroy, &second}}}};
  calls.clear();
  EXPECT_TRUE(route_item(both, rm(), d.gameObject()));
  EXPECT_EQ(calls, (std::vector<std::string>{"first", "second"}));
  calls.clear();
  EXPECT_TRUE(route_item(destroyed_first, rm(), d.gameObject()));
  EXPECT_EQ(calls, std::vector<std::string>{"destroy"});
}

TEST(StartLevel, RefusesWorldsAndLevelsThatDoNotExist) {
  sim::Driver driver;
  // Levels 0 and 41 lie just outside the range of 1 to 40; level 40 must still start.
  for (const auto& [world, level] : {std::pair{0, 1}, std::pair{4, 1}, std::pair{1, 0}, std::pair{1, 41}})
    EXPECT_FALSE(start_level(driver.runtime(), world, level)) << world << " " << level;
  EXPECT_EQ(start_level_problem(driver.runtime(), 1, 41), "world 1 has no level 41 (levels are 1 to 40)");
  EXPECT_TRUE(start_level(driver.runtime(), 1, 40));
}

// A world whose level scene is not there would open an empty room, decide it at once and
// bank a win: it is refused before anything is loaded or saved.
TEST(StartLevel, AWorldWithoutItsKitchenIsRefusedAndNothingIsSaved) {
  engine::Runtime runtime(engine::Services::for_tests());
  runtime.registry().add("UpgradeScene", [](engine::Scene&) {});
  EXPECT_EQ(start_level_problem(runtime, 1, 1), "world 1 has no kitchen yet; it cannot be played");
  EXPECT_FALSE(start_level(runtime, 1, 1));
  // Gives a wrongly requested load the frame it would need to show up as a scene.
  runtime.Step(1.0 / 60);
  EXPECT_EQ(runtime.scene(), nullptr);
  EXPECT_FALSE(runtime.services().prefs->HasKey("Level_Locking"));
  EXPECT_FALSE(runtime.services().prefs->HasKey("Level_Rating1"));
}

}  // namespace
}  // namespace game::testing
