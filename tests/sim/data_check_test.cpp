// check-data: the shipped data is winnable at every level by the expert with every upgrade,
// and a level the loader lets through but nobody can win is named by its world and number.
#include <gtest/gtest.h>

#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>

#include "sanitized.h"
#include "sim/data_check.h"
#include "sim_test_support.h"

namespace game::sim::testing {
namespace {

const std::filesystem::path kAssets = TT_SOURCE_ASSETS_DIR;
#ifdef TT_SANITIZED
constexpr int kEveryNthLevel = 10;  // a frame costs many times more under the sanitizers
#else
constexpr int kEveryNthLevel = 1;
#endif

// A copy of the shipped data files in which `change` edits the file `name`.
std::filesystem::path data_with(const std::function<void(nlohmann::json&)>& change,
                                const char* name = "EconomySheet.json") {
  const auto dir = scratch_dir();
  for (const char* file : {"EconomySheet.json", "OrderCatalogue.json", "XpRewards.json"})
    std::filesystem::copy_file(kAssets / file, dir / file);
  nlohmann::json data = nlohmann::json::parse(std::ifstream(dir / name));
  change(data);
  std::ofstream(dir / name) << data.dump(1);
  return dir;
}

TEST(CheckData, EveryShippedLevelIsWonByTheExpertWithEveryUpgrade) {
  DataCheckOptions options;
  for (int world = 1; world <= 3; ++world)
    for (int level = 1; level <= (world == 1 ? 40 : 50); level += kEveryNthLevel) options.levels.emplace_back(world, level);
  const DataCheckReport report = check_data(kEveryNthLevel == 1 ? DataCheckOptions{} : options);
  EXPECT_EQ(report.refused, "");
  EXPECT_EQ(report.error, "");
  EXPECT_EQ(report.levels_played, kEveryNthLevel == 1 ? 140 : static_cast<int>(options.levels.size()));
  for (const LevelResult& r : report.unwinnable)
    ADD_FAILURE() << "world " << r.world << " level " << r.level << ": earned " << r.earned << " of " << r.target;
}

TEST(CheckData, NamesTheLevelThatCannotBeWonAndOnlyThatOne) {
  // An 11 s clock serves two customers at most, far from a target of 100 that nine customers
  // could reach: the loader takes it, nobody wins it.
  const auto dir = data_with([](nlohmann::json& sheet) {
    sheet[0][10]["Time"] = 11;
    sheet[0][10]["Coins"] = 100;
  });
  DataCheckOptions options;
  options.assets = dir;
  options.levels = {{1, 9}, {1, 10}, {2, 10}};
  std::ostringstream out, err;
  EXPECT_EQ(run_check_data_command(options, out, err), kExitFailed) << err.str();
  EXPECT_EQ(out.str().find("world 1 level 10: the expert with every upgrade cannot win it in 3 tries"), 0u)
      << out.str();
  EXPECT_NE(out.str().find("\ncheck-data: 3 levels played with every upgrade, 1 cannot be won"), std::string::npos) << out.str();
}

TEST(CheckData, DataTheLoaderRefusesIsNamedAndNothingIsPlayed) {
  const auto dir = data_with([](nlohmann::json& sheet) { sheet[1][3]["Customers"][0][0] = "T9_Z9"; });
  const CliRun run = run_cli({"check-data", "--assets", dir.string()});
  EXPECT_EQ(run.code, kExitFailed);
  EXPECT_NE(run.err.find("the level data is refused: " + (dir / "EconomySheet.json").string() +
                         ": world 2, level 3, \"Customers\"[0][0]"),
            std::string::npos)
      << run.err;
  EXPECT_EQ(run.out, "");
  EXPECT_EQ(run_cli({"check-data", "--assets", (dir / "missing").string()}).code, kExitBadArguments);
}

// The simulator holds the level data to the art as the game does.
TEST(CheckData, ADishPictureTheArtCannotDrawIsRefusedAsTheGameRefusesIt) {
  const auto dir = data_with(
      [](nlohmann::json& catalogue) { catalogue["worlds"][0]["components"]["kebab"]["pictures"][1] = "kebab1_9"; },
      "OrderCatalogue.json");
  const CliRun run = run_cli({"check-data", "--assets", dir.string()});
  EXPECT_EQ(run.code, kExitFailed);
  EXPECT_NE(run.err.find("\"kebab1_9\" is not a picture of the art table"), std::string::npos) << run.err;
}

}  // namespace
}  // namespace game::sim::testing
