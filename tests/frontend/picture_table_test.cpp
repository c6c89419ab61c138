/*
 * Checks the table that maps picture ids to layered drawings, in two groups. The reading tests
 * hand small JSON texts to add_text and, where included pictures matter, call check_references
 * afterwards, comparing the error text with the place and reason expected. The game tests share
 * one table loaded from the default folder, gather the ids that the order catalogue and the
 * running scenes use, and require each id to be in that table. A last check works out from the
 * layer geometry whether a glyph or shape would be cut off by its canvas.
 */
#include "frontend/picture_table.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "economy/order_catalogue_data.h"
#include "platform/resources.h"
#include "scene_pictures.h"
#include "scenes/scene_list.h"
#include "sim/driver.h"
#include "worlds/world_facts.h"

namespace frontend {
namespace {

using testing::PictureIds;

// The table is loaded on the first call and kept for the rest of the run, so the tests that use it
// share one load. If loading fails, the error is recorded as a test failure and an empty table is
// returned, which makes the coverage tests list their ids as missing.
const PictureTable& game_table() {
  static const PictureTable table = [] {
    std::string error;
    auto loaded = PictureTable::load_folder(PictureTable::default_folder(), error);
    EXPECT_TRUE(loaded) << error;
    return loaded ? std::move(*loaded) : PictureTable{};
  }();
  return table;
}

// Gives the absent ids as one string with a space before each, such as " plate dish", and an empty
// string when nothing is missing. Comparing the result with "" therefore prints the whole list in
// the failure message.
std::string missing_from_table(const PictureIds& ids) {
  std::string missing;
  for (const std::string& id : ids)
    if (!game_table().contains(id)) missing += " " + id;
  return missing;
}

PictureIds catalogue_picture_ids() {
  const auto catalogue = game::OrderCatalogueData::ParseFile(engine::Resources::default_root() / "OrderCatalogue.json");
  // An EXPECT is used because the ASSERT macros need a function that returns void. The early
  // return below then keeps the missing value from being dereferenced.
  EXPECT_TRUE(catalogue.ok()) << catalogue.error;
  PictureIds ids;
  if (!catalogue.ok()) return ids;
  for (int table = 0; table < catalogue.value->world_count(); ++table) {
    for (const auto& order : catalogue.value->orders(table)) {
      for (const std::string& component : order.components) {
        const game::ComponentPictures* pictures = catalogue.value->component(table, component);
        // A component without pictures of its own adds nothing and is not an error.
        if (!pictures) continue;
        for (const auto& set : pictures->picture_sets) testing::add_pictures(ids, set);
      }
    }
  }
  return ids;
}

// The name only labels a failure, while the text is passed to add_text as if it were the contents
// of art.json.
struct Fault {
  const char* name;
  const char* text;
  const char* message;  // part of the message: where and what
};

TEST(PictureTableReading, AFaultNamesTheFileAndTheJsonPathOfTheWrongValue) {
  const Fault faults[] = {
      {"syntax", R"({"pictures": {"a": )", "art.json: line 1, column 20"},
      {"top level", R"([])", "art.json: top level: expected an object"},
      {"unknown top key", R"({"pictures": {}, "pictrues": {}})", "art.json: /pictrues: unknown key"},
      {"no layers", R"({"pictures": {"a": {"layers": []}}})", "/pictures/a/layers: expected a non-empty array"},
      {"two kinds", R"({"pictures": {"a": {"layers": [{"glyph": "🍕", "picture": "b"}]}}})",
       "/pictures/a/layers/0: a layer has exactly one of"},
      {"two emoji", R"({"pictures": {"a": {"layers": [{"glyph": "🍕🍩"}]}}})", "/pictures/a/layers/0/glyph: expected exactly one emoji"},
      {"bad code", R"({"pictures": {"a": {"layers": [{"glyph": "U+ZZ"}]}}})", "/pictures/a/layers/0/glyph: not a code point"},
      {"scale", R"({"pictures": {"a": {"layers": [{"glyph": "🍕", "scale": 0}]}}})", "/pictures/a/layers/0/scale: expected a number from"},
      {"tint", R"({"pictures": {"a": {"layers": [{"glyph": "🍕", "tint": "red"}]}}})", "/pictures/a/layers/0/tint: expected a colour"},
      {"shape", R"({"pictures": {"a": {"layers": [{"shape": "blob", "w": 4, "h": 4}]}}})", "/pictures/a/layers/0/shape: expected"},
      {"ring", R"({"pictures": {"a": {"layers": [{"shape": "ring", "w": 4, "h": 4}]}}})", "a ring needs a \"thickness\""},
      {"canvas", R"({"pictures": {"a": {"canvas": [0, 9], "layers": [{"glyph": "🍕"}]}}})", "/pictures/a/canvas: expected [width, height]"},
      {"typo", R"({"pictures": {"a": {"layer": []}}})", "/pictures/a/layer: unknown key of a picture"},
  };
  // Each text gets a fresh table, so a size of 0 afterwards shows that this text left nothing
  // behind. In the "syntax" case the text is 19 characters long, so column 20 is the place just
  // after its end, where a value was still due.
  for (const Fault& fault : faults) {
    PictureTable table;
    std::string error;
    EXPECT_FALSE(table.add_text(fault.text, "art.json", error)) << fault.name;
    EXPECT_NE(error.find(fault.message), std::string::npos) << fault.name << ": " << error;
    EXPECT_EQ(table.size(), 0u) << fault.name << ": a faulty file adds nothing";
  }
}

// A picture of `count` layers, each a glyph or an included picture.
std::string picture_of(int count, const std::string& layer = R"({"glyph": "🍕"})") {
  std::string layers;
  for (int i = 0; i < count; ++i) layers += (i ? ", " : "") + layer;
  return R"({"layers": [)" + layers + "]}";
}

// Drawing cost and message length stay bounded whatever a file holds: layers per picture,
// layers drawn through included pictures, pictures per table, and the names a message shows.
TEST(PictureTableReading, PicturesTheTableAndTheNamesInMessagesAreBounded) {
  std::string many_pictures = R"({"pictures": {)";
  // The ids run from p0 to p4096, which makes 4097 pictures, one more than allowed. Each has a
  // single layer, so only the limit on the table can be the reason for the refusal.
  for (int i = 0; i < 4097; ++i) many_pictures += (i ? ", " : "") + std::string("\"p") + std::to_string(i) + "\": " + picture_of(1);
  many_pictures += "}}";
  // The id is 1,048,576 characters long, and the expected messages keep its first 40 followed by
  // three dots.
  const std::string huge_id(1 << 20, 'k');
  const struct {
    const char* name;
    std::string text;
    std::string message;
  } faults[] = {
      {"20,002 layers", R"({"pictures": {"a": )" + picture_of(20002) + "}}", "art.json: /pictures/a/layers: expected at most 64 layers, found 20002"},
      {"4,097 pictures", many_pictures, "art.json: /pictures: the table may hold at most 4096 pictures; with this file it would hold 4097"},
      {"a 1 MiB id", R"({"pictures": {")" + huge_id + R"(": {"layer": []}}})",
       "art.json: /pictures/\"" + std::string(40, 'k') + "...\"/layer: unknown key of a picture"},
      {"a 1 MiB key", R"({"pictures": {"a": {")" + huge_id + R"(": 1, "layers": []}}})",
       "art.json: /pictures/a/\"" + std::string(40, 'k') + "...\": unknown key of a picture"},
  };
  for (const auto& fault : faults) {
    SCOPED_TRACE(fault.name);
    PictureTable table;
    std::string error;
    EXPECT_FALSE(table.add_text(fault.text, "art.json", error));
    // Searching backwards from position 0 can only match at the very start, so the message has to
    // begin with the expected text. The printed error is cut to 300 characters because an
    // unbounded one could run to a megabyte.
    EXPECT_EQ(error.rfind(fault.message, 0), 0u) << error.substr(0, 300);
    EXPECT_LT(error.size(), 300u);
  }
  // 5 layers of a 64-layer picture: 320 drawn.
  PictureTable nested;
  std::string error;
  // Both pictures keep within the 64 layers allowed for one picture, so add_text accepts them.
  // Only check_references, which follows the inclusions, sees that "a" draws 5 x 64 = 320 layers,
  // over the limit of 256.
  ASSERT_TRUE(nested.add_text(R"({"pictures": {"b": )" + picture_of(64) + R"(, "a": )" + picture_of(5, R"({"picture": "b"})") + "}}",
                              "art.json", error))
      << error;
  EXPECT_FALSE(nested.check_references(error));
  EXPECT_EQ(error, "art.json: /pictures/a: draws 320 layers with the pictures it includes; at most 256 are drawn");
}

TEST(PictureTableReading, IdsAreUniqueAcrossFilesAndIncludedPicturesMustExistWithoutCycles) {
  PictureTable table;
  std::string error;
  ASSERT_TRUE(table.add_text(R"({"pictures": {"plate": {"layers": [{"shape": "ellipse", "w": 9, "h": 9, "tint": "#ffffff"}]},
      "dish": {"canvas": [176, 112], "fit": "stretch", "layers": [{"picture": "plate"}, {"glyph": "U+1F355", "x": -4, "rotation": 30, "flip": true}]}}})",
                             "common.json", error))
      << error;
  const PictureEntry* dish = table.find("dish");
  ASSERT_NE(dish, nullptr);
  EXPECT_EQ(dish->width, 176);
  EXPECT_EQ(dish->fit, PictureFit::Stretch);
  ASSERT_EQ(dish->layers.size(), 2u);
  // The file gives this glyph as the text "U+1F355", and the table holds the code point itself.
  EXPECT_EQ(dish->layers[1].glyph, U'\U0001F355');
  EXPECT_TRUE(dish->layers[1].flip);
  EXPECT_TRUE(table.check_references(error)) << error;

  // The id is taken by common.json, so the second file is refused, and the message names both
  // files. The table stays usable, as the next add_text on it succeeds.
  EXPECT_FALSE(table.add_text(R"({"pictures": {"plate": {"layers": [{"glyph": "🍽"}]}}})", "world2.json", error));
  EXPECT_NE(error.find("world2.json: /pictures/plate: \"plate\" is already defined in common.json"), std::string::npos) << error;

  // Adding does not follow inclusions, so a file whose pictures include each other is accepted
  // here, and the loop from a to b and back is found by check_references.
  ASSERT_TRUE(table.add_text(R"({"pictures": {"a": {"layers": [{"picture": "b"}]}, "b": {"layers": [{"picture": "a"}]}}})", "loop.json", error));
  EXPECT_FALSE(table.check_references(error));
  EXPECT_NE(error.find("includes itself"), std::string::npos) << error;

  // A new table is needed because the first one now holds the loop and would fail its check for
  // that reason.
  PictureTable dangling;
  ASSERT_TRUE(dangling.add_text(R"({"pictures": {"a": {"layers": [{"picture": "nowhere"}]}}})", "w.json", error));
  EXPECT_FALSE(dangling.check_references(error));
  EXPECT_NE(error.find("w.json: /pictures/a/layers/0/picture: \"nowhere\" is not a picture"), std::string::npos) << error;
}

