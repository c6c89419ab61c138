#include "level/tutorial.h"

#include <gtest/gtest.h>

#include "customers/customer_positions.h"
#include "kitchen/stove.h"
#include "level/level_fixture.h"
#include "level/tutorial_anchor.h"
#include "platform/animator.h"
#include "platform/image.h"
#include "platform/pointer_dispatcher.h"
#include "platform/text.h"
#include "sim/driver.h"
#include "state/preferences.h"

namespace game::testing {
namespace {

// A director with fourteen anchors along a line, x = index.
class TutorialTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // The scene is only described here; load_scene below runs the function, so the tutorial has
    // its hand, text box and anchors before a test uses it.
    driver.runtime().registry().add("TutorialTest", [](engine::Scene& scene) {
      auto& tutorial = scene.CreateObject("tutorial").AddComponent<Tutorial>();
      auto& hand = scene.CreateObject("hand");
      hand.AddComponent<engine::Animator>().enabled = false;
      tutorial.pointer = &hand;
      auto& box = scene.CreateObject("text_box");
      tutorial.textTutObj = &box;
      tutorial.textShow = &scene.CreateObject("text", &box).AddComponent<engine::Text>();
      for (int i = 0; i < 14; ++i) {
        auto& anchor = scene.CreateObject("anchor_" + std::to_string(i));
        // With x equal to the index, a hand at x = 1.5 is halfway between anchors 1 and 2.
        anchor.transform().setPosition({static_cast<float>(i), 1, 0});
        tutorial.tutorialItems.emplace_back(&anchor);
      }
    });
    driver.load_scene("TutorialTest");
  }
  Tutorial& tutorial() { return *Tutorial::instance; }
  engine::Vec3 hand_at() { return tutorial().pointer->transform().position(); }
  sim::Driver driver;
};

TEST_F(TutorialTest, TheKebabLessonAdvancesOneStepPerCallAndThenStops) {
  struct Step {
    const char* hint;
    float hand_x;
    // Counters expected after the call. A step's counter goes to 1 when its hint is shown and to 2
    // when the next call moves on, which is why tap reads 1, 2, 2, 2.
    int tap, drag, serve;
  };
  for (const Step& want : {Step{"tap", 0, 1, 0, 0}, Step{"drag", 1, 2, 1, 0}, Step{"drag", 2, 2, 2, 1},
                           Step{"drag", 2, 2, 2, 1}}) {
    tutorial().PlayTutOfIds("T1_A1");
    EXPECT_EQ(tutorial().current_hint(), want.hint);
    EXPECT_FLOAT_EQ(hand_at().x, want.hand_x);
    EXPECT_EQ(Preferences::tut_kababTap, want.tap);
    EXPECT_EQ(Preferences::tut_kababDrag, want.drag);
    EXPECT_EQ(Preferences::tut_orderServe, want.serve);
  }
}

TEST_F(TutorialTest, TheDragHintMovesFromAnchorToAnchorInOneSecondAndStartsOver) {
  // Marks the tap step as shown, so the next call goes straight to the first drag.
  Preferences::tut_kababTap = 1;
  tutorial().PlayTutOfIds("T1_A1");  // anchors 1 -> 2
  EXPECT_FALSE(tutorial().pointer->GetComponent<engine::Animator>()->enabled);
  driver.advance(0.5);
  EXPECT_NEAR(hand_at().x, 1.5f, 0.03f);
  // 1.25 s in all: one full run of a second and a quarter of the next, so the hand is back at 1.25
  // instead of beyond 2.
  driver.advance(0.75);
  EXPECT_NEAR(hand_at().x, 1.25f, 0.03f);
  tutorial().OffTutorial();
  EXPECT_FALSE(tutorial().pointer->activeSelf());
  EXPECT_EQ(tutorial().current_hint(), "");
  // The hand must not move on once the hint is off, so the position read before still holds.
  driver.advance(0.5);
  EXPECT_NEAR(hand_at().x, 1.25f, 0.03f);
}

