/*
 * Draws small scenes into an offscreen target and checks single pixels of the result. Each test
 * builds a runtime from a lambda that fills the scene, draws it, and then reads points whose
 * colour follows from the geometry. World positions map to the screen at 72 pixels per unit from
 * the centre (640, 360) with y pointing up, while canvas positions are offsets in pixels. Drawing
 * has to come before reading, since `pixel` only looks at what the target already holds. The last
 * test checks instead when a frame is drawn at all.
 */
#include "frontend/scene_renderer.h"

#include <gtest/gtest.h>

#include <functional>

#include "frontend/offscreen_target.h"
#include "frontend_test_support.h"
#include "platform/canvas.h"
#include "platform/image.h"
#include "platform/sprite_renderer.h"
#include "platform/text.h"

namespace frontend {
namespace {

using testing::add_camera;
using testing::runtime_with;

// Plain white pictures that fill their box, so the tests see the geometry and the tint.
ArtSources plain_art() {
  auto table = std::make_shared<PictureTable>();
  std::string error;
  // The two pictures are identical on purpose: swapping one for the other changes the name and not
  // the pixels.
  const bool ok = table->add_text(R"({"pictures": {
      "plate": {"fit": "stretch", "layers": [{"shape": "rect", "w": 128, "h": 128}]},
      "panel": {"fit": "stretch", "layers": [{"shape": "rect", "w": 128, "h": 128}]}}})",
                                  "test table", error);
  // `ASSERT_TRUE` cannot be used here, because it returns without a value and this function must
  // return its sources.
  EXPECT_TRUE(ok) << error;
  ArtSources sources;
  sources.table = table;
  return sources;
}

class SceneRendererTest : public testing::SdlTest {
 protected:
  // A new renderer is made on each call, so nothing remembered from an earlier frame can affect
  // the result. The target outlives it, which lets a test go on reading points with `pixel` after
  // the call.
  Rgba draw_and_read(engine::Runtime& runtime, int x, int y) {
    SceneRenderer renderer(target_.renderer(), TT_FONT_PATH, plain_art());
    renderer.draw(runtime.scene());
    SDL_RenderPresent(target_.renderer());
    return target_.pixel(x, y);
  }
  Rgba pixel(int x, int y) const { return target_.pixel(x, y); }
  void draw(engine::Runtime& runtime) { draw_and_read(runtime, 0, 0); }

  OffscreenTarget target_;
};

// The centre of a plate is near white, so a tinted plate shows its tint there.
engine::SpriteRenderer& add_sprite(engine::Scene& scene, const char* name, engine::Vec3 at, engine::Color color,
                                   int order = 0, engine::GameObject* parent = nullptr) {
  // The position is local, so with a parent it is an offset from that parent. At size 2 by 2 the
  // sprite covers 144 by 144 pixels unless the caller changes the returned component before the
  // draw.
  auto& object = scene.CreateObject(name, parent);
  object.transform().setLocalPosition(at);
  auto& sprite = object.AddComponent<engine::SpriteRenderer>();
  sprite.sprite = "plate";
  sprite.size = {2, 2};
  sprite.color = color;
  sprite.sortingOrder = order;
  return sprite;
}

// Makes a canvas of its own for each image. A position of (300, 0) puts the centre at x 940, and
// the 200 by 100 size then spans x 840 to 1040 and y 310 to 410.
engine::Image& add_ui_image(engine::Scene& scene, engine::Vec3 at, engine::Color color) {
  auto& canvas = scene.CreateObject("Canvas");
  canvas.AddComponent<engine::Canvas>();
  auto& object = scene.CreateObject("Image", &canvas);
  object.transform().setLocalPosition(at);
  auto& image = object.AddComponent<engine::Image>();
  image.sprite = "panel";
  image.size = {200, 100};
  image.color = color;
  return image;
}

// The limits leave room for blending and rounding. Red at half opacity over black comes out near
// 128, which is neither red nor background, so that case is checked by range instead.
bool is_red(Rgba p) { return p.r > 200 && p.g < 40 && p.b < 40; }
bool is_green(Rgba p) { return p.g > 200 && p.r < 40 && p.b < 40; }
bool is_blue(Rgba p) { return p.b > 150 && p.r < 40 && p.g < 40; }
bool is_background(Rgba p) { return p.r < 10 && p.g < 10 && p.b < 10; }

