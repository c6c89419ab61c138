// Frames of the world-2 kitchen as a player sees them, rendered through the real view.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <memory>
#include <string>

#include "frontend/offscreen_target.h"
#include "frontend/scene_renderer.h"
#include "frontend_test_support.h"
#include "kitchen_world2/t2_pizza_plate.h"
#include "kitchen_world2/t2_stove_pizza.h"
#include "platform/camera.h"
#include "platform/image.h"
#include "platform/pointer_dispatcher.h"
#include "scenes/scene_list.h"
#include "sim/driver.h"
#include "sim/save_progress.h"

namespace frontend {
namespace {

// Plays a world-2 level through the simulation driver and draws its scene into an offscreen
// target, whose pixels the tests then read. Pixel reads show the last render call, not the present
// state of the scene, so a test has to render after each change it wants to see.
class PizzaFrameTest : public testing::SdlTest {
 protected:
  void SetUp() override {
    SdlTest::SetUp();
    target_ = std::make_unique<OffscreenTarget>();
    // The scene renderer draws through the target's SDL renderer, so the target is made first and,
    // in TearDown, released last, before the base class shuts down.
    renderer_ = std::make_unique<SceneRenderer>(target_->renderer());
  }
  void TearDown() override {
    renderer_.reset();
    target_.reset();
    SdlTest::TearDown();
  }
  void start(int level) {
    // These preferences and the progress are written before the level starts, so that the kitchen
    // is built with them in place.
    for (const char* key : {"t2_round_pizza_update", "t2_rect_pizza_update", "t2_furncae_update",
                            "t2_donut_fryer_update", "t2_barrels_update", "t2_soop_space_update"})
      driver_.prefs().SetInt(key, 1);
    game::sim::set_up_progress_for(driver_.prefs(), 2, level);
    ASSERT_TRUE(game::start_level(driver_.runtime(), 2, level));
    driver_.advance(3);  // past the target dialog
  }
  void render(const std::string& moment) {
    renderer_->draw(&driver_.scene());
    SDL_RenderPresent(target_->renderer());
    // Frames are written as PNG files only when TT_FRAME_DIR is set, under the test's name and the
    // moment, for example ending in "_topped.png". The pixel checks do not depend on these files.
    if (const char* dir = std::getenv("TT_FRAME_DIR")) {
      std::string error;
      const std::string test = ::testing::UnitTest::GetInstance()->current_test_info()->name();
      target_->save_png(std::string(dir) + "/" + test + "_" + moment + ".png", error);
    }
  }
  engine::GameObject& object(const char* name) {
    engine::GameObject* o = driver_.find(name);
    EXPECT_NE(o, nullptr) << name;
    return *o;
  }
  SDL_Point screen_of(engine::Vec3 world) {
    const engine::Vec3 s = driver_.scene().mainCamera()->WorldToScreenPoint(world);
    return {static_cast<int>(std::lround(s.x)), static_cast<int>(std::lround(s.y))};
  }
  // Returns the last pizza in the driver's order that is not a base source, or null when there is
  // none.
  game::T2PizzaPlate* newest_pizza() {
    game::T2PizzaPlate* found = nullptr;
    for (game::T2PizzaPlate* p : driver_.find_objects<game::T2PizzaPlate>())
      if (!p->is_base_source()) found = p;
    return found;
  }
  // Pixels of a colour family in a box around a world point.
  template <class Pred>
  int count_around(engine::Vec3 world, int half, Pred pred) {
    // The box has 2 * half + 1 pixels on a side, so half = 30 looks at 61 x 61 = 3721 pixels and
    // half = 20 at 41 x 41 = 1681.
    const SDL_Point c = screen_of(world);
    int n = 0;
    for (int dy = -half; dy <= half; ++dy)
      for (int dx = -half; dx <= half; ++dx) n += pred(target_->pixel(c.x + dx, c.y + dy)) ? 1 : 0;
    return n;
  }

