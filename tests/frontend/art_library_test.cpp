/*
 * Checks how pictures are painted from the picture table, packed on atlas pages and painted again
 * at the sizes the view asks for. Most tests go through an ArtLibrary on an offscreen renderer and
 * pass the frame number by hand, because the library decides by frames when a size deserves its
 * own painting and when old pages can go. The rim test uses the composer alone, and the last test
 * reads a whole contact sheet back from its PNG. Several tests need the emoji font to be
 * installed.
 */
#include "frontend/art_library.h"

#include <SDL_image.h>
#include <gtest/gtest.h>

#include <chrono>
#include <thread>

#include <algorithm>
#include <cstring>
#include <filesystem>
#include <string>
#include <vector>

#include "economy/dish_pictures.h"
#include "economy/order_catalogue_data.h"
#include "frontend/contact_sheet.h"
#include "frontend/offscreen_target.h"
#include "frontend_test_support.h"
#include "platform/log.h"
#include "platform/resources.h"

namespace frontend {
namespace {

using ArtLibraryTest = testing::SdlTest;

// A failed load is recorded here but null is still returned, because gtest's fatal assertions
// cannot be used in a function that returns a value. Callers have to assert the result before they
// use it.
std::shared_ptr<const PictureTable> table_or_fail() {
  std::string error;
  auto table = game_picture_table(&error);
  EXPECT_TRUE(table) << error;
  return table;
}

TEST_F(ArtLibraryTest, EveryGlyphOfTheGameTableIsDrawnByTheEmojiFont) {
  const auto table = table_or_fail();
  ASSERT_TRUE(table);
  FontPtr font(TTF_OpenFont(TT_EMOJI_FONT_PATH, PictureComposer::kEmojiPointSize));
  ASSERT_TRUE(font) << "install fonts-noto-color-emoji: " << TTF_GetError();
  PictureComposer composer(*table, font.get());
  // The ids are gathered into one string so that a single run names every picture with a missing
  // glyph. An id appears once for each layer that lacks its glyph.
  std::string missing;
  for (const auto& [id, entry] : table->entries())
    for (const PictureLayer& layer : entry.layers)
      if (layer.kind == LayerKind::Glyph && !composer.provides(layer.glyph)) missing += " " + id;
  EXPECT_EQ(missing, "");
}

TEST_F(ArtLibraryTest, WithoutTheFontEveryPictureIsItsSimpleShapeAfterOneLogLine) {
  OffscreenTarget target;
  // Lines logged by earlier tests would otherwise be counted below.
  engine::clear_recent_log_lines();
  ArtSources sources;
  // A path that does not exist forces the fallback even on a machine that has the font.
  sources.emoji_font_path = "/nonexistent/NotoColorEmoji.ttf";
  ArtLibrary art(target.renderer(), sources);
  EXPECT_FALSE(art.uses_emoji());
  for (const char* id : {"kebab1_cooked_0", "plate", "customer_2_angry", "lock"}) {
    const Picture& picture = art.picture(id);
    ASSERT_NE(picture.region.texture, nullptr) << id;
    // The width of the placeholder shapes shows that the fallback was drawn.
    EXPECT_EQ(picture.region.width, PlaceholderArt::kSize) << id;
  }
  EXPECT_TRUE(art.picture("lock").greys_parent);
  const auto lines = engine::recent_log_lines();
  // Four pictures fell back, yet the log must hold one line about the font and not one for each
  // picture.
  EXPECT_EQ(std::count_if(lines.begin(), lines.end(), [](const std::string& l) { return l.find("emoji font") != std::string::npos; }), 1);
}

TEST_F(ArtLibraryTest, APictureAskedForAtOneSizeFrameAfterFrameIsPaintedAtThatSize) {
  OffscreenTarget target;
  ArtLibrary art(target.renderer());
  ASSERT_TRUE(art.uses_emoji());
  const Picture& own = art.picture("plate");
  EXPECT_EQ(own.region.width, 176);
  std::uint64_t frame = 1;
  // Comparing addresses shows that the library hands out the same picture and not a copy of equal
  // size. The last of these requests is the one that leaves a painting with the worker.
  for (; frame <= ArtLibrary::kSteadyFrames; ++frame) EXPECT_EQ(&art.sized("plate", false, 79, 50, frame), &own);
  // Painted on the worker: the picture itself stands in until a frame takes the painting in.
  EXPECT_EQ(art.painting(), 1u);
  const std::uint64_t before = art.generation();
  // Waits at least five seconds in all before giving up. The frame number stays the same, so the
  // wait does not count as more frames, and begin_frame is what takes a finished painting in.
  for (int i = 0; i < 5000 && art.painting() > 0; ++i) {
    std::this_thread::sleep_for(std::chrono::milliseconds(1));
    art.begin_frame(frame);
  }
  ASSERT_EQ(art.painting(), 0u) << "the worker never finished";
  EXPECT_GT(art.generation(), before) << "a frame drawn before must be drawn again";
  const Picture& sized = art.sized("plate", false, 79, 50, ++frame);
  EXPECT_EQ(sized.region.width, 79);
  EXPECT_EQ(sized.region.height, 50);
  // A size that changes every frame (a pop-in) keeps the picture itself.
  for (int w = 10; w < 40; ++w) EXPECT_EQ(&art.sized("order_popup", false, w, w / 2, ++frame), &art.picture("order_popup"));
}

// A button's rim drawn as a rectangle inside another, painted four times as wide as its canvas:
// a frame keeps the rim as thick at the ends as along the top, a stretched picture widens it.
TEST_F(ArtLibraryTest, AFrameKeepsItsRimAsThickOnEverySideWhenPaintedWider) {
  struct Case {
    const char* fit;
    int end_rim;
  };
  for (const Case c : {Case{"frame", 4}, Case{"stretch", 16}}) {
    PictureTable table;
    std::string error;
    // The inner rectangle leaves (40 - 32) / 2 = 4 pixels of black at each end and (20 - 12) / 2 =
    // 4 along the top. At 160 pixels wide a stretched picture grows four times sideways, so its
    // ends become 16, while a frame keeps 4. The height stays 20, so the top rim is 4 in both
    // cases.
    const std::string text = std::string(R"({"pictures": {"b": {"canvas": [40, 20], "fit": ")") + c.fit +
                             R"(", "layers": [{"shape": "rect", "w": 40, "h": 20, "tint": "#000000"},
                                              {"shape": "rect", "w": 32, "h": 12, "tint": "#ffffff"}]}}})";
    ASSERT_TRUE(table.add_text(text, "art.json", error)) << error;
    FontPtr font(TTF_OpenFont(TT_EMOJI_FONT_PATH, PictureComposer::kEmojiPointSize));
    PictureComposer composer(table, font.get());
    const SurfacePtr wide = composer.compose(*table.find("b"), 160, 20);
    ASSERT_TRUE(wide);
    // The picture is only black and white, so the first byte of a four-byte pixel is enough to
    // tell rim from inside.
    const auto dark = [&](int x, int y) {
      const auto* p = static_cast<const std::uint8_t*>(wide->pixels) + y * wide->pitch + x * 4;
      return p[0] < 128;
    };
    // Counts dark pixels from the edge up to the first light one, so the rim on the far side is
    // not included.
    const auto run = [](auto&& is_dark, int length) {
      int n = 0;
      while (n < length && is_dark(n)) ++n;
      return n;
    };
    // Row 10 and column 80 run through the middle, so each line crosses only the rim being
    // measured.
    EXPECT_EQ(run([&](int x) { return dark(x, 10); }, 160), c.end_rim) << c.fit << ": the rim at the ends";
    EXPECT_EQ(run([&](int y) { return dark(80, y); }, 20), 4) << c.fit << ": the rim along the top";
  }
}

