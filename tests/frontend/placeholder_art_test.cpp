#include "frontend/placeholder_art.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "frontend/offscreen_target.h"
#include "frontend_test_support.h"
#include "platform/log.h"

namespace frontend {
namespace {

struct Coverage {
  int opaque = 0;
  double brightness = 0;  // mean of r+g+b over opaque pixels
};

// Pixels with alpha below 128 are left out, so the background does not affect the mean. Brightness
// runs from 0 to 765: pixels of (255, 0, 0) and (100, 100, 100) give (255 + 300) / 2 = 277.5. A
// surface with no opaque pixel gives 0 instead of a division by zero.
Coverage coverage_of(SDL_Surface& surface) {
  SurfacePainter reader(surface);
  Coverage c;
  double sum = 0;
  for (int y = 0; y < reader.height(); ++y) {
    for (int x = 0; x < reader.width(); ++x) {
      const Rgba p = reader.pixel(x, y);
      if (p.a < 128) continue;
      ++c.opaque;
      sum += p.r + p.g + p.b;
    }
  }
  c.brightness = c.opaque ? sum / c.opaque : 0;
  return c;
}

using PlaceholderArtTest = testing::SdlTest;

TEST_F(PlaceholderArtTest, EveryRuleDrawsAVisibleTexture) {
  OffscreenTarget target;
  PlaceholderArt art(target.renderer());
  for (const ArtRule& rule : PlaceholderArt::rules()) {
    SCOPED_TRACE(std::string(rule.pattern));
    // The addresses are compared, so the pattern, used as an id, has to lead back to this very
    // rule. An earlier rule whose pattern is contained in this one would be found first.
    EXPECT_EQ(PlaceholderArt::match(rule.pattern), &rule) << "shadowed by an earlier rule";
    SurfacePtr surface = PlaceholderArt::paint(rule.pattern);
    ASSERT_TRUE(surface);
    EXPECT_GT(coverage_of(*surface).opaque, 400);
    EXPECT_NE(art.texture(rule.pattern), nullptr);
  }
  EXPECT_EQ(art.texture("plate"), art.texture("plate"));  // painted once, then cached
}

TEST_F(PlaceholderArtTest, IdsOfTheGameFindTheirKindByOrderedSubstringRules) {
  // Several ids contain more than one likely word, so the order of the rules decides:
  // "cake_icecream_1" has to be ice cream although "cake_honey" is a pancake.
  const std::pair<const char*, ArtShape> cases[] = {
      {"kebab1_0", ArtShape::Kebab},  {"kebab2_1", ArtShape::Bbq},       {"sause1", ArtShape::Sauce},
      {"sausage_2", ArtShape::Sausage}, {"egg_plate", ArtShape::Plate},  {"pie_plate", ArtShape::Plate},
      {"Start_Btn", ArtShape::Button}, {"clock_icon", ArtShape::Clock},  {"T3_Shake_2", ArtShape::Drink},
      {"cake_icecream_1", ArtShape::IceCream}, {"cake_honey", ArtShape::Pancake}, {"pie_mango", ArtShape::Bread},
      {"angry_patience", ArtShape::Bar}, {"Customer_04", ArtShape::Customer}, {"dustbin_open", ArtShape::Bin},
  };
  for (const auto& [id, shape] : cases) {
    const ArtRule* rule = PlaceholderArt::match(id);
    ASSERT_NE(rule, nullptr) << id;
    EXPECT_EQ(rule->shape, shape) << id;
  }
}

TEST_F(PlaceholderArtTest, RawCookedAndBurntKebabsGetDarker) {
  // The painted surface is a temporary that lives until the end of the statement, long enough for
  // its pixels to be read.
  const double raw = coverage_of(*PlaceholderArt::paint("kebab1_raw")).brightness;
  const double cooked = coverage_of(*PlaceholderArt::paint("kebab1_0")).brightness;
  const double burnt = coverage_of(*PlaceholderArt::paint("kebab1_burn")).brightness;
  EXPECT_GT(raw, cooked);
  EXPECT_GT(cooked, burnt);
}

TEST_F(PlaceholderArtTest, AnUnknownIdIsAMagentaBoxLoggedOnce) {
  OffscreenTarget target;
  PlaceholderArt art(target.renderer());
  EXPECT_EQ(PlaceholderArt::match("zzq_unheard_of"), nullptr);
  SurfacePtr surface = PlaceholderArt::paint("zzq_unheard_of");
  SurfacePainter reader(*surface);
  const Rgba centre = reader.pixel(64, 64);
  EXPECT_EQ(centre.r, 255);
  EXPECT_EQ(centre.g, 0);
  EXPECT_EQ(centre.b, 255);

  // Cleared after the direct calls to match and paint, so only lines logged by the two texture
  // calls are counted.
  engine::clear_recent_log_lines();
  EXPECT_NE(art.texture("zzq_unheard_of"), nullptr);
  EXPECT_NE(art.texture("zzq_unheard_of"), nullptr);
  const auto lines = engine::recent_log_lines();
  EXPECT_EQ(std::count_if(lines.begin(), lines.end(),
                          [](const std::string& l) { return l.find("zzq_unheard_of") != std::string::npos; }),
            1);
}

}  // namespace
}  // namespace frontend
