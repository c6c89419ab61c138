// Frames of the world-1 kitchen as a player sees them, rendered through the real view.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <memory>
#include <cstring>
#include <string>

#include "customers/customer.h"
#include "frontend/offscreen_target.h"
#include "frontend/placeholder_art.h"
#include "frontend/scene_renderer.h"
#include "frontend_test_support.h"
#include "kitchen/cooking_item.h"
#include "kitchen_world1/plate_kabab.h"
#include "kitchen_world1/stove1.h"
#include "platform/camera.h"
#include "platform/sprite_renderer.h"
#include "scenes/scene_list.h"
#include "sim/driver.h"

namespace frontend {
namespace {

// Each test plays the game through driver_, then judges the picture by reading pixels back from
// target_. The driver is built with the fixture, before SetUp, while the target and renderer are
// made only once SdlTest::SetUp has run.
class KitchenFrameTest : public testing::SdlTest {
 protected:
  void SetUp() override {
    SdlTest::SetUp();
    target_ = std::make_unique<OffscreenTarget>();
    renderer_ = std::make_unique<SceneRenderer>(target_->renderer());
  }
  void TearDown() override {
    // The renderer draws through the target's SDL renderer, so it goes first, and both go before
    // SdlTest::TearDown. Left to the fixture's destructor, they would outlive that call.
    renderer_.reset();
    target_.reset();
    SdlTest::TearDown();
  }
  void start(int level) {
    driver_.prefs().SetInt("Level_Locking", level);
    // ASSERT_TRUE returns from the enclosing function, so start() has to be void; on failure the
    // advance below is skipped.
    ASSERT_TRUE(game::start_level(driver_.runtime(), 1, level));
    driver_.advance(3);  // past the target dialog
  }
  // Draws the scene as it stands, without advancing the game, so two calls in a row show the same
  // moment. With TT_FRAME_DIR set, the frame is also saved under the test's name, so a later
  // render in the same test reuses that file name.
  void render() {
    renderer_->draw(&driver_.scene());
    SDL_RenderPresent(target_->renderer());
    if (const char* dir = std::getenv("TT_FRAME_DIR")) {
      std::string error;
      target_->save_png(std::string(dir) + "/" + ::testing::UnitTest::GetInstance()->current_test_info()->name() + ".png", error);
    }
  }
  engine::GameObject& object(const char* name) {
    engine::GameObject* o = driver_.find(name);
    EXPECT_NE(o, nullptr) << name;
    return *o;
  }
  // Where a world point lands on the 1280x720 picture.
  SDL_Point screen_of(engine::Vec3 world) {
    // Rounds to the nearest pixel: 412.6 becomes 413, where a bare cast would give 412.
    const engine::Vec3 s = driver_.scene().mainCamera()->WorldToScreenPoint(world);
    return {static_cast<int>(std::lround(s.x)), static_cast<int>(std::lround(s.y))};
  }
  // Needs a started level. One tap on the source puts a kebab on the stove, and the wait is that
  // stove's own cooking time plus 0.2 s of slack. Returns null when the stove holds nothing, so
  // callers check the result before using it.
  game::CookingItem* cook_one_kebab() {
    driver_.tap(&object("kebab_source"));
    auto* stove = object("kebab_stove_0").GetComponent<game::Stove1>();
    driver_.advance(stove->cooking_time + 0.2);
    game::CookingItem* kebab = stove->ItemOnStove ? stove->ItemOnStove->GetComponent<game::CookingItem>() : nullptr;
    EXPECT_TRUE(kebab && kebab->isCooked);
    return kebab;
  }