TEST_F(SceneRendererTest, SpriteIsDrawnInItsColourThroughTheCameraOverTheBackground) {
  auto runtime = runtime_with([](engine::Scene& scene) {
    add_camera(scene, {0, 0, 0, 1});
    add_sprite(scene, "red", {2, 1, 0}, {1, 0, 0, 1});  // 72 px per unit: centre at (784, 288)
  });
  EXPECT_TRUE(is_red(draw_and_read(*runtime, 784, 288)));
  EXPECT_TRUE(is_background(pixel(640, 360)));
  EXPECT_TRUE(is_background(pixel(784 + 80, 288)));  // beyond its 144-pixel width
}

TEST_F(SceneRendererTest, HorizontalFillShowsOnlyTheFilledPartOverTheWorld) {
  auto runtime = runtime_with([](engine::Scene& scene) {
    add_camera(scene);
    // A world sprite under the whole image: the unfilled half shows it, the filled half hides it.
    add_sprite(scene, "under", {300.0f / 72, 0, 0}, {0, 1, 0, 1}, 100);
    // Half of the 200 pixels are filled, x 840 to 940. The green sprite is centred at 940 too and
    // spans 868 to 1012, so all four probes lie over it. Its sorting order of 100 shows that the
    // order of a world sprite does not lift it above a canvas.
    auto& image = add_ui_image(scene, {300, 0, 0}, {0, 0, 1, 1});  // screen x 840..1040, y 310..410
    image.fillMethod = engine::FillMethod::Horizontal;
    image.fillAmount = 0.5f;
  });
  draw(*runtime);
  EXPECT_TRUE(is_blue(pixel(870, 360)));
  EXPECT_TRUE(is_blue(pixel(930, 330)));
  EXPECT_TRUE(is_green(pixel(960, 360)));
  EXPECT_TRUE(is_green(pixel(985, 360)));
}

// One case: a point that must show the image and a point that must show the background.
struct FillCase {
  engine::FillMethod method;
  float amount;
  int filled_x, filled_y, empty_x, empty_y;
};

TEST_F(SceneRendererTest, FillMethodsCutTheImageFromTheirOrigin) {
  // Image centred on the screen: x 540..740, y 310..410.
  const FillCase cases[] = {
      {engine::FillMethod::Vertical, 0.5f, 640, 400, 640, 320},    // from the bottom up
      {engine::FillMethod::Radial360, 0.25f, 700, 330, 580, 330},  // clockwise from the top
      {engine::FillMethod::Radial360, 0.75f, 580, 390, 580, 330},
      {engine::FillMethod::None, 0.0f, 560, 320, 760, 360},        // no fill method ignores the amount
  };
  // Radial cases by quadrant: 0.25 fills only the upper right, so (700, 330) is blue and (580,
  // 330) is not; 0.75 adds the lower right and lower left, so (580, 390) turns blue while the
  // upper left stays empty.
  for (const FillCase& c : cases) {
    auto runtime = runtime_with([&](engine::Scene& scene) {
      add_camera(scene);
      auto& image = add_ui_image(scene, {0, 0, 0}, {0, 0, 1, 1});
      image.fillMethod = c.method;
      image.fillAmount = c.amount;
    });
    draw(*runtime);
    // The leading `::` is needed, since plain `testing` means `frontend::testing` inside this
    // namespace. The trace tells which case failed.
    SCOPED_TRACE(::testing::Message() << "method " << static_cast<int>(c.method) << " amount " << c.amount);
    EXPECT_TRUE(is_blue(pixel(c.filled_x, c.filled_y)));
    EXPECT_TRUE(is_background(pixel(c.empty_x, c.empty_y)));
  }
}

TEST_F(SceneRendererTest, SortingOrderBeatsHierarchyAndLaterSiblingsDrawOnTop) {
  auto runtime = runtime_with([](engine::Scene& scene) {
    add_camera(scene);
    // Drawn by creation order alone, the green sprite would cover this one; order 5 against 0 must
    // win.
    add_sprite(scene, "high order, made first", {0, 0, 0}, {1, 0, 0, 1}, 5);
    add_sprite(scene, "low order, made later", {0, 0, 0}, {0, 1, 0, 1}, 0);
    auto& parent = scene.CreateObject("parent");
    parent.transform().setLocalPosition({-4, 0, 0});
    // Both children sit on the parent at x 640 - 288 = 352 with equal order, so only their place
    // among the siblings decides.
    add_sprite(scene, "first child", {0, 0, 0}, {0, 1, 0, 1}, 0, &parent);
    add_sprite(scene, "second child", {0, 0, 0}, {1, 0, 0, 1}, 0, &parent);
  });
  EXPECT_TRUE(is_red(draw_and_read(*runtime, 640, 360)));
  EXPECT_TRUE(is_red(pixel(640 - 4 * 72, 360)));
}

