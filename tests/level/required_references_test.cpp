// A level scene checks what it must be wired with once, when it is built: a kitchen builder that
// forgets a wire fails there, naming the scene, the object and what is missing.
#include <gtest/gtest.h>

#include <stdexcept>

#include "level/restaurant_manager.h"
#include "platform/required_references.h"
#include "scenes/level_scene.h"
#include "scenes/world_scenes.h"
#include "sim/driver.h"
#include "worlds/world_facts.h"

namespace game::testing {
namespace {

void no_kitchen(engine::Scene& /*scene*/, LevelSceneParts& /*parts*/) {}

TEST(RequiredReferences, ALevelSceneWithoutItsKitchenFailsNamingWhatIsMissing) {
  sim::Driver driver;
  const KitchenBuilder& world1 = world_scenes(0)->kitchen;
  const KitchenBuilder forgetful{world1.build_room, world1.add_customer, &no_kitchen};
  driver.runtime().registry().add("ForgetfulKitchen", [&forgetful](engine::Scene& scene) {
    build_level_scene(scene, *world_facts(0), forgetful);
  });
  try {
    driver.runtime().load_now("ForgetfulKitchen");
    FAIL() << "the scene was built without its kitchen";
  } catch (const std::logic_error& e) {
    const std::string what = e.what();
    EXPECT_NE(what.find("scene \"ForgetfulKitchen\""), std::string::npos) << what;
    EXPECT_NE(what.find("RestaurantManager on \"RestaurantManager\" has no item_manager"), std::string::npos) << what;
    EXPECT_NE(what.find("has no bin"), std::string::npos) << what;
    EXPECT_EQ(what.find("ui_manager"), std::string::npos) << "the level scene wires the HUD itself: " << what;
  }
}

TEST(RequiredReferences, EveryWorldsLevelSceneIsBuiltWithEverythingItNeeds) {
  sim::Driver driver;
  for (const WorldFacts* world : all_worlds()) {
    SCOPED_TRACE(world->level_scene);
    driver.runtime().load_now(world->level_scene);
    EXPECT_EQ(engine::missing_references(driver.scene()), std::vector<std::string>{});
  }
}

}  // namespace
}  // namespace game::testing