  game::sim::Driver driver_;
  std::unique_ptr<OffscreenTarget> target_;
  std::unique_ptr<SceneRenderer> renderer_;
};

// Grilled meat: a warm brown, darker than the plate and the floor.
bool is_meat(Rgba p) { return p.r >= 70 && p.r <= 200 && p.g < p.r * 0.8 && p.b < p.g + 10; }

TEST_F(KitchenFrameTest, AKebabDraggedOntoAPlateIsDrawnOnThePlate) {
  start(2);
  game::CookingItem* kebab = cook_one_kebab();
  ASSERT_NE(kebab, nullptr);
  engine::GameObject& plate = object("kebab_plate_0");
  const SDL_Point centre = screen_of(plate.transform().position());
  // Counts meat-coloured pixels in a box 61 wide and 17 high, 1037 in all, from the last rendered
  // frame. A brown of (150, 100, 60) counts, since 100 is below 150 * 0.8 = 120; a grey of (200,
  // 200, 200) does not, since 200 is not below 160.
  const auto meat_around_centre = [&] {
    int meat = 0;
    for (int dy = -8; dy <= 8; ++dy)
      for (int dx = -30; dx <= 30; ++dx) meat += is_meat(target_->pixel(centre.x + dx, centre.y + dy)) ? 1 : 0;
    return meat;
  };
  // The kebab is still on the stove here. This baseline shows that the plate's own colours do not
  // pass for meat, without which the count after the drag would prove nothing.
  render();
  EXPECT_LT(meat_around_centre(), 10) << "an empty plate";
  driver_.drag(&kebab->gameObject(), &plate);
  // The game must agree that the kebab was placed before the picture is judged, so a failure below
  // points at the drawing and not at the drag.
  ASSERT_TRUE(plate.GetComponent<game::PlateKabab>()->kabab_placed);
  render();
  EXPECT_GT(meat_around_centre(), 120) << "the kebab must show on its plate";
}

// Just after a tap the countdown fill is a thin slice; it must stay inside its timer.
TEST_F(KitchenFrameTest, TheStoveCountdownStaysInsideItsTimer) {
  start(2);
  driver_.tap(&object("kebab_source"));
  // Twenty frames are about a third of a second, so the countdown has only just begun.
  driver_.step(20);
  engine::GameObject& timer = object("kebab_stove_0_timer");
  ASSERT_TRUE(timer.activeSelf());
  const SDL_Point at = screen_of(timer.transform().position());
  render();
  std::vector<Rgba> with_timer;
  // Samples one column, 3 px right of the timer's centre, from row 70 down to 25 px above that
  // centre. With the centre at y 300 that is rows 70 to 275.
  for (int y = 70; y < at.y - 24; ++y) with_timer.push_back(target_->pixel(at.x + 3, y));
  // No step lies between the two renders, so the timer is the only thing that changes. A sample
  // that differs is therefore a pixel the timer drew above itself.
  timer.SetActive(false);
  render();
  for (int y = 70; y < at.y - 24; ++y) {
    const Rgba p = target_->pixel(at.x + 3, y), q = with_timer[static_cast<std::size_t>(y - 70)];
    ASSERT_TRUE(p.r == q.r && p.g == q.g && p.b == q.b) << "the timer draws at y " << y << ", " << at.y - y << " px above it";
  }
}

TEST_F(KitchenFrameTest, TheRawKebabSourceLiesClearOfTheLeftWall) {
  start(2);
  engine::GameObject& source = object("kebab_source");
  auto* sprite = source.GetComponent<engine::SpriteRenderer>();
  // Only the drawing is switched off, so the row can be scanned without the source's picture on it
  // while its transform and size still give its place.
  sprite->enabled = false;
  render();
  const SDL_Point at = screen_of(source.transform().position());
  // The wall's inner edge on the source's row: the first pixel that differs from the wall.
  const Rgba wall = target_->pixel(2, at.y);
  // Walks right from the window's edge until the three channel differences add up to more than 30,
  // giving up at 200. Differences of 8, 6 and 10 make 24 and still count as wall; 10, 10 and 12
  // make 32 and end it.
  int edge = 0;
  while (edge < 200) {
    const Rgba p = target_->pixel(edge, at.y);
    if (std::abs(p.r - wall.r) + std::abs(p.g - wall.g) + std::abs(p.b - wall.b) > 30) break;
    ++edge;
  }
  // orthographicSize is half the view's height in world units: a size of 5 shows 10 units on 720
  // px, so 72 px a unit. A sprite 2 units wide then starts 72 px left of its centre.
  const float pixels_per_unit = 720.0f / (2 * driver_.scene().mainCamera()->orthographicSize);
  const float left = static_cast<float>(at.x) - sprite->size.x / 2 * pixels_per_unit;
  // Shows that a wall was really found. With an edge near 0 the next check would pass for almost
  // any position.
  EXPECT_GT(edge, 4);
  EXPECT_GE(left, static_cast<float>(edge)) << "the source starts over the wall";
}

// Whenever a walking figure passes a seated one, the seated customer's face stays in front.
TEST_F(KitchenFrameTest, AFigureWalkingPastASeatedCustomerPassesBehindIt) {
  start(33);
  int overlaps = 0;
  // At most 3600 frames, a minute of play. The count of three is tested between frames, so one
  // frame with several pairs may exceed it.
  for (int frame = 0; frame < 60 * 60 && overlaps < 3; ++frame) {
    driver_.step();
    for (game::Customer* seated : driver_.find_objects<game::Customer>()) {
      if (!seated->waiting()) continue;
      for (game::Customer* walker : driver_.find_objects<game::Customer>()) {
        if (walker == seated || !walker->is_sent || walker->waiting()) continue;
        const engine::Vec3 a = seated->transform().position(), b = walker->transform().position();
        // Only the horizontal distance matters: within 0.2 units the walker is close enough to
        // reach the seated face.
        if (std::abs(a.x - b.x) > 0.2f) continue;
        ++overlaps;
        // The face sits in the upper half of the figure.
        const SDL_Point face = screen_of({a.x, a.y + 0.3f, 0});
        render();
        const Rgba together = target_->pixel(face.x, face.y);
        walker->gameObject().SetActive(false);
        render();
        // The walker returns before the next step, so the game itself never runs without it. The
        // target still holds the frame drawn while it was hidden.
        walker->gameObject().SetActive(true);
        const Rgba alone = target_->pixel(face.x, face.y);
        EXPECT_TRUE(together.r == alone.r && together.g == alone.g && together.b == alone.b)
            << walker->gameObject().name << " covers " << seated->gameObject().name;
      }
    }
  }
  // Without a single overlap the loop would have compared nothing, and the test would pass empty.
  EXPECT_GT(overlaps, 0) << "no figure passed a seated one in a minute of level 33";
}

// A picture id never shows as text: ids that one drawing serves look alike, whatever their names.
TEST(PlaceholderArtLabels, IdsOfOneDrawingPaintTheSamePixels) {
  const std::pair<const char*, const char*> pairs[] = {
      {"salad1_bowl_0", "salad1_bowl_1"}, {"stove", "kebab_stove"}, {"card_kebab_stove_0", "card_bbq_stove_1"}};
  for (const auto& [a, b] : pairs) {
    SurfacePtr first = PlaceholderArt::paint(a), second = PlaceholderArt::paint(b);
    ASSERT_TRUE(first && second);
    // Compares the whole buffers byte for byte, so an id written anywhere on either picture would
    // show as a difference.
    EXPECT_EQ(std::memcmp(first->pixels, second->pixels, static_cast<std::size_t>(first->pitch * first->h)), 0) << a << " / " << b;
  }
}

}  // namespace
}  // namespace frontend