TEST(PictureTableOfTheGame, CoversEveryPictureOfTheOrderCatalogueAtEveryUpgradeLevel) {
  const PictureIds ids = catalogue_picture_ids();
  EXPECT_GT(ids.size(), 100u);  // all three worlds, every level's picture
  EXPECT_EQ(missing_from_table(ids), "");
}

// Level scenes are opened on a first level and on a late one (their kitchens show more then).
TEST(PictureTableOfTheGame, CoversEveryPictureOfEveryRegisteredScene) {
  std::vector<std::string> scenes;
  {
    // This driver only supplies the scene names, which are copied into strings so that they
    // outlive it.
    game::sim::Driver driver;
    const auto& registry = driver.runtime().registry();
    for (int i = 0; i < registry.count(); ++i) scenes.push_back(*registry.name_at(i));
  }
  // With no scenes the loop below would check nothing and the test would pass.
  ASSERT_FALSE(scenes.empty());
  for (const std::string& name : scenes) {
    SCOPED_TRACE(name);
    std::vector<int> levels;
    int world = 0;
    if (const game::WorldFacts* w = game::world_of_level_scene(name)) {
      // The facts count worlds from 0 and start_level counts them from 1, so table 0 becomes world
      // 1. A world of 0 is left to mean a scene that is not a level.
      world = w->table + 1;
      levels = {1, w->level_count};
    }
    PictureIds ids;
    // A scene that is not a level is loaded directly. Its list of levels is empty, so the loop
    // further down is skipped.
    if (world == 0) {
      game::sim::Driver driver;
      driver.load_scene(name);
      ids = testing::scene_picture_ids(driver.scene());
    }
    for (const int level : levels) {
      game::sim::Driver driver;
      // The preference has to be written before start_level, and its key depends on the world: no
      // prefix for world 1, T2 for world 2 and T3 otherwise.
      driver.prefs().SetInt(world == 1 ? "Level_Locking" : world == 2 ? "T2Level_Locking" : "T3Level_Locking", level);
      ASSERT_TRUE(game::start_level(driver.runtime(), world, level));
      driver.step(3);
      const PictureIds more = testing::scene_picture_ids(driver.scene());
      // The pictures of the first and the last level are joined, so a single check covers both.
      ids.insert(more.begin(), more.end());
    }
    EXPECT_FALSE(ids.empty());
    EXPECT_EQ(missing_from_table(ids), "");
  }
}

