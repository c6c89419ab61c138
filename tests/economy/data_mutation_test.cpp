// Seeded mutants of the three shipped data files, fed to the game's loader: every mutant is
// either accepted or refused with a message that names its place; none may crash or hang a
// reader (the sanitizer build runs these too). A sample of the accepted mutants that change
// what is played goes on to check-data, which plays the changed levels: each file's report
// says how many mutants were refused, how many accepted, and how many of those the loader let
// through although the expert with every upgrade cannot win them, which must be none.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <nlohmann/json.hpp>
#include <optional>
#include <random>
#include <sstream>
#include <string>
#include <vector>

#include "economy/dish_values.h"
#include "economy/economy_sheet.h"
#include "economy/known_pictures.h"
#include "economy/order_catalogue_data.h"
#include "economy/serving_checks.h"
#include "economy/xp_rewards.h"
#include "sanitized.h"
#include "sim/data_check.h"
#include "sim/driver.h"

namespace {

using nlohmann::json;
using game::LoadResult;

const std::filesystem::path kAssets = TT_SOURCE_ASSETS_DIR;
constexpr int kMutantsPerFile = 2000;
// The sheet is the largest file: its mutants run in shards that ctest runs side by side.
constexpr int kSheetShards = 4;
// Accepted mutants played by check-data, per test; a frame costs many times more under the
// sanitizers.
#ifdef TT_SANITIZED
constexpr int kPlayedPerTest = 2;
#else
constexpr int kPlayedPerTest = 25;
#endif

std::string file_text(const char* name) {
  std::ifstream in(kAssets / name, std::ios::binary);
  std::ostringstream text;
  text << in.rdbuf();
  return text.str();
}

// Turns the shipped tree into broken variants. Faults a tree cannot hold (numbers beyond a
// double, a key twice, nesting thousands deep) go in as marker strings replaced in the text.
class Mutator {
 public:
  Mutator(json original, std::uint64_t seed) : tree_(std::move(original)), random_(seed) {
    collect(tree_, json::json_pointer());
  }

  // Each mutant changes the shipped tree in one place; the change is undone afterwards, so
  // no mutant pays for a copy of the whole file.
  std::string next() {
    const json::json_pointer at = pointers_[pick(pointers_.size())];
    const json::json_pointer owner = at.empty() ? at : at.parent_pointer();
    const json saved = tree_[owner];
    std::optional<std::string> text;
    switch (pick(8)) {
      case 0: tree_[at] = other_type(); break;
      case 1: remove(tree_, at); break;
      case 2: tree_[at] = "@@NUMBER@@"; break;
      case 3: duplicate_key(tree_, at); break;
      case 4: tree_[at] = "@@DEEP@@"; break;
      case 5: text = truncated(tree_.dump()); break;
      case 6: long_name(tree_, at); break;
      default: text = flipped(tree_.dump(1)); break;
    }
    if (!text) text = with_markers_replaced(tree_.dump());
    tree_[owner] = saved;
    return *text;
  }

 private:
  void collect(const json& node, const json::json_pointer& here) {
    pointers_.push_back(here);
    if (node.is_array()) {
      for (std::size_t i = 0; i < node.size(); ++i) collect(node[i], here / i);
    } else if (node.is_object()) {
      for (const auto& [key, value] : node.items()) collect(value, here / key);
    }
  }

  std::size_t pick(std::size_t n) { return std::uniform_int_distribution<std::size_t>(0, n - 1)(random_); }

  json other_type() {
    const json choices[] = {"T1_A1", "", 0, -7, 2.5, 4000000000, true, nullptr, json::array(), json::object(),
                            json::array({"T1_A1", "T9_Z9"}), json{{"id", "T1_A1"}}};
    return choices[pick(std::size(choices))];
  }

  static void remove(json& tree, const json::json_pointer& at) {
    if (at.empty()) {
      tree = json();
      return;
    }
    json& parent = tree[at.parent_pointer()];
    if (parent.is_object()) {
      parent.erase(at.back());
    } else if (parent.is_array()) {
      parent.erase(static_cast<std::size_t>(std::stoul(at.back())));
    }
  }

  // Adds a marker member to the object at `at` (or its parent) that the text turns into a
  // second copy of an existing key.
  void duplicate_key(json& tree, const json::json_pointer& at) {
    json* object = &tree[at];
    if (!object->is_object() && !at.empty()) object = &tree[at.parent_pointer()];
    if (!object->is_object() || object->empty()) {
      tree[at] = "@@NUMBER@@";
      return;
    }
    auto member = object->begin();
    std::advance(member, static_cast<long>(pick(object->size())));
    duplicated_key_ = member.key();
    (*object)["@@DUP@@"] = other_type();
  }