TEST_F(SceneRendererTest, InactiveObjectsDisabledComponentsAndEmptyPicturesAreNotDrawn) {
  auto runtime = runtime_with([](engine::Scene& scene) {
    add_camera(scene);
    auto& parent = scene.CreateObject("inactive parent");
    add_sprite(scene, "child of inactive", {-4, 0, 0}, {1, 0, 0, 1}, 0, &parent);
    parent.SetActive(false);
    add_sprite(scene, "disabled", {0, 0, 0}, {1, 0, 0, 1}).enabled = false;
    add_sprite(scene, "no picture", {4, 0, 0}, {1, 0, 0, 1}).sprite.clear();
  });
  draw(*runtime);
  // One probe for each of the three reasons not to draw, at x 352, 640 and 928; the printed x
  // tells which one failed.
  for (int x : {640 - 4 * 72, 640, 640 + 4 * 72}) EXPECT_TRUE(is_background(pixel(x, 360))) << x;
}

TEST_F(SceneRendererTest, ScaleRotationAndOpacityShapeTheQuad) {
  auto runtime = runtime_with([](engine::Scene& scene) {
    add_camera(scene);
    auto& tall = add_sprite(scene, "turned", {0, 0, 0}, {1, 0, 0, 1});
    tall.size = {4, 0.5f};
    tall.transform().setLocalEulerAngles({0, 0, 90});  // now 0.5 wide and 4 tall
    auto& half = add_sprite(scene, "half opaque", {5, 0, 0}, {1, 0, 0, 0.5f});
    half.transform().setLocalScale({0.5f, 0.5f, 1});
  });
  draw(*runtime);
  // Unturned, the sprite would reach only 18 pixels up and 144 sideways. Turned, it reaches 144 up
  // and 18 sideways, so both this probe and the next fail if the rotation is lost.
  EXPECT_TRUE(is_red(pixel(640, 360 - 100)));
  EXPECT_TRUE(is_background(pixel(640 + 60, 360)));
  const Rgba faded = pixel(640 + 5 * 72, 360);
  // Half of 255 is about 128, and the band around it rules out both full red and nothing drawn.
  EXPECT_GT(faded.r, 90);
  EXPECT_LT(faded.r, 170);
  EXPECT_TRUE(is_background(pixel(640 + 5 * 72 + 50, 360)));  // half size: 72 px wide
}


// A frame that would look as the last one drawn is not drawn again; any change of place,
// look or text is.
TEST_F(SceneRendererTest, OnlyAFrameThatLooksDifferentIsDrawnAgain) {
  // Set inside the lambda and used after it. The scene owns both components, so the pointers are
  // good only while `runtime` lives.
  engine::SpriteRenderer* sprite = nullptr;
  engine::Text* label = nullptr;
  auto runtime = runtime_with([&](engine::Scene& scene) {
    add_camera(scene, {0, 0, 0, 1});
    sprite = &add_sprite(scene, "red", {2, 1, 0}, {1, 0, 0, 1});
    auto& canvas = scene.CreateObject("Canvas");
    canvas.AddComponent<engine::Canvas>();
    label = &scene.CreateObject("Label", &canvas).AddComponent<engine::Text>();
    label->text = "10";
  });
  // One renderer serves the whole test, because the comparison is with the last frame that same
  // renderer drew. `draw_and_read` would start afresh each time.
  SceneRenderer renderer(target_.renderer(), TT_FONT_PATH, plain_art());
  ASSERT_TRUE(renderer.draw(runtime->scene(), true)) << "the first frame";
  EXPECT_FALSE(renderer.draw(runtime->scene(), true));
  // The changes add up, each applied on top of the ones before. Hiding the sprite comes last, as a
  // hidden sprite could not show a later move or colour.
  const struct {
    const char* what;
    std::function<void()> change;
  } changes[] = {
      {"a move", [&] { sprite->transform().setLocalPosition({2.5f, 1, 0}); }},
      {"a colour", [&] { sprite->color = {0, 1, 0, 1}; }},
      {"a picture", [&] { sprite->sprite = "panel"; }},
      {"a text", [&] { label->text = "11"; }},
      {"a hidden object", [&] { sprite->gameObject().SetActive(false); }},
  };
  for (const auto& c : changes) {
    c.change();
    EXPECT_TRUE(renderer.draw(runtime->scene(), true)) << c.what;
    // The second call shows that the changed frame has become the one to compare with, so a single
    // change causes a single redraw.
    EXPECT_FALSE(renderer.draw(runtime->scene(), true)) << "after " << c.what;
  }
  EXPECT_TRUE(renderer.draw(runtime->scene())) << "asked to draw, it draws";
}

}  // namespace
}  // namespace frontend