  game::sim::Driver driver_;
  std::unique_ptr<OffscreenTarget> target_;
  std::unique_ptr<SceneRenderer> renderer_;
};

// Melted cheese: a bright yellow.
bool is_cheese(Rgba p) { return p.r > 220 && p.g > 170 && p.b < 140; }
// Baked cheese: the same, browned.
bool is_baked_cheese(Rgba p) { return p.r > 200 && p.g > 110 && p.g < 175 && p.b < 90; }

TEST_F(PizzaFrameTest, ACheesedPizzaShowsOnItsPlaceAndBrownsInTheOven) {
  start(8);
  driver_.tap(&object("round_pizza_source"));
  game::T2PizzaPlate* pizza = newest_pizza();
  ASSERT_NE(pizza, nullptr);
  // The place's own position is used, so the same box is counted before and after the toppings are
  // added.
  const engine::Vec3 place = object("round_place_0").transform().position();
  render("empty_base");
  EXPECT_LT(count_around(place, 30, is_cheese), 50) << "a bare base";
  driver_.drag(&object("cheese_source"), &pizza->gameObject());
  driver_.drag(&object("ketchup_source"), &pizza->gameObject());
  ASSERT_TRUE(pizza->cheese_placed && pizza->ketchup_placed);
  render("topped");
  EXPECT_GT(count_around(place, 30, is_cheese), 800) << "the cheese must show on the pizza";
  driver_.drag(&pizza->gameObject(), &object("pizza_oven_1"));
  auto* oven = object("pizza_oven_1").GetComponent<game::T2StovePizza>();
  ASSERT_EQ(pizza->stovetype.get(), oven);
  render("baking");
  // Waits 0.3 beyond the oven's cooking time, so the check does not fall on the very moment the
  // pizza turns baked.
  driver_.advance(oven->cooking_time + 0.3);
  ASSERT_TRUE(pizza->is_baked);
  render("baked");
  // The pizza has left its place, so the colours are now counted around its current position.
  const engine::Vec3 in_oven = pizza->gameObject().transform().position();
  EXPECT_GT(count_around(in_oven, 20, is_baked_cheese), 200) << "a baked pizza shows browned cheese in its oven";
  // The two colour ranges meet: a pixel with green from 171 to 174 can count as both melted and
  // baked, so a small number is allowed here.
  EXPECT_LT(count_around(in_oven, 20, is_cheese), 100);
}

// A held topping is drawn over the stations it passes and over the pizza it is dropped on.
TEST_F(PizzaFrameTest, AHeldToppingIsDrawnAboveTheKitchen) {
  start(12);
  driver_.tap(&object("round_pizza_source"));
  game::T2PizzaPlate* pizza = newest_pizza();
  ASSERT_NE(pizza, nullptr);
  driver_.drag(&object("cheese_source"), &pizza->gameObject());
  engine::GameObject& olives = object("olives_source");
  const engine::Vec2 from = driver_.screen_point_of(olives);
  const engine::Vec2 to = driver_.drop_point_of(object("pizza_oven_0"));
  // The press, move and release are posted one by one, with steps between them, so that a frame
  // can be drawn while the topping is still held.
  driver_.scene().pointer().post(engine::PointerAction::Down, from);
  driver_.step(1);
  driver_.scene().pointer().post(engine::PointerAction::Move, to);
  driver_.step(2);
  render("held_over_oven");
  const Rgba held = target_->pixel(static_cast<int>(to.x), static_cast<int>(to.y));
  // Nothing but this image changes between the two frames, and no step is run, so a different
  // colour at the drop point can only come from the olives.
  olives.GetComponent<engine::Image>()->enabled = false;
  render("without_it");
  // Switched on again before the release, so that finding it disabled afterwards is the result of
  // the drop and not of this test.
  olives.GetComponent<engine::Image>()->enabled = true;
  const Rgba bare = target_->pixel(static_cast<int>(to.x), static_cast<int>(to.y));
  EXPECT_FALSE(held.r == bare.r && held.g == bare.g && held.b == bare.b) << "the held olives are hidden by the oven";
  driver_.scene().pointer().post(engine::PointerAction::Up, to);
  driver_.step(1);
  EXPECT_FALSE(olives.GetComponent<engine::Image>()->enabled);
  driver_.advance(1);
  render("after");
}

}  // namespace
}  // namespace frontend