TEST_F(TutorialTest, TheHandFollowsWhatItsAnchorStandsForAndHidesWhileThereIsNone) {
  engine::GameObject& dish = driver.scene().CreateObject("dish");
  dish.transform().setPosition({5, -2, 0});
  bool there = true;
  tutorial().tutorialItems[2]->AddComponent<TutorialAnchor>().target = [&]() { return there ? &dish : nullptr; };
  Preferences::tut_kababTap = 1;
  tutorial().PlayTutOfIds("T1_A1");  // drag from anchor 1 to what anchor 2 stands for
  driver.advance(0.5);
  EXPECT_NEAR(hand_at().x, 3.0f, 0.05f);  // half way from x = 1 to the dish at x = 5
  EXPECT_NEAR(hand_at().y, -0.5f, 0.05f);
  dish.transform().setPosition({9, 1, 0});
  driver.advance(0.25);
  EXPECT_NEAR(hand_at().x, 7.0f, 0.05f);  // three quarters of the way to where it is now

  there = false;
  driver.step(1);
  EXPECT_FALSE(tutorial().pointer->activeSelf());
  EXPECT_EQ(tutorial().current_hint(), "drag") << "the hint waits for the dish to come back";
  there = true;
  driver.step(1);
  EXPECT_TRUE(tutorial().pointer->activeSelf());
}

TEST_F(TutorialTest, ATextHintFadesInOverFourSecondsThenHidesAndIsShownOncePerInstall) {
  tutorial().PlayTutOfIds("T1_C1");
  engine::Text& text = *tutorial().textShow;
  EXPECT_EQ(text.text, "Darg COLD DRINK to Customer");
  // This hint uses anchor 4.
  EXPECT_FLOAT_EQ(tutorial().textTutObj->transform().position().x, 4);
  // Half of the four seconds gives half the opacity. The 2.1 s below go just past the end, where
  // the box hides.
  driver.advance(2.0);
  EXPECT_NEAR(text.color.a, 0.5f, 0.03f);
  EXPECT_TRUE(tutorial().textTutObj->activeSelf());
  driver.advance(2.1);
  EXPECT_FALSE(tutorial().textTutObj->activeSelf());
  tutorial().PlayTutOfIds("T1_C1");
  EXPECT_FALSE(tutorial().textTutObj->activeSelf());
  EXPECT_EQ(Preferences::tut_coffee, 1);
}

TEST_F(TutorialTest, UnknownIdsAndFinishedLessonsDoNothing) {
  // The values of a completed pizza lesson. The test after this one reaches the same 4 and 3 by
  // playing it through.
  Preferences::T2_tutround_pizza_tap = 4;
  Preferences::T2_tut_cheese_drag = 3;
  Preferences::T2_tut_round_pizza_drag_stove = 2;
  Preferences::T2_tut_round_pizza_drag_customer = 1;
  for (const char* id : {"T3_A1", "", "T2_A1"}) {
    tutorial().PlayTutOfIds(id);
    EXPECT_EQ(tutorial().current_hint(), "") << id;
  }
  EXPECT_EQ(Preferences::T2_tutround_pizza_tap, 4);
}

TEST_F(TutorialTest, ThePizzaLessonNeedsEachEarlierStep) {
  // Each call also raises the counters of the steps already passed: after four calls the tap
  // stands at 4 and the cheese, which joined at the second, at 3.
  tutorial().PlayTutOfIds("T2_A1");
  tutorial().PlayTutOfIds("T2_A1");
  EXPECT_EQ(Preferences::T2_tut_cheese_drag, 1);
  tutorial().PlayTutOfIds("T2_A1");
  EXPECT_EQ(Preferences::T2_tut_round_pizza_drag_stove, 1);
  EXPECT_FLOAT_EQ(hand_at().x, 2);
  tutorial().PlayTutOfIds("T2_A1");
  EXPECT_EQ(Preferences::T2_tut_round_pizza_drag_customer, 1);
  EXPECT_EQ(Preferences::T2_tutround_pizza_tap, 4);
  EXPECT_EQ(Preferences::T2_tut_cheese_drag, 3);
}

// World 1, level 1, fresh install: the customer's arrival shows the tap hint; the kitchen's
// steps advance the lesson; the dish reaching the customer ends it.
TEST_F(LevelSceneTest, TheFirstLessonEndsWhenTheDishReachesTheCustomer) {
  // The long customer_time keeps the customer seated while the lesson is stepped through by hand.
  open_level({.level = 1, .orders = {{"T1_A1"}}, .customer_time = 900});
  driver.advance(2.05);
  ASSERT_TRUE(wait_until_seated(figure(0)));
  Tutorial& tutorial = *Tutorial::instance;
  EXPECT_EQ(tutorial.current_hint(), "tap");
  tutorial.OffTutorial();              // the kebab is tapped
  tutorial.PlayTutOfIds("T1_A1");      // it has cooked: stove to plate
  EXPECT_EQ(tutorial.current_hint(), "drag");
  tutorial.OffTutorial();
  tutorial.PlayTutOfIds("T1_A1");      // it lies on the plate: plate to customer
  EXPECT_EQ(Preferences::tut_orderServe, 1);
  // Serving closes the lesson without a call to OffTutorial here: the counter goes from 1 to 2 and
  // the hand disappears.
  serve(dish("T1_A1", 10, 5), figure(0));
  EXPECT_EQ(tutorial.current_hint(), "");
  EXPECT_EQ(Preferences::tut_orderServe, 2);
  EXPECT_FALSE(tutorial.pointer->activeSelf());
}

