// The layout check on every screen of the game, with the window's own font: nothing a
// player meets is cut off, covered or out of reach. A failure names the screen, the object,
// both rectangles and the command line that shows the screen.
#include "sim/layout_check.h"

#include <gtest/gtest.h>
#include <fmt/format.h>
#include <fnmatch.h>

#include <cmath>
#include <cstdio>

#include "frontend/text_measurer.h"
#include "frontend_test_support.h"
#include "platform/ad_services.h"
#include "platform/button.h"
#include "platform/canvas.h"
#include "platform/house_ad_overlay.h"
#include "platform/settings.h"
#include "platform/image.h"
#include "platform/panel.h"
#include "platform/rect_mask.h"
#include "platform/text.h"
#include "platform/web_page.h"
#include "sim/driver.h"

namespace frontend {
namespace {

engine::Rect rect_of(const SDL_FRect& r) { return {{r.x, r.y}, {r.x + r.w, r.y + r.h}}; }

// One line a fault, for a failure's message.
std::string listed(const std::vector<game::sim::LayoutFault>& faults) {
  std::string lines;
  for (const auto& fault : faults) lines += fault.describe() + "\n";
  return lines;
}

game::sim::TextMeasure measure_with(TextMeasurer& measurer) {
  return [&measurer](const engine::Text& text) -> std::optional<game::sim::TextExtent> {
    const auto extent = measurer.measure(text);
    if (!extent) return std::nullopt;
    return game::sim::TextExtent{rect_of(extent->box), rect_of(extent->text), extent->scale};
  };
}

// A screen with one of each fault, and what looks like a fault but is not one.
void build_faulty_screen(engine::Scene& scene) {
  testing::add_camera(scene);
  auto& canvas = scene.CreateObject("Canvas");
  canvas.AddComponent<engine::Canvas>();
  const auto image = [&](const char* name, engine::GameObject& parent, engine::Vec3 at, engine::Vec2 size) -> engine::GameObject& {
    auto& o = scene.CreateObject(name, &parent);
    o.transform().setLocalPosition(at);
    auto& picture = o.AddComponent<engine::Image>();
    picture.sprite = "panel";
    picture.size = size;
    return o;
  };
  const auto text = [&](const char* name, engine::GameObject& parent, engine::Vec3 at, engine::Vec2 box, const char* value) {
    auto& o = scene.CreateObject(name, &parent);
    o.transform().setLocalPosition(at);
    auto& t = o.AddComponent<engine::Text>();
    t.text = value;
    t.size = box;
    t.fontSize = 24;
  };
  const auto button = [&](const char* name, engine::GameObject& parent, engine::Vec3 at, engine::Vec2 size) -> engine::GameObject& {
    auto& o = image(name, parent, at, size);
    o.GetComponent<engine::Image>()->raycastTarget = true;
    o.AddComponent<engine::Button>();
    return o;
  };
  image("top_bar", canvas, {0, 320, 0}, {1280, 80}).AddComponent<engine::Panel>().kind = engine::Panel::Kind::Bar;
  text("cramped", canvas, {-400, 150, 0}, {100, 40}, "A title far too long");
  text("on_small_card", image("small_card", canvas, {-100, 150, 0}, {120, 60}), {0, 0, 0}, {300, 40}, "Wider than its card");
  text("at_the_edge", canvas, {600, 0, 0}, {200, 40}, "Half outside");
  image("high_dialog", canvas, {0, 230, 0}, {400, 200}).AddComponent<engine::Panel>();
  image("wide_dialog", canvas, {560, -150, 0}, {300, 150}).AddComponent<engine::Panel>();
  text("under_a_padlock", canvas, {-450, 50, 0}, {200, 40}, "Level 12");
  text("first_line", canvas, {250, 100, 0}, {200, 40}, "Your messages");
  text("second_line", canvas, {250, 85, 0}, {200, 40}, "FEEDBACK");
  image("padlock", canvas, {-450, 50, 0}, {40, 40});
  button("left_button", canvas, {-300, -150, 0}, {120, 60});
  button("right_button", canvas, {-220, -150, 0}, {120, 60});
  // Not faults: a button on a button, a dialog's button over the screen's, a text scrolled
  // half out of its list.
  button("inner_button", button("outer_button", canvas, {-500, -250, 0}, {160, 80}), {10, 0, 0}, {60, 40});
  button("under_cover", canvas, {-150, -300, 0}, {100, 50});
  auto& cover = image("cover_dialog", canvas, {-150, -300, 0}, {300, 100});
  cover.GetComponent<engine::Image>()->raycastTarget = true;
  cover.AddComponent<engine::Panel>();
  button("cover_close", cover, {0, 0, 0}, {60, 40});
  // A fault: a button of the screen drawn over the dialog takes the presses meant for it.
  button("over_cover", canvas, {-60, -300, 0}, {60, 40});
  text("under_a_shade", canvas, {-450, -50, 0}, {200, 40}, "Level 13");
  image("shade", canvas, {-450, -50, 0}, {200, 40}).GetComponent<engine::Image>()->color.a = 0.6f;
  auto& list = image("list", canvas, {300, -300, 0}, {200, 80});
  list.AddComponent<engine::RectMask>();
  text("scrolled", list, {0, 50, 0}, {180, 40}, "Half scrolled");
}

class LayoutCheckTest : public testing::SdlTest {
 protected:
  // A measurer of its own each time: its fonts must close before the session ends.
  static std::vector<game::sim::LayoutFault> faults_of(engine::Scene& scene, const std::string& screen = "test screen",
                                                       const engine::Panel* opened = nullptr) {
    TextMeasurer measurer;
    return game::sim::check_screen(scene, measure_with(measurer), screen, opened);
  }
};

TEST_F(LayoutCheckTest, EachRuleNamesTheObjectWhatItMeetsAndBothRectangles) {
  auto runtime = testing::runtime_with(build_faulty_screen);
  const auto faults = faults_of(*runtime->scene());
  struct Want {
    const char* rule;
    const char* path;
    const char* other;
  };
  const Want wanted[] = {
      {"text does not fit its box", "Canvas/cramped", "Canvas/cramped (its box)"},
      {"text leaves the picture it is written on", "Canvas/small_card/on_small_card", "Canvas/small_card"},
      {"text leaves the window", "Canvas/at_the_edge", "the window"},
      {"text is covered by a picture drawn over it", "Canvas/under_a_padlock", "Canvas/padlock"},
      {"two texts overlap", "Canvas/first_line", "Canvas/second_line"},
      {"dialog overlaps the top bar", "Canvas/high_dialog", "Canvas/top_bar"},
      {"dialog is partly outside the window", "Canvas/wide_dialog", "the window"},
      {"two touchable objects overlap", "Canvas/left_button", "Canvas/right_button"},
      {"a touchable object of the screen lies over a dialog", "Canvas/over_cover", "Canvas/cover_dialog"},
  };
  EXPECT_EQ(faults.size(), std::size(wanted)) << listed(faults);
  for (const Want& want : wanted) {
    const auto it = std::find_if(faults.begin(), faults.end(), [&](const auto& f) { return f.rule == want.rule; });
    ASSERT_NE(it, faults.end()) << want.rule << "\n" << listed(faults);
    EXPECT_EQ(it->path, want.path);
    EXPECT_EQ(it->other_path, want.other);
    EXPECT_EQ(it->screen, "test screen");
    EXPECT_GT(it->rect.max.x, it->rect.min.x);
    EXPECT_NE(it->describe().find(want.path), std::string::npos);
  }
  const auto cramped = std::find_if(faults.begin(), faults.end(), [](const auto& f) { return f.path == "Canvas/cramped"; });
  ASSERT_NE(cramped, faults.end());
  EXPECT_FLOAT_EQ(cramped->other.min.x, 640 - 400 - 50);  // the box, in window pixels
  EXPECT_GT(cramped->rect.max.y - cramped->rect.min.y, 60);  // all its wrapped lines
}

TEST_F(LayoutCheckTest, ADialogThePlayerOpensMustLieOverTheOnesAlreadyOpen) {
  auto runtime = testing::runtime_with([](engine::Scene& scene) {
    testing::add_camera(scene);
    auto& canvas = scene.CreateObject("Canvas");
    canvas.AddComponent<engine::Canvas>();
    for (const char* name : {"shop_dialog", "reward_dialog"}) {
      auto& dialog = scene.CreateObject(name, &canvas);
      dialog.AddComponent<engine::Image>().size = {400, 300};
      dialog.AddComponent<engine::Panel>();
    }
  });
  engine::Scene& scene = *runtime->scene();
  const auto faults = faults_of(scene, "s", engine::Panel::find(scene, "shop_dialog"));
  ASSERT_EQ(faults.size(), 1u);
  EXPECT_EQ(faults[0].rule, "the dialog opened lies under another one");
  EXPECT_EQ(faults[0].other_path, "Canvas/reward_dialog");
  EXPECT_TRUE(faults_of(scene, "s", engine::Panel::find(scene, "reward_dialog")).empty());
}

TEST_F(LayoutCheckTest, ADialogOverABannerIsAFaultUntilTheBannerMakesWay) {
  auto runtime = testing::runtime_with([](engine::Scene& scene) {
    testing::add_camera(scene);
    auto& canvas = scene.CreateObject("Canvas");
    canvas.AddComponent<engine::Canvas>();
    auto& dialog = scene.CreateObject("corner_dialog", &canvas);
    dialog.transform().setLocalPosition({400, -250, 0});
    dialog.AddComponent<engine::Image>().size = {300, 200};
    dialog.AddComponent<engine::Panel>();
  });
  auto banner = runtime->services().ads->mediation()->CreateBanner("banner", engine::BannerSize::Standard,
                                                                    engine::BannerAnchor::BottomRight);
  banner->Load();
  for (int i = 0; i < 120 && !banner->IsLoaded(); ++i) runtime->services().ads->Update(1.0 / 60);
  banner->Show();
  ASSERT_TRUE(banner->banner_visible());
  const auto faults = faults_of(*runtime->scene());
  ASSERT_EQ(faults.size(), 1u);
  EXPECT_EQ(faults[0].rule, "dialog overlaps the banner");
  EXPECT_FLOAT_EQ(faults[0].other.max.x, 1280);

  runtime->Step(1.0 / 60);  // a dialog is open: the banner leaves the screen
  EXPECT_FALSE(banner->banner_visible());
  EXPECT_TRUE(faults_of(*runtime->scene()).empty());
}

// The notice of a page that did not open shows its address whole, over any screen.
TEST_F(LayoutCheckTest, TheNoticeOfAPageThatDidNotOpenShowsALongAddressWhole) {
  game::sim::Driver driver;
  driver.load_scene("LevelMap");
  const std::string address = "https://threetables.example/store/apps/details?id=com.threetables.bakery.rush&hl=en";
  for (const bool on_clipboard : {true, false}) {
    engine::WebPageNotice::Show(driver.scene(), address, on_clipboard);
    driver.step(2);
    const auto faults = faults_of(driver.scene(), "notice", engine::Panel::find(driver.scene(), "web_page_notice"));
    EXPECT_TRUE(faults.empty()) << listed(faults);
  }
}

// The loading screen's fill reads as one centred figure under its bar: the number and the
// per-cent sign are two texts, so the pair is measured.
TEST_F(LayoutCheckTest, TheLoadingPercentageIsCentredUnderItsBar) {
  game::sim::Driver driver;
  driver.load_scene("LoadingScene");
  engine::Text& number = *driver.find("percentageText")->GetComponent<engine::Text>();
  engine::Text& sign = *driver.find("percent_sign")->GetComponent<engine::Text>();
  TextMeasurer measurer;
  for (const auto& [shown, slack] : {std::pair{"45", 4.0f}, std::pair{"5", 14.0f}, std::pair{"100", 14.0f}}) {
    number.text = shown;
    const auto a = measurer.measure(number), b = measurer.measure(sign);
    ASSERT_TRUE(a && b);
    const float centre = (a->text.x + b->text.x + b->text.w) / 2;
    EXPECT_NEAR(centre, 640, slack) << shown;
    EXPECT_GT(b->text.x, a->text.x + a->text.w) << "the sign follows the number";
  }
}

// The full-screen adverts of the maker's games (from the settings) show whole over a screen.
TEST_F(LayoutCheckTest, TheHouseAdvertsOfTheSettingsShowWhole) {
  game::sim::Driver driver;
  driver.load_scene("LevelMap");
  const auto& games = driver.runtime().services().settings->ads().house.games;
  ASSERT_FALSE(games.empty());
  for (const engine::HouseGame& game : games) {
    for (const bool rewarded : {false, true}) {
      engine::HouseAdOverlay& advert = engine::HouseAdOverlay::Build(driver.scene(), game, rewarded, 3, 5);
      driver.step(2);
      const auto faults = faults_of(driver.scene(), game.title);
      EXPECT_TRUE(faults.empty()) << listed(faults);
      driver.scene().Destroy(advert.gameObject());
      driver.step(1);
    }
  }
}

// The text scale is the measure's: larger letters are checked by adding their scale here.
class EveryScreen : public testing::SdlTest, public ::testing::WithParamInterface<float> {};

TEST_P(EveryScreen, HasNothingCutOffCoveredOrOutOfReach) {
  TextMeasurer measurer(TT_FONT_PATH, GetParam());
  const game::sim::LayoutReport report = game::sim::check_every_screen(measure_with(measurer), static_cast<int>(std::lround(GetParam() * 100)));
  EXPECT_GT(report.screens, 100);
  EXPECT_TRUE(report.faults.empty()) << report.faults.size() << " faults on " << report.screens << " screens:\n"
                                     << listed(report.faults);
}

// Large text is real: a text a player reads grows to at least 90 % of the chosen size (135 %
// of its own at 150 %, 112.5 % at 125 %), unless it is listed here with the reason it keeps to
// less; and those are at most a tenth of the texts. Each text is counted once for its object
// and wording, where it grew least.
struct GrowsLess {
  const char* path;  // fnmatch pattern of the object's path
  const char* reason;
};
const std::vector<GrowsLess> kGrowsLess = {};  // none: every screen gives large text its room

const GrowsLess* excused(const game::sim::TextSeen& text) {
  for (const GrowsLess& row : kGrowsLess)
    if (fnmatch(row.path, text.path.c_str(), 0) == 0) return &row;
  return nullptr;
}

class LargeText : public testing::SdlTest, public ::testing::WithParamInterface<float> {};

TEST_P(LargeText, EveryScreenGivesItsTextsTheRoomToGrowToTheChosenSize) {
  const float scale = GetParam();
  TextMeasurer measurer(TT_FONT_PATH, scale);
  const game::sim::LayoutReport report =
      game::sim::check_every_screen(measure_with(measurer), static_cast<int>(std::lround(scale * 100)));
  ASSERT_GT(report.texts.size(), 500u);
  const float bar = 0.9f * scale;
  int reached = 0, full = 0, unchanged = 0, listed = 0;
  std::string short_of;
  for (const game::sim::TextSeen& text : report.texts) {
    if (text.scale >= bar - 0.001f) ++reached;
    if (text.scale >= scale - 0.001f) ++full;
    if (text.scale <= 1.001f) ++unchanged;
    if (text.scale >= bar - 0.001f) continue;
    if (excused(text)) {
      ++listed;
      continue;
    }
    short_of += fmt::format("{:.0f} %: {} \"{}\" on {}\n    look: {}\n", text.scale * 100, text.path, text.text,
                            text.screen, text.look);
  }
  const auto share = [&](int n) { return 100.0 * n / static_cast<double>(report.texts.size()); };
  const std::string figure =
      fmt::format("at {:.0f} %: {} texts; {:.1f} % reach {:.1f} % or more, {:.1f} % the full {:.0f} %, {:.1f} % keep their "
                  "own size, {} listed to grow less",
                  scale * 100, report.texts.size(), share(reached), bar * 100, share(full), scale * 100, share(unchanged), listed);
  std::printf("Large text %s\n", figure.c_str());
  RecordProperty("growth", figure);
  EXPECT_TRUE(short_of.empty()) << "texts short of " << bar * 100 << " % with no reason listed:\n" << short_of;
  EXPECT_GE(share(reached), 90.0) << figure;
}

std::string percent_name(const ::testing::TestParamInfo<float>& scale) {
  return "Percent" + std::to_string(static_cast<int>(scale.param * 100));
}
INSTANTIATE_TEST_SUITE_P(AtTextScale, EveryScreen, ::testing::Values(1.0f, 1.25f, 1.5f), percent_name);
INSTANTIATE_TEST_SUITE_P(AtTextScale, LargeText, ::testing::Values(1.25f, 1.5f), percent_name);

}  // namespace
}  // namespace frontend
