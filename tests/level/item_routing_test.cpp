/*
 * Checks that a released item reaches the routing function of the current world, and that
 * start_level refuses worlds and levels out of range. The tables and current_table count worlds
 * from 0, while start_level and the log line count from 1.
 */
#include "level/item_routing.h"

#include <algorithm>

#include "level/level_fixture.h"
#include "platform/log.h"

namespace game::testing {
namespace {

// At file scope because a table entry is a plain function pointer and cannot carry state.
int routed = 0;
void count_route(RestaurantManager& /*manager*/, engine::GameObject& /*item*/) { ++routed; }

bool logged(const std::string& line) {
  const auto lines = engine::recent_log_lines();
  return std::any_of(lines.begin(), lines.end(), [&](const std::string& l) { return l.find(line) != std::string::npos; });
}

TEST_F(LevelSceneTest, ReleasedItemsGoThroughTheTableOfTheWorldBeingPlayed) {
  open_level({});
  StandInDish& d = dish("T1_A1", 10, 5);
  const ItemRoutingTable world1 = routing_table_for(0);
  set_routing_table_for_tests(0, &count_route);
  routed = 0;
  driver.drag(&d.gameObject(), &figure(0).gameObject());
  EXPECT_EQ(routed, 1);
  GameManager_old::Instance().current_table = 1;
  // Cleared so that an older line cannot satisfy the check below.
  engine::clear_recent_log_lines();
  rm().ReceiveItem(d.gameObject());
  EXPECT_EQ(routed, 1);
  EXPECT_TRUE(logged("no kitchen for world 2"));
  // The table and current_table outlive this test, so both are put back for the ones that follow.
  set_routing_table_for_tests(0, world1);
  GameManager_old::Instance().current_table = 0;
}

TEST(RoutingTables, OnlyWorldOneHasAKitchen) {
  EXPECT_EQ(routing_table_for(0), &route_world1);
  EXPECT_EQ(routing_table_for(1), nullptr);
  EXPECT_EQ(routing_table_for(2), nullptr);
  EXPECT_EQ(routing_table_for(3), nullptr);
}

TEST(StartLevel, RefusesWorldsAndLevelsThatDoNotExist) {
  sim::Driver driver;
  // Level 41 is just past the last one, 40, which must still open.
  for (const auto& [world, level] : {std::pair{0, 1}, std::pair{4, 1}, std::pair{1, 0}, std::pair{1, 41}})
    EXPECT_FALSE(start_level(driver.runtime(), world, level)) << world << " " << level;
  EXPECT_TRUE(start_level(driver.runtime(), 1, 40));
}

}  // namespace
}  // namespace game::testing
