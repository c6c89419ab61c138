#include "frontend/text_measurer.h"

#include <gtest/gtest.h>

#include "frontend/offscreen_target.h"
#include "frontend/scene_renderer.h"
#include "frontend_test_support.h"
#include "platform/canvas.h"
#include "platform/text.h"

namespace frontend {
namespace {

using testing::add_camera;
using testing::runtime_with;

class TextMeasurerTest : public testing::SdlTest {
 protected:
  // One white text on a screen canvas over black, at (x, y) canvas pixels.
  static std::unique_ptr<engine::Runtime> scene_with(std::string value, engine::Vec2 box, bool wrap = true,
                                                     engine::TextAlign align = engine::TextAlign::Center) {
    return runtime_with([=](engine::Scene& scene) {
      add_camera(scene);
      auto& canvas = scene.CreateObject("Canvas");
      canvas.AddComponent<engine::Canvas>();
      auto& object = scene.CreateObject("text", &canvas);
      object.transform().setLocalPosition({-100, 50, 0});
      auto& text = object.AddComponent<engine::Text>();
      text.text = value;
      text.size = box;
      text.fontSize = 30;
      text.wrap = wrap;
      text.alignment = align;
      text.color = engine::Color::white();
    });
  }
  static engine::Text& text_of(engine::Runtime& runtime) {
    return *runtime.scene()->Find("text")->GetComponent<engine::Text>();
  }
  // The smallest rectangle holding every lit pixel of the drawn frame.
  SDL_Rect lit_pixels(engine::Runtime& runtime) {
    SceneRenderer renderer(target_.renderer());
    renderer.draw(runtime.scene());
    SDL_RenderPresent(target_.renderer());
    int x0 = 1280, y0 = 720, x1 = -1, y1 = -1;
    for (int y = 0; y < 720; ++y)
      for (int x = 0; x < 1280; ++x)
        if (target_.pixel(x, y).r > 60) {
          x0 = std::min(x0, x), y0 = std::min(y0, y), x1 = std::max(x1, x), y1 = std::max(y1, y);
        }
    return {x0, y0, x1 - x0 + 1, y1 - y0 + 1};
  }
  static bool holds(const SDL_FRect& outer, const SDL_Rect& inner) {
    return inner.x >= outer.x - 1 && inner.y >= outer.y - 1 && inner.x + inner.w <= outer.x + outer.w + 1 &&
           inner.y + inner.h <= outer.y + outer.h + 1;
  }