// A glyph or shape reaching past its picture's canvas is cut off where the canvas ends (the
// shop's coin stacks were). The emoji bitmaps are 136 x 128 with a transparent margin of
// about a tenth of their height, which may lie outside.
TEST(PictureTableOfTheGame, NoLayerReachesPastItsCanvas) {
  constexpr float kGlyphAspect = 136.0f / 128.0f, kMargin = 0.1f;
  std::string cut;
  for (const auto& [id, entry] : game_table().entries()) {
    const float w = static_cast<float>(entry.width), h = static_cast<float>(entry.height);
    for (std::size_t i = 0; i < entry.layers.size(); ++i) {
      const PictureLayer& layer = entry.layers[i];
      // All lengths are in canvas units, with x and y measured from the canvas centre. A shape may
      // reach 1 unit past the edge: on a canvas 100 wide, a shape 98 wide at x = 2 reaches 51 and
      // passes, while at x = 3 it is reported.
      float half_w = 0, half_h = 0, slack = 1;
      if (layer.kind == LayerKind::Glyph) {
        // A glyph is sized by the shorter side of the canvas. At scale 1 in the centre of a 100 x
        // 100 canvas it is 50 high and 53.125 wide from the middle, so it passes the edge by
        // 3.125, within the slack of 10.
        half_h = layer.scale * std::min(w, h) / 2;
        half_w = half_h * kGlyphAspect;
        slack = kMargin * std::min(w, h);
      } else if (layer.kind == LayerKind::Shape) {
        half_w = layer.width / 2;
        half_h = layer.height / 2;
      } else {
        // An included picture is an entry of the table itself, so its own layers are measured
        // under its own id.
        continue;
      }
      const float over = std::max(std::abs(layer.x) + half_w - w / 2, std::abs(layer.y) + half_h - h / 2);
      if (over > slack) cut += " " + id + "/layers/" + std::to_string(i);
    }
  }
  EXPECT_EQ(cut, "") << "cut off at their canvas's edge:" << cut;
}

}  // namespace
}  // namespace frontend