// A screenshot draws one frame alone: every size is painted when it is first asked for.
TEST_F(ArtLibraryTest, AScreenshotsPicturesArePaintedAtTheirSizeInTheirFirstFrame) {
  OffscreenTarget target;
  ArtSources sources;
  sources.sizes_at_once = true;
  ArtLibrary art(target.renderer(), sources);
  ASSERT_TRUE(art.uses_emoji());
  // This is the first request for the size, in frame 1, where the default settings would still
  // return the picture at its own size.
  const Picture& sized = art.sized("plate", false, 79, 50, 1);
  EXPECT_EQ(sized.region.width, 79);
  EXPECT_EQ(sized.region.height, 50);
  EXPECT_EQ(art.painting(), 0u);
}

TEST_F(ArtLibraryTest, ANewSceneFreesTheAtlasPagesOfWhatItDoesNotShow) {
  OffscreenTarget target;
  ArtLibrary art(target.renderer());
  ASSERT_TRUE(art.uses_emoji());
  // The first scene fills pages with its pictures; the second shows only one of them.
  const auto table = table_or_fail();
  ASSERT_TRUE(table);
  std::vector<std::string> ids;
  for (const auto& [id, entry] : table->entries()) ids.push_back(id);
  std::uint64_t frame = 1;
  art.new_scene(frame);
  for (const std::string& id : ids) art.picture(id);
  const std::size_t full = art.atlas_pages();
  // The limit of two pages further down would prove nothing if the first scene had not filled more
  // than two.
  ASSERT_GT(full, 2u);
  art.new_scene(++frame);
  const Picture& kept = art.picture("plate");
  // The texture pointer is copied so that it can be compared after pages have been freed.
  const SDL_Texture* kept_page = kept.region.texture;
  const auto generation = art.generation();
  // Pages go only after the new scene has had some frames to ask for its pictures, so this runs
  // one frame more than kSettleFrames.
  for (std::uint64_t i = 0; i <= ArtLibrary::kSettleFrames; ++i) art.begin_frame(++frame);
  EXPECT_LT(art.atlas_pages(), full);
  EXPECT_LE(art.atlas_pages(), 2u);  // the page of the plate, and at most the newest one
  EXPECT_GT(art.generation(), generation);
  EXPECT_EQ(art.picture("plate").region.texture, kept_page) << "what the scene shows stays where it is";
  // A picture of the old scene asked for again is made again.
  EXPECT_NE(art.picture(ids.back()).region.texture, nullptr);
}