  OffscreenTarget target_;
};

TEST_F(TextMeasurerTest, WhatTheWindowDrawsLiesInsideTheMeasuredExtent) {
  for (const auto align : {engine::TextAlign::Left, engine::TextAlign::Center, engine::TextAlign::Right}) {
    auto runtime = scene_with("Kebab & BBQ", {400, 60}, true, align);
    TextMeasurer measurer;
    const auto extent = measurer.measure(text_of(*runtime));
    ASSERT_TRUE(extent);
    const SDL_Rect lit = lit_pixels(*runtime);
    EXPECT_TRUE(holds(extent->text, lit)) << "lit " << lit.x << "," << lit.y << " " << lit.w << "x" << lit.h;
    EXPECT_GT(static_cast<float>(lit.w), extent->text.w - 12) << "the extent is the text's, not its box's";
    EXPECT_TRUE(holds(extent->box, lit));
    EXPECT_FLOAT_EQ(extent->box.x, 640 - 100 - 200);
  }
}

TEST_F(TextMeasurerTest, TextThatDoesNotFitItsBoxIsMeasuredWhole) {
  // One line that is too long: the window shows only its end, the measure gives all of it.
  auto line = scene_with("A title far too long for its little box", {200, 40}, false);
  TextMeasurer measurer;
  const auto cut = measurer.measure(text_of(*line));
  ASSERT_TRUE(cut);
  EXPECT_GT(cut->text.w, cut->box.w + 100);
  EXPECT_LE(static_cast<float>(lit_pixels(*line).w), cut->box.w + 1);

  // Wrapped lines below the bottom of their box.
  auto lines = scene_with("Every coin, gem, level and star will be deleted", {200, 40});
  const auto tall = measurer.measure(text_of(*lines));
  ASSERT_TRUE(tall);
  EXPECT_LE(tall->text.w, tall->box.w);
  EXPECT_GT(tall->text.h, tall->box.h * 2);
}

TEST_F(TextMeasurerTest, ALargerTextScaleMeasuresLargerLettersInTheSameBox) {
  auto runtime = scene_with("SETTINGS", {600, 80});
  TextMeasurer normal, large(TT_FONT_PATH, 1.5f);
  const auto a = normal.measure(text_of(*runtime)), b = large.measure(text_of(*runtime));
  ASSERT_TRUE(a && b);
  EXPECT_NEAR(b->text.w / a->text.w, 1.5f, 0.1f);
  EXPECT_FLOAT_EQ(b->box.w, a->box.w);
  EXPECT_FLOAT_EQ(large.text_scale(), 1.5f);
}

// Large text: a text grows with the text size as far as its box lets it, never below its own
// size; a label in a box of one line stays one line, a paragraph takes more lines, and so does
// a line whose box has the height of two; the window draws it so.
TEST_F(TextMeasurerTest, ALargerTextSizeGrowsEachTextAsFarAsItsBoxAllows) {
  struct Case {
    const char* name;
    const char* value;
    engine::Vec2 box;
    float low, high;  // the growth of its width at 150 %
  };
  const Case cases[] = {
      {"room to spare", "SETTINGS", {600, 80}, 1.4f, 1.6f},
      {"a tight label", "SETTINGS", {200, 50}, 1.05f, 1.35f},
      {"no room at all", "A title far too long for its little box", {200, 40}, 0.99f, 1.01f},
  };
  TextMeasurer normal, large(TT_FONT_PATH, 1.5f);
  for (const Case& c : cases) {
    auto runtime = scene_with(c.value, c.box, true);
    const auto a = normal.measure(text_of(*runtime)), b = large.measure(text_of(*runtime));
    ASSERT_TRUE(a && b) << c.name;
    const float growth = b->text.w / a->text.w;
    EXPECT_GE(growth, c.low) << c.name;
    EXPECT_LE(growth, c.high) << c.name;
    EXPECT_NEAR(b->text.h / a->text.h, growth, 0.15f) << c.name << ": still one line";
    if (c.low > 1) {
      EXPECT_LE(b->text.w, b->box.w + 0.5f) << c.name;
      EXPECT_LE(b->text.h, b->box.h + 0.5f) << c.name;
    }
    runtime->access.text_scale = 1.5f;  // the window draws at the saved text size
    EXPECT_TRUE(holds(b->text, lit_pixels(*runtime))) << c.name;
  }

  auto paragraph = scene_with("Every coin, gem, level, star and upgrade will be deleted.", {400, 200});
  const auto a = normal.measure(text_of(*paragraph)), b = large.measure(text_of(*paragraph));
  ASSERT_TRUE(a && b);
  EXPECT_GT(b->text.h, a->text.h * 1.6f) << "more lines, each taller";
  EXPECT_LE(b->text.h, b->box.h + 0.5f);

  auto room_for_two = scene_with("Serve 100 customers", {320, 110});
  const auto one = normal.measure(text_of(*room_for_two)), two = large.measure(text_of(*room_for_two));
  ASSERT_TRUE(one && two);
  EXPECT_FLOAT_EQ(two->scale, 1.5f);
  EXPECT_GT(two->text.h, one->text.h * 2.5f) << "two lines, each taller";
  EXPECT_LE(two->text.w, two->box.w + 0.5f);
}

// A line that is never wrapped (what is being typed) shows its end when it is longer than its
// box, so only its height keeps it from growing.
TEST_F(TextMeasurerTest, ATypedLineLongerThanItsBoxStillGrowsByItsHeight) {
  TextMeasurer large(TT_FONT_PATH, 1.5f);
  auto tall = scene_with("head.chef.of.the.kitchen@example.com", {200, 60}, false);
  const auto grown = large.measure(text_of(*tall));
  ASSERT_TRUE(grown);
  EXPECT_FLOAT_EQ(grown->scale, 1.5f);
  auto low = scene_with("head.chef.of.the.kitchen@example.com", {200, 36}, false);
  const auto kept = large.measure(text_of(*low));
  ASSERT_TRUE(kept);
  EXPECT_FLOAT_EQ(kept->scale, 1.0f) << "no room above and below";
}

TEST_F(TextMeasurerTest, NothingIsMeasuredForATextThatDrawsNothing) {
  auto runtime = scene_with("", {200, 40});
  TextMeasurer measurer;
  engine::Text& text = text_of(*runtime);
  EXPECT_FALSE(measurer.measure(text));
  text.text = "shown";
  EXPECT_TRUE(measurer.measure(text));
  text.gameObject().SetActive(false);
  EXPECT_FALSE(measurer.measure(text));
}

}  // namespace
}  // namespace frontend
