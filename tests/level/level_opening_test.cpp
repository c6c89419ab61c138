// The level opening as every world has it: input frozen for the target dialog, then given back.
#include <gtest/gtest.h>

#include "platform/box_area.h"
#include "scenes/scene_list.h"
#include "sim/driver.h"

namespace game::testing {
namespace {

struct LockedStation {
  int world;
  const char* object;
};

// The opening freezes every touch area and afterwards switches on the ones it froze; a
// station that locks itself when the scene starts stays locked past that.
TEST(LevelOpening, AStationItsLevelKeepsLockedStaysUntouchableAfterTheOpening) {
  for (const LockedStation s : {LockedStation{1, "salad1"}, LockedStation{2, "sausage_source"},
                                LockedStation{2, "donut_source"}}) {
    SCOPED_TRACE(s.object);
    sim::Driver driver;
    ASSERT_TRUE(start_level(driver.runtime(), s.world, 2));
    driver.advance(3);
    const auto* area = driver.find(s.object)->GetComponent<engine::BoxArea>();
    EXPECT_FALSE(area->enabled);
  }
}

}  // namespace
}  // namespace game::testing