TEST_F(ArtLibraryTest, TheContactSheetShowsEveryPictureAndEveryDishOfTheThreeWorldsDistinctly) {
  const auto table = table_or_fail();
  ASSERT_TRUE(table);
  const auto catalogue = game::OrderCatalogueData::ParseFile(engine::Resources::default_root() / "OrderCatalogue.json");
  ASSERT_TRUE(catalogue.ok()) << catalogue.error;
  std::vector<SheetDish> dishes;
  std::vector<int> level_of;
  for (const int level : {0, 2}) {
    for (auto& dish : game::catalogue_dishes(*catalogue.value, level)) {
      // dishes and level_of grow together, so one index finds a dish and its level in both.
      dishes.push_back({dish.order_id, std::move(dish.pictures)});
      level_of.push_back(level);
    }
  }
  // The three worlds have 10 + 20 + 26 = 56 dishes, and each is drawn at two levels, which makes
  // 112.
  ASSERT_EQ(dishes.size(), 2u * (10 + 20 + 26));
  // The sheet as `threetables --art-sheet` writes it, read back.
  const std::filesystem::path png = std::filesystem::temp_directory_path() / ("sheet-" + std::to_string(getpid()) + ".png");
  std::string error;
  ASSERT_TRUE(write_contact_sheet(png.string(), dishes, error)) << error;
  SurfacePtr loaded(IMG_Load(png.c_str()));
  // Deleted before the load is checked, so an unreadable image leaves no file behind.
  std::filesystem::remove(png);
  ASSERT_TRUE(loaded) << IMG_GetError();
  // RGBA32 fixes the bytes in memory as red, green, blue, alpha on every machine, which
  // cell_pixels relies on.
  SurfacePtr rgba(SDL_ConvertSurfaceFormat(loaded.get(), SDL_PIXELFORMAT_RGBA32, 0));
  ASSERT_TRUE(rgba);
  // The layout is built again from the same dishes. Its cell boxes fit the file only if both sizes
  // agree.
  const ContactSheet sheet(*table, dishes);
  ASSERT_EQ(rgba->w, sheet.width());
  ASSERT_EQ(rgba->h, sheet.height());
  const int n = ContactSheet::kCell;
  const SDL_Surface& sheet_pixels = *rgba;
  const auto cell_pixels = [&](const SheetCell& cell) {
    std::vector<Rgba> out;
    out.reserve(static_cast<std::size_t>(n * n));
    for (int y = 0; y < n; ++y) {
      // A row is pitch bytes long, which may be more than four times the width.
      const auto* row = static_cast<const std::uint8_t*>(sheet_pixels.pixels) + (cell.box.y + y) * sheet_pixels.pitch;
      for (int x = 0; x < n; ++x) {
        const std::uint8_t* p = row + (cell.box.x + x) * 4;
        out.push_back({p[0], p[1], p[2], p[3]});
      }
    }
    return out;
  };
  // Adds up the differences of the three colours and leaves alpha out. A change of 8 in each gives
  // 24 and still counts as equal; 9 in each gives 27 and counts as different.
  const auto differs = [](Rgba a, Rgba b) { return std::abs(a.r - b.r) + std::abs(a.g - b.g) + std::abs(a.b - b.b) > 24; };
  std::vector<std::vector<Rgba>> dish_cells;
  std::string empty;
  for (const SheetCell& cell : sheet.cells()) {
    std::vector<Rgba> pixels = cell_pixels(cell);
    const Rgba blank{ContactSheet::kCellBackground.r, ContactSheet::kCellBackground.g, ContactSheet::kCellBackground.b, 255};
    const auto drawn = std::count_if(pixels.begin(), pixels.end(), [&](Rgba p) { return differs(p, blank); });
    if (drawn < 40) empty += " " + cell.label;
    if (cell.dish) dish_cells.push_back(std::move(pixels));
  }
  EXPECT_EQ(empty, "") << "entries that draw (almost) nothing";
  // The comparison uses one index for dish_cells, dishes and level_of, so the counts have to agree
  // first.
  ASSERT_EQ(dish_cells.size(), dishes.size());
  std::string alike;
  for (std::size_t a = 0; a < dish_cells.size(); ++a) {
    for (std::size_t b = a + 1; b < dish_cells.size(); ++b) {
      // Only dishes of the same level are compared, since a dish may look the same at both levels.
      if (level_of[a] != level_of[b]) continue;
      int different = 0;
      for (std::size_t i = 0; i < dish_cells[a].size(); ++i) different += differs(dish_cells[a][i], dish_cells[b][i]) ? 1 : 0;
      if (different < 30) alike += " " + dishes[a].label + "=" + dishes[b].label;
    }
  }
  EXPECT_EQ(alike, "") << "dishes a player could not tell apart";
}

}  // namespace
}  // namespace frontend