  std::string with_markers_replaced(std::string text) {
    const std::string numbers[] = {"1e999", "-1e999", "1e400", "18446744073709551616", "-9223372036854775809",
                                   "1e308", "-0", "1E-400", "99999999999999999999999"};
    replace_all(text, "\"@@NUMBER@@\"", numbers[pick(std::size(numbers))]);
    const std::size_t depth = 100 + pick(100000);
    replace_all(text, "\"@@DEEP@@\"", std::string(depth, '[') + "1" + std::string(depth, ']'));
    replace_all(text, "\"@@DUP@@\"", json(duplicated_key_).dump());
    return text;
  }

  // A name or value far longer than any message may show.
  void long_name(json& tree, const json::json_pointer& at) {
    const std::string huge(5000 + pick(5000), 'n');
    json& node = tree[at];
    if (!node.is_object() || node.empty()) {
      node = huge;
      return;
    }
    auto member = node.begin();
    std::advance(member, static_cast<long>(pick(node.size())));
    json value = *member;
    const std::string old_key = member.key();
    node.erase(old_key);
    node[huge] = std::move(value);
  }

  std::string truncated(const std::string& text) { return text.substr(0, pick(text.size())); }

  std::string flipped(std::string text) {
    for (std::size_t n = 1 + pick(4); n > 0; --n) text[pick(text.size())] = static_cast<char>(pick(256));
    return text;
  }

  static void replace_all(std::string& text, const std::string& from, const std::string& to) {
    for (auto at = text.find(from); at != std::string::npos; at = text.find(from, at + to.size())) {
      text.replace(at, from.size(), to);
    }
  }

