// The campaign report in JSON and CSV, the SVG chart, and the whole-or-nothing file write.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>

#include "platform/version.h"
#include "sim/atomic_file.h"
#include "sim/chart_writer.h"
#include "sim/report_writer.h"
#include "sim_test_support.h"

namespace game::sim::testing {
namespace {

// Makes a campaign of three levels whose targets are 20, 40 and 60, with level 2 lost after three
// tries. earned_bonus shifts the earnings so that two paces differ: 50 gives 70, 60 and 110, while
// 10 gives 30, 20 and 70.
CampaignReport sample(const std::string& pace, int earned_bonus) {
  CampaignReport report;
  report.world = 1;
  report.pace = pace;
  report.seed = 7;
  for (int level = 1; level <= 3; ++level) {
    CampaignRow row;
    // The win is set by hand and not worked out from the coins: with a bonus of 50, level 2 earns
    // 60 against a target of 40 and is still marked lost. The writers must report the flag as
    // given.
    row.result = {1, level, true, level != 2, 20 * level, 20 * level + earned_bonus - (level == 2 ? 30 : 0), 6, 2, 4, 5, 60};
    row.tries = level == 2 ? 3 : 1;
    row.coins_banked = 100 * level;
    // Two upgrades on one level and none on the others let the tests see both a joined list and an
    // empty one.
    if (level == 3) row.upgrades_bought = {"kabab_update", "steamer_update"};
    report.rows.push_back(row);
  }
  return report;
}

TEST(ReportWriter, JsonHoldsOneRowPerLevelForEachPace) {
  const auto json = nlohmann::json::parse(report_json({sample("expert", 50), sample("casual", 10)}));
  ASSERT_EQ(json["campaigns"].size(), 2u);
  const auto& expert = json["campaigns"][0];
  EXPECT_EQ(expert["pace"], "expert");
  EXPECT_EQ(expert["seed"], 7);
  ASSERT_EQ(expert["levels"].size(), 3u);
  const auto& lost = expert["levels"][1];
  EXPECT_EQ(lost["level"], 2);
  EXPECT_EQ(lost["target"], 40);
  // 20 * 2 + 50 - 30 = 60.
  EXPECT_EQ(lost["earned"], 60);
  EXPECT_EQ(lost["won"], false);
  EXPECT_EQ(lost["tries"], 3);
  EXPECT_EQ(lost["served"], 4);
  EXPECT_EQ(lost["customers"], 5);
  EXPECT_EQ(lost["coins_banked"], 200);
  EXPECT_EQ(expert["levels"][2]["upgrades_bought"], nlohmann::json({"kabab_update", "steamer_update"}));
  EXPECT_FALSE(expert.contains("worlds_bought"));  // only a journey buys worlds
  EXPECT_EQ(json["version"], engine::version_text());
}

TEST(ReportWriter, JsonSaysWhenAJourneyBoughtEachWorld) {
  CampaignReport report = sample("casual", 10);
  // Both worlds are bought after the same level, so the list must hold two entries for one row.
  // The minutes are exact in binary, which lets them be compared for equality.
  report.worlds_bought = {{2, 1, 3, 41.5}, {3, 1, 3, 41.75}};
  const auto json = nlohmann::json::parse(report_json({report}));
  // The whole value is compared, so an additional key, such as the world the purchase was made in,
  // would fail here.
  EXPECT_EQ(json["campaigns"][0]["worlds_bought"],
            nlohmann::json::parse(R"([{"world": 2, "after_level": 3, "game_minutes": 41.5},
                                      {"world": 3, "after_level": 3, "game_minutes": 41.75}])"));
}

TEST(ReportWriter, CsvHasAHeaderAndKeepsTheUpgradeListInOneField) {
  CampaignReport report = sample("idle", 0);
  // The purchase came after level 3, so the world_bought field is filled in the third row and
  // empty in the other two.
  report.worlds_bought = {{2, 1, 3, 41.5}};
  const std::string csv = report_csv({report});
  std::istringstream lines(csv);
  std::string header, first, second, third, extra;
  std::getline(lines, header);
  std::getline(lines, first);
  std::getline(lines, second);
  std::getline(lines, third);
  EXPECT_EQ(header,
            "world,pace,seed,level,target,earned,tips,stars,won,tries,served,customers,coins_banked,upgrades_bought,"
            "world_bought,version");
  const std::string version = engine::version_text();
  EXPECT_EQ(first, "1,idle,7,1,20,20,6,2,yes,1,4,5,100,,," + version);
  // 40 - 30 = 10 coins earned. The three commas after 200 enclose the empty upgrades_bought and
  // world_bought fields.
  EXPECT_EQ(second, "1,idle,7,2,40,10,6,2,no,3,4,5,200,,," + version);
  EXPECT_EQ(third, "1,idle,7,3,60,60,6,2,yes,1,4,5,300,kabab_update;steamer_update,2," + version);
  // A blank line or a fourth row at the end would still be read here and fail.
  EXPECT_FALSE(std::getline(lines, extra));
}

TEST(ReportWriter, TheFormatFollowsTheExtension) {
  EXPECT_EQ(report_format_for("out/r.json"), ReportFormat::Json);
  EXPECT_EQ(report_format_for("R.CSV"), ReportFormat::Csv);
  EXPECT_EQ(report_format_for("r.svg"), std::nullopt);
  // The extension is taken from the last part of the path, so a dot in a folder's name does not
  // count.
  EXPECT_EQ(report_format_for("dir.json/report"), std::nullopt);
}

TEST(ChartWriter, DrawsTheTargetAndEachPacesEarningsAsPolylinesOverLabelledAxes) {
  const std::string svg = chart_svg({sample("expert", 50), sample("casual", 10)});
  std::vector<std::string> point_lists;
  // Searching again from at + 1 steps past the polyline just found. The 8 added below is the
  // length of points=" so begin lands on the first coordinate.
  for (auto at = svg.find("<polyline"); at != std::string::npos; at = svg.find("<polyline", at + 1)) {
    const auto begin = svg.find("points=\"", at) + 8;
    point_lists.push_back(svg.substr(begin, svg.find('"', begin) - begin));
  }
  ASSERT_EQ(point_lists.size(), 3u) << "target, expert, casual";
  for (const auto& points : point_lists) {
    // Points are split at white space, one x,y pair to a token, so three levels give three tokens.
    std::istringstream in(points);
    std::string point;
    int count = 0;
    while (in >> point) ++count;
    EXPECT_EQ(count, 3) << points;
  }
  // The target rises level by level, so its y coordinate (down the screen) falls.
  std::istringstream target(point_lists[0]);
  // The list reads as x1,y1 x2,y2: the char takes the comma, and the stream skips the space
  // between the points.
  double x1, y1, x2, y2;
  char comma;
  target >> x1 >> comma >> y1 >> x2 >> comma >> y2;
  EXPECT_LT(x1, x2);
  EXPECT_GT(y1, y2);
  for (const char* label : {">level<", ">coins<", ">target<", ">earned (expert)<", ">earned (casual)<"})
    EXPECT_NE(svg.find(label), std::string::npos) << label;
  // The closing tag and its newline are 7 characters, so nothing may follow them.
  EXPECT_EQ(svg.rfind("</svg>\n"), svg.size() - 7);
}

TEST(AtomicFile, ReplacesTheWholeFileAndLeavesNoTemporaryBehind) {
  const auto dir = scratch_dir();
  const auto path = dir / "report.json";
  // The temporary stream is closed at the end of the statement, so the old text is on disk before
  // the write. It is longer than the new text, which would show a write that left its tail behind.
  std::ofstream(path) << "an old and much longer report that must vanish entirely";
  EXPECT_EQ(write_file_atomically(path.string(), "{}\n"), std::nullopt);
  EXPECT_EQ(text_of(path), "{}\n");
  // The report must be the one entry in the folder; a temporary left beside it would make two.
  EXPECT_EQ(std::distance(std::filesystem::directory_iterator(dir), std::filesystem::directory_iterator()), 1);
}

TEST(AtomicFile, AFolderThatCannotBeWrittenLeavesTheOldFileAsItWas) {
  if (::geteuid() == 0) GTEST_SKIP() << "root may write anywhere";
  const auto dir = scratch_dir();
  const auto path = dir / "report.csv";
  std::ofstream(path) << "old";
  // Without write permission on the folder no file can be created or renamed in it, while the old
  // report can still be read.
  std::filesystem::permissions(dir, std::filesystem::perms::owner_read | std::filesystem::perms::owner_exec);
  const auto problem = write_file_atomically(path.string(), "new");
  // The permissions come back before the assertion, which leaves the test when it fails and would
  // leave the folder locked.
  std::filesystem::permissions(dir, std::filesystem::perms::owner_all);
  ASSERT_TRUE(problem.has_value());
  EXPECT_NE(problem->find("is not writable"), std::string::npos) << *problem;
  EXPECT_EQ(text_of(path), "old");
}

}  // namespace
}  // namespace game::sim::testing