// World 1, level 1, fresh install, played: the hand points at the kebab on the stove it cooks
// on, at the plate that takes it and at the customer who ordered it, wherever that one sat.
TEST_F(LevelSceneTest, TheKebabLessonsHandPointsAtTheKebabItsPlateAndItsCustomer) {
  open_level({.level = 1, .orders = {{"T1_A1"}}, .customer_time = 900});
  customers().customer_positions[0]->is_free = false;  // the customer sits further along
  Tutorial& tutorial = *Tutorial::instance;
  const auto hand = [&] { return tutorial.pointer->transform().position(); };
  const auto at = [](engine::GameObject* o) { return o->transform().position(); };
  Customer* customer = nullptr;
  for (double t = 0; t < 20 && !customer; t += sim::Driver::kFrame) {
    driver.step(1);
    for (const auto& c : customers().customer_list)
      if (c->waiting()) customer = c.get();
  }
  ASSERT_NE(customer, nullptr);
  ASSERT_EQ(tutorial.current_hint(), "tap");
  engine::GameObject* source = driver.find("kebab_source");
  EXPECT_FLOAT_EQ(hand().x, at(source).x);

  driver.tap(source);
  EXPECT_EQ(tutorial.current_hint(), "");
  for (double t = 0; t < 12 && tutorial.current_hint().empty(); t += sim::Driver::kFrame) driver.step(1);
  ASSERT_EQ(tutorial.current_hint(), "drag");
  engine::GameObject* kebab = driver.find("kebab_stove_0")->GetComponent<Stove>()->ItemOnStove.get();
  ASSERT_NE(kebab, nullptr);
  EXPECT_NEAR(hand().x, at(kebab).x, 0.05f);
  engine::GameObject* plate = driver.find("kebab_plate_0");
  driver.advance(0.5);
  EXPECT_NEAR(hand().x, (at(kebab).x + at(plate).x) / 2, 0.05f);
  EXPECT_NEAR(hand().y, (at(kebab).y + at(plate).y) / 2, 0.05f);

  driver.drag(kebab, plate);
  ASSERT_EQ(Preferences::tut_orderServe, 1) << "the kebab lies on the plate: plate to customer";
  driver.advance(0.5);
  // On its way from the plate to the customer, wherever that one sat.
  const engine::Vec3 from = at(plate), to = at(&customer->gameObject());
  const float t = (hand().y - from.y) / (to.y - from.y);
  EXPECT_GT(t, 0.3f);
  EXPECT_LT(t, 0.9f);
  EXPECT_NEAR(hand().x, from.x + t * (to.x - from.x), 0.05f);

  customer->go_out();  // out of patience: nobody to point at
  driver.step(1);
  EXPECT_FALSE(tutorial.pointer->activeSelf());
}

// A text hint near the window's edge is moved in: the bin stands at the right edge and the
// top bar across the top.
TEST_F(LevelSceneTest, ATextHintStaysInsideTheWindowAndBelowTheTopBar) {
  open_level({.level = 2});
  Tutorial& tutorial = *Tutorial::instance;
  for (const int anchor : {13, 4, 0}) {
    tutorial.TextHintAt(anchor, "Drag Burnt Item to Dustbin");
    driver.step(1);
    engine::Vec2 min, max, bar_min, bar_max;
    ASSERT_TRUE(engine::PointerDispatcher::screen_rect_of(*tutorial.textTutObj, min, max));
    ASSERT_TRUE(engine::PointerDispatcher::screen_rect_of(*driver.find("top_bar"), bar_min, bar_max));
    EXPECT_GE(min.x, 0) << anchor;
    EXPECT_LE(max.x, 1280) << anchor;
    EXPECT_GE(min.y, bar_max.y) << anchor;
    EXPECT_LE(max.y, 720) << anchor;
  }
}

}  // namespace
}  // namespace game::testing