  json tree_;
  std::mt19937_64 random_;
  std::vector<json::json_pointer> pointers_;
  std::string duplicated_key_;
};

struct Tally {
  int accepted = 0;
  int refused = 0;
  int played = 0;      // accepted mutants that check-data played
  int unwinnable = 0;  // of those, the ones with a level the expert cannot win
  std::vector<std::string> unwinnable_levels;
};

template <class T>
void judge(const LoadResult<T>& result, const std::string& mutant, Tally& tally) {
  if (result.ok()) {
    ++tally.accepted;
    return;
  }
  ++tally.refused;
  EXPECT_FALSE(result.where.empty()) << result.error << "\nmutant: " << mutant.substr(0, 200);
  EXPECT_EQ(result.error.rfind(result.where, 0), 0u) << result.error;
  EXPECT_LT(result.error.size(), 400u) << result.error.substr(0, 400);
}

// What the game's loader holds the data to, as a run of the game has it: its kitchens' facts
// (prices, stations, times) and the pictures of its art.
struct GameChecks {
  game::DishValues values;
  game::KnownPictures pictures;
};

const GameChecks& game_checks() {
  static const GameChecks checks = [] {
    game::sim::Driver driver;
    engine::Runtime& runtime = *engine::Runtime::current();
    return GameChecks{runtime.global<game::DishValues>(), runtime.global<game::KnownPictures>()};
  }();
  return checks;
}

const game::DishValues& game_dish_values() { return game_checks().values; }

const game::OrderCatalogueData& shipped_catalogue() {
  static const game::OrderCatalogueData catalogue = *game::OrderCatalogueData::Parse(file_text("OrderCatalogue.json")).value;
  return catalogue;
}

const game::EconomySheet& shipped_sheet() {
  static const game::EconomySheet sheet = *game::EconomySheet::Parse(file_text("EconomySheet.json"), shipped_catalogue()).value;
  return sheet;
}

// The sheet as the game's loader takes it: read against the catalogue, then every check the
// kitchens decide.
LoadResult<game::EconomySheet> load_sheet(const std::string& text, const game::OrderCatalogueData& catalogue) {
  auto sheet = game::EconomySheet::Parse(text, catalogue);
  if (!sheet.ok()) return sheet;
  const game::EconomySheet::Fault fault = game::first_kitchen_fault(*sheet.value, catalogue, game_dish_values());
  if (fault.what.empty()) return sheet;
  return LoadResult<game::EconomySheet>::Fail(fault.where, fault.what);
}

using Levels = std::vector<std::pair<int, int>>;

bool same_level(const game::LevelParameters& a, const game::LevelParameters& b) {
  return a.customer_time == b.customer_time && a.coins == b.coins && a.time == b.time && a.customers == b.customers;
}

// The levels (world 1-based, level) whose play `sheet` and `catalogue` change.
Levels changed_levels(const game::EconomySheet& sheet, const game::OrderCatalogueData& catalogue) {
  Levels levels;
  for (int table = 0; table < catalogue.world_count(); ++table) {
    for (int n = 1; n <= sheet.level_count(table); ++n) {
      const game::LevelParameters& level = *sheet.level(table, n);
      bool changed = !same_level(level, *shipped_sheet().level(table, n));
      for (const auto& order : level.customers)
        for (const std::string& id : order)
          changed = changed || *catalogue.components_of(table, id) != *shipped_catalogue().components_of(table, id);
      if (changed) levels.emplace_back(table + 1, n);
    }
  }
  return levels;
}

// check-data on an accepted mutant whose levels differ from the shipped ones: the data files
// go to a folder of their own and the changed levels are played.
void play_accepted(const char* file, const std::string& mutant, const Levels& levels, Tally& tally) {
  if (levels.empty() || tally.played >= kPlayedPerTest) return;
  const std::filesystem::path dir = std::filesystem::path(std::getenv("TT_TEST_TMP") ? std::getenv("TT_TEST_TMP") : "/tmp") /
                                    ("mutant-" + std::string(file) + "-" + std::to_string(::getpid()));
  std::filesystem::create_directories(dir);
  for (const char* name : {"EconomySheet.json", "OrderCatalogue.json", "XpRewards.json"})
    std::ofstream(dir / name, std::ios::binary) << (name == std::string(file) ? mutant : file_text(name));
  game::sim::DataCheckOptions options;
  options.assets = dir;
  options.levels = levels;
  const game::sim::DataCheckReport report = game::sim::check_data(options);
  std::filesystem::remove_all(dir);
  // check-data loads the files as the game does; it must agree with the loader that took them.
  EXPECT_EQ(report.refused, "") << "mutant: " << mutant.substr(0, 200);
  EXPECT_EQ(report.error, "");
  ++tally.played;
  if (report.unwinnable.empty()) return;
  ++tally.unwinnable;
  for (const auto& r : report.unwinnable)
    tally.unwinnable_levels.push_back("world " + std::to_string(r.world) + " level " + std::to_string(r.level));
}

// Runs `count` mutants of one file through `read`; most must be refused, or the mutator is idle.
void run_mutants(const char* file, std::uint64_t seed, int count,
                 const std::function<void(const std::string&, Tally&)>& read) {
  Mutator mutator(json::parse(file_text(file)), seed);
  Tally tally;
  for (int i = 0; i < count; ++i) read(mutator.next(), tally);
  EXPECT_EQ(tally.accepted + tally.refused, count);
  EXPECT_GT(tally.refused, count / 2) << file;
  std::string levels;
  for (const std::string& level : tally.unwinnable_levels) levels += (levels.empty() ? " (" : ", ") + level;
  const std::string report = std::string(file) + ": " + std::to_string(count) + " mutants, " +
                             std::to_string(tally.refused) + " refused by the loader, " + std::to_string(tally.accepted) +
                             " accepted; check-data played " + std::to_string(tally.played) +
                             " accepted mutants that change a level and found " + std::to_string(tally.unwinnable) +
                             " that cannot be won" + (levels.empty() ? "" : levels + ")");
  std::printf("%s\n", report.c_str());
  ::testing::Test::RecordProperty("report", report);
  // A level the loader takes is one the expert can win: none may be taken by the loader and
  // then lost by check-data. When one is, the loader has a rule to learn (or the data a fault).
  EXPECT_EQ(tally.unwinnable, 0) << report;
}

class SheetMutationTest : public ::testing::TestWithParam<int> {};

TEST_P(SheetMutationTest, EconomySheetMutantsAreAcceptedOrRefusedWithAPlace) {
  const auto seed = static_cast<std::uint64_t>(11 + GetParam());
  run_mutants("EconomySheet.json", seed, kMutantsPerFile / kSheetShards, [&](const std::string& mutant, Tally& tally) {
    const auto sheet = load_sheet(mutant, shipped_catalogue());
    judge(sheet, mutant, tally);
    if (sheet.ok()) play_accepted("EconomySheet.json", mutant, changed_levels(*sheet.value, shipped_catalogue()), tally);
  });
}

INSTANTIATE_TEST_SUITE_P(Shards, SheetMutationTest, ::testing::Range(0, kSheetShards));

// The catalogue as the game's loader takes it: read, every dish one its kitchen can make, and
// the shipped sheet read against it.
TEST(DataMutationTest, OrderCatalogueMutantsAreAcceptedOrRefusedWithAPlace) {
  run_mutants("OrderCatalogue.json", 12, kMutantsPerFile, [](const std::string& mutant, Tally& tally) {
    const auto catalogue = game::OrderCatalogueData::Parse(mutant, &game_checks().pictures);
    if (!catalogue.ok()) return judge(catalogue, mutant, tally);
    if (const auto fault = game::first_unmakeable_dish(*catalogue.value, game_dish_values()); !fault.what.empty())
      return judge(LoadResult<game::OrderCatalogueData>::Fail(fault.where, fault.what), mutant, tally);
    const auto sheet = load_sheet(file_text("EconomySheet.json"), *catalogue.value);
    judge(sheet, mutant, tally);
    if (sheet.ok()) play_accepted("OrderCatalogue.json", mutant, changed_levels(*sheet.value, *catalogue.value), tally);
  });
}

// The rewards change no level: nothing of theirs is played.
TEST(DataMutationTest, XpRewardsMutantsAreAcceptedOrRefusedWithAPlace) {
  run_mutants("XpRewards.json", 13, kMutantsPerFile, [](const std::string& mutant, Tally& tally) {
    judge(game::XpRewards::Parse(mutant), mutant, tally);
  });
}

}  // namespace
