// Bite marks and dragged fruit on the dessert table, touched through the pointer.
#include <gtest/gtest.h>

#include "platform/audio_source.h"
#include "platform/camera.h"
#include "scenes/dessert_table_scene.h"
#include "sim/driver.h"
#include "support/drag.h"
#include "support/eat_script.h"
#include "support/final_scene.h"

namespace {

using engine::Vec2;
using engine::Vec3;
using game::FinalScene;

// Each test gets its own driver with the dessert table loaded, and names its touch points in world
// units that screen_of() turns into pixels.
class DessertTable : public ::testing::Test {
 protected:
  void SetUp() override { driver.load_scene(game::kDessertTableScene); }

  Vec2 screen_of(Vec3 world) {
    const Vec3 s = driver.scene().mainCamera()->WorldToScreenPoint(world);
    return {s.x, s.y};
  }
  // Counts only active copies: the "(Clone)" suffix leaves out the original mark object that the
  // copies are made from.
  int marks() {
    int count = 0;
    for (const auto& o : driver.scene().objects())
      if (o->name == std::string(FinalScene::kMaskName) + "(Clone)" && o->activeInHierarchy()) ++count;
    return count;
  }
  int bites_heard() { return driver.find(FinalScene::kSoundName)->GetComponent<engine::AudioSource>()->play_count(); }

  game::sim::Driver driver;
};

TEST_F(DessertTable, EachTouchInsideTheRectangleLeavesOneMoreMarkWhereItTouched) {
  // The third point repeats the first, so a touch on a spot already bitten must add a mark and a
  // sound too.
  const Vec3 touches[] = {{0, -1}, {-2, -0.3f}, {0, -1}};
  for (std::size_t i = 0; i < std::size(touches); ++i) {
    driver.tap_at(screen_of(touches[i]));
    EXPECT_EQ(marks(), static_cast<int>(i) + 1);
    EXPECT_EQ(bites_heard(), static_cast<int>(i) + 1);
  }
  driver.step(60);
  EXPECT_EQ(marks(), 3) << "marks stay";
  // The last touch was at (0, -1), and screenPoint holds it in world units despite its name.
  const Vec3 at = driver.find_object<game::EatScript>()->screenPoint;
  EXPECT_NEAR(at.x, 0, 0.02);
  EXPECT_NEAR(at.y, -1, 0.02);
  // A touch on the cake above the rectangle (its icing) takes no bite.
  driver.tap_at(screen_of({0, 0.2f}));
  EXPECT_EQ(marks(), 3);
  EXPECT_EQ(bites_heard(), 3);
}

TEST_F(DessertTable, APointOnTheRectanglesEdgeIsOutside) {
  FinalScene bite(&driver.scene());
  struct Case {
    float x, y;
    bool marks;
  };
  // The limits themselves are refused: 2.4 to either side, 0 at the top and -1.91 at the bottom,
  // while 2.39 and -0.01 are accepted. Two of the eight rows are inside, hence the two marks
  // counted below.
  const Case cases[] = {
      {2.4f, -1, false}, {-2.4f, -1, false}, {0, 0, false},       {0, -1.91f, false},
      {2.39f, -0.01f, true}, {-2.39f, -1.9f, true}, {3, -1, false}, {0, 1, false},
  };
  for (const Case& c : cases) EXPECT_EQ(bite.AddMask(c.x, c.y), c.marks) << c.x << ", " << c.y;
  driver.step(1);
  EXPECT_EQ(marks(), 2);
}

TEST_F(DessertTable, TheCursorHidesWhileTheCakeIsPressedAndComesBackAfter) {
  auto* cake = driver.find_object<game::EatScript>();
  int downs = 0, ups = 0;
  cake->ActionDownEvent.Add([&] { ++downs; });
  // Only this subscription's handle is kept, because only this one is removed later. The second
  // tap then raises downs to 2 and leaves ups at 1.
  const auto up = cake->ActionUpEvent.Add([&] { ++ups; });
  const Vec2 at = screen_of({1, -1});
  // Press and release are posted apart, with one step after each, so the state in between can be
  // checked.
  driver.scene().pointer().post(engine::PointerAction::Down, at);
  driver.step(1);
  EXPECT_FALSE(driver.runtime().cursor_visible);
  EXPECT_EQ(downs, 1);
  driver.scene().pointer().post(engine::PointerAction::Up, at);
  driver.step(1);
  EXPECT_TRUE(driver.runtime().cursor_visible);
  EXPECT_EQ(ups, 1);
  cake->ActionUpEvent.Remove(up);
  driver.tap_at(at);
  EXPECT_EQ(downs, 2);
  EXPECT_EQ(ups, 1) << "an unsubscribed callback is not called";
}

TEST_F(DessertTable, FruitFollowsTheFingerAtTheDistanceItWasPickedUp) {
  engine::GameObject* cherry = driver.find("cherry");
  auto* drag = cherry->GetComponent<game::Drag>();
  int moves = 0;
  drag->ActionMoveEvent.Add([&] { ++moves; });
  const Vec3 start = cherry->transform().position();
  // The grip is 0.3 right of and 0.2 above the centre, and the fruit must keep that distance.
  // Dropped at (1, -1), its centre ends at (0.7, -1.2).
  const Vec2 grip = screen_of(start + Vec3{0.3f, 0.2f, 0});  // off its centre
  const Vec2 drop = screen_of({1, -1});
  for (const auto& step : game::sim::Driver::drag_gesture(grip, drop)) driver.perform(step);
  const Vec3 end = cherry->transform().position();
  EXPECT_NEAR(end.x, 1 - 0.3f, 0.02);
  EXPECT_NEAR(end.y, -1 - 0.2f, 0.02);
  EXPECT_GE(moves, 8);
  EXPECT_TRUE(driver.runtime().cursor_visible);
  EXPECT_EQ(marks(), 0) << "the fruit lies over the cake and took the touch";
}

TEST(BiteMarks, ASceneWithoutTheMarkOrTheSoundTakesNoBite) {
  game::sim::Driver driver;
  // The scene has the mark object but nothing under the sound's name. The point (0, -1) gives a
  // bite on the real table, so the refusal here comes from the missing sound. The object count
  // stays 2, which shows that no copy was made.
  driver.runtime().registry().add("bare", [](engine::Scene& s) {
    s.CreateObject("Main Camera").AddComponent<engine::Camera>();
    s.CreateObject(FinalScene::kMaskName);
  });
  driver.load_scene("bare");
  FinalScene bite(&driver.scene());
  EXPECT_FALSE(bite.AddMask(0, -1));
  driver.step(1);
  EXPECT_EQ(driver.scene().object_count(), 2u);
}

}  // namespace
