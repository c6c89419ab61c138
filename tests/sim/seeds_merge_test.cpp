// Campaigns over seeds spread over hosts: the shards of a range, each played on its own,
// merge into the report one run over the whole range gives, byte for byte; reports that do not
// make one run are refused with what is wrong; the shards run under GNU Parallel.
#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <nlohmann/json.hpp>

#include "platform/resources.h"
#include "platform/version.h"
#include "program_copy.h"
#include "sim/economy_checksum.h"
#include "sim/seeds_report.h"
#include "sim_test_support.h"

namespace game::sim::testing {
namespace {

namespace fs = std::filesystem;

// Binary mode keeps the bytes as given, and the stream closes with the statement, so a program
// started next reads the complete file.
void write_text(const fs::path& path, const std::string& text) { std::ofstream(path, std::ios::binary) << text; }

// `campaign ARGS --seeds SEEDS [--shard SHARD] --report REPORT [more]`
CliRun campaign(std::vector<std::string> args, const std::string& seeds, const std::string& shard,
                const fs::path& report, const std::vector<std::string>& more = {}) {
  // args is a copy, so callers can use one list for many runs. With --world 1, seeds 1-7 and shard
  // 2/3 the command becomes: campaign --world 1 --seeds 1-7 --jobs 4 --report REPORT --shard 2/3.
  args.insert(args.begin(), "campaign");
  args.insert(args.end(), {"--seeds", seeds, "--jobs", "4", "--report", report.string()});
  // An empty shard leaves the option out, and the whole range is played as one run.
  if (!shard.empty()) args.insert(args.end(), {"--shard", shard});
  args.insert(args.end(), more.begin(), more.end());
  return run_cli(args);
}

// The link names the running test program. The simulator is looked for one folder above the one
// that holds the tests, so this depends on the build's layout and on Linux's /proc.
fs::path built_sim() { return fs::read_symlink("/proc/self/exe").parent_path().parent_path() / "threetables-sim"; }

TEST(SeedShards, CutARangeIntoConsecutiveBlocksInOrderTheFirstOnesASeedLonger) {
  // 10 seeds in 3 shards are 3 each with 1 left over, and the first shard takes it: 4, 3 and 3.
  EXPECT_EQ(shard_seeds({1, 10}, {1, 3}), (SeedRange{1, 4}));
  EXPECT_EQ(shard_seeds({1, 10}, {2, 3}), (SeedRange{5, 7}));
  EXPECT_EQ(shard_seeds({1, 10}, {3, 3}), (SeedRange{8, 10}));
  // The ranges cover a single seed, a start other than 1 and a start at 0.
  for (const SeedRange all : {SeedRange{1, 1}, SeedRange{5, 15}, SeedRange{0, 9999}}) {
    // There are never more shards than seeds, so every shard here has at least one seed.
    for (std::uint64_t n = 1; n <= std::min<std::uint64_t>(all.count(), 12); ++n) {
      std::uint64_t next = all.first;
      for (std::uint64_t k = 1; k <= n; ++k) {
        const SeedRange s = shard_seeds(all, {k, n});
        EXPECT_EQ(s.first, next) << "shard " << k << "/" << n;
        // Seeds 5-15 are 11 seeds; in 4 shards that is 2 each with 3 left over, so the sizes are
        // 3, 3, 3 and 2.
        EXPECT_EQ(s.count(), all.count() / n + (k <= all.count() % n ? 1 : 0)) << "shard " << k << "/" << n;
        next = s.last + 1;
      }
      // Together with the check on each first seed this shows that the shards cover the range with
      // no gap and no overlap.
      EXPECT_EQ(next, all.last + 1) << n << " shards";
    }
  }
}

// The shards 1..N of seeds 1-7, each played on its own (the last first, as hosts finish in any
// order), merge into the single run's report: the same counts, figures and intervals, the
// same economy check.
void expect_shards_merge_into_the_single_run(const std::vector<std::string>& args, const std::string& chart_option) {
  // The assertions in here return from this helper alone, so a caller carries on with its own
  // checks after a failure.
  const auto dir = scratch_dir();
  // An empty chart_option means no chart is drawn or compared, as the journey needs, since merge
  // refuses to chart it.
  const std::vector<std::string> chart = chart_option.empty() ? std::vector<std::string>{}
                                                              : std::vector<std::string>{chart_option, (dir / "single.svg").string()};
  const CliRun single = campaign(args, "1-7", "", dir / "single.json", chart);
  // The single run may end with a verdict other than done, and that is no failure here. Its code
  // is kept, and the merge has to end with the same one.
  ASSERT_NE(single.code, kExitBadArguments) << single.err;
  // One shard is the whole range, three cut it unevenly into 3, 2 and 2 seeds, and seven hold one
  // seed each.
  for (int n : {1, 3, 7}) {
    std::vector<std::string> merge = {"merge"};
    for (int k = n; k >= 1; --k) {
      const fs::path shard = dir / ("shard-" + std::to_string(k) + "-of-" + std::to_string(n) + ".json");
      const CliRun run = campaign(args, "1-7", std::to_string(k) + "/" + std::to_string(n), shard);
      ASSERT_EQ(run.code, kExitDone) << run.err;  // a shard is judged only with the others
      merge.push_back(shard.string());
    }
    const fs::path merged = dir / ("merged-" + std::to_string(n) + ".json");
    merge.insert(merge.end(), {"--report", merged.string()});
    if (!chart.empty()) merge.insert(merge.end(), {chart_option, (dir / "merged.svg").string()});
    const CliRun run = run_cli(merge);
    EXPECT_EQ(run.code, single.code) << run.err;
    // What the single run says on the error stream has to be said by the merge too, since the
    // shards were not judged on their own.
    EXPECT_EQ(run.err, single.err) << n << " shards";
    EXPECT_EQ(text_of(merged), text_of(dir / "single.json")) << n << " shards";
    if (!chart.empty()) {
      EXPECT_EQ(text_of(dir / "merged.svg"), text_of(dir / "single.svg")) << n << " shards";
    }
  }
}

TEST(SeedsMerge, ShardsOfAWorldCampaignMergeIntoTheReportOfOneRunAtEveryPace) {
  const std::vector<std::string> args = {"--world", "1", "--pace", "all", "--last-level", "3"};
  expect_shards_merge_into_the_single_run(args, "--chart");
  // Runs of ranges side by side merge as well: seeds 1-3 and 4-7 make seeds 1-7.
  const auto dir = scratch_dir();
  // These runs have no shard option, so each is a complete run of its own range. The later seeds
  // are given to merge first, which shows that the order of the arguments does not matter.
  ASSERT_EQ(campaign(args, "4-7", "", dir / "later.json").code, kExitDone);
  ASSERT_EQ(campaign(args, "1-3", "", dir / "first.json").code, kExitDone);
  ASSERT_EQ(campaign(args, "1-7", "", dir / "all.json").code, kExitDone);
  const CliRun merged =
      run_cli({"merge", (dir / "later.json").string(), (dir / "first.json").string(), "--report", (dir / "merged.json").string()});
  ASSERT_EQ(merged.code, kExitDone) << merged.err;
  EXPECT_EQ(text_of(dir / "merged.json"), text_of(dir / "all.json"));
  // The heading must name the joined range, 1-7, and count all 7 seeds, though neither report
  // holds more than 4.
  EXPECT_NE(merged.out.find("== 2 reports merged: world 1, seeds 1-7, pace all\n== expert player over 7 seeds\n"),
            std::string::npos)
      << merged.out;
}

TEST(SeedsMerge, ShardsOfTheJourneyMergeIntoTheReportOfOneRunAtEveryPace) {
  expect_shards_merge_into_the_single_run({"--world", "all", "--pace", "all", "--last-level", "2"}, "");
  const auto dir = scratch_dir();
  // Any verdict on so short a journey will do; the run is needed for its report, which must have
  // been accepted and written.
  ASSERT_NE(campaign({"--world", "all", "--pace", "expert", "--last-level", "1"}, "1-2", "", dir / "j.json").code,
            kExitBadArguments);
  const CliRun charted = run_cli({"merge", (dir / "j.json").string(), "--chart", (dir / "j.svg").string()});
  EXPECT_EQ(charted.code, kExitBadArguments);
  EXPECT_NE(charted.err.find("--chart draws one world's campaigns"), std::string::npos) << charted.err;
}

// Seeds 1-6 in three shards are 1-2, 3-4 and 5-6. Good reports are made first, then spoilt copies
// of shard 2, and each case below merges a set that cannot make one run.
TEST(SeedsMerge, RefusesReportsThatDoNotMakeOneRunAndSaysWhy) {
  const auto dir = scratch_dir();
  const std::vector<std::string> expert = {"--world", "1", "--pace", "expert", "--last-level", "1"};
  // The messages name reports by the path they were given, so the expected texts are built with
  // the same paths.
  const auto at = [&dir](const std::string& name) { return (dir / name).string(); };
  for (int k = 1; k <= 3; ++k)
    ASSERT_EQ(campaign(expert, "1-6", std::to_string(k) + "/3", at("s" + std::to_string(k) + ".json")).code, kExitDone);
  ASSERT_EQ(campaign(expert, "1-6", "", at("whole.json")).code, kExitDone);
  ASSERT_EQ(campaign({"--world", "1", "--pace", "casual", "--last-level", "1"}, "1-6", "2/3", at("casual.json")).code,
            kExitDone);
  // The copy has another name but the same content, so the repeat has to be noticed from the shard
  // it says it is.
  fs::copy_file(at("s2.json"), at("s2-again.json"));
  // The ordered type keeps the keys in the order they were written, so a changed copy differs from
  // shard 2 in the one value replaced.
  nlohmann::ordered_json s2 = nlohmann::ordered_json::parse(text_of(at("s2.json")));
  nlohmann::ordered_json changed = s2;
  changed["version"] = "0.9.0 (commit 0123456789ab)";
  write_text(at("old-build.json"), changed.dump(2));
  changed = s2;
  // Shard 2/3 of seeds 1-6 is 3-4, so a claim of 3-5 contradicts the shard written in the same
  // report.
  changed["seeds"] = {{"first", 3}, {"last", 5}};
  write_text(at("wrong-seeds.json"), changed.dump(2));
  // This is valid JSON, so it must be refused for what it lacks and not as a parse error.
  write_text(at("not-a-report.json"), "{\"campaigns\": []}");
  // Shard 2 played by a build whose economy sheet differs (a space is enough).
  const auto sim = tt_test::copy_program_with_assets(built_sim(), dir, "EconomySheet.json", "{", "{ ");
  // The copied program has to be started as its own process to play from its own altered sheet.
  const std::string command = "'" + sim.string() + "' campaign --world 1 --pace expert --last-level 1 --seeds 1-6 --shard 2/3 --report '" +
                              at("other-sheet.json") + "' >/dev/null";
  ASSERT_EQ(std::system(command.c_str()), 0);

  // reports are file names within the scratch folder, in the order given to merge; said is a part
  // of the message expected.
  struct Case {
    std::vector<std::string> reports;
    std::string said;
  };
  const std::string version = engine::version_text();
  // The missing shard is named with its seeds so that it can be played. In the overlap case
  // s1.json is named first though whole.json is given first, so the message does not follow the
  // order of the arguments.
  const std::vector<Case> cases = {
      {{"s1.json", "old-build.json", "s3.json"},
       at("s1.json") + " and " + at("old-build.json") + " come from different builds (" + version +
           "; 0.9.0 (commit 0123456789ab)): merge the shards of one build"},
      {{"s1.json", "other-sheet.json", "s3.json"},
       at("s1.json") + " and " + at("other-sheet.json") + " were played on different economy data (sha256:"},
      {{"s1.json", "casual.json", "s3.json"},
       "played different campaigns (world 1, pace expert, to level 1; world 1, pace casual, to level 1)"},
      {{"s1.json", "s2.json", "s2-again.json", "s3.json"},
       "shard 2/3 of seeds 1-6 is given twice: " + at("s2.json") + " and " + at("s2-again.json")},
      {{"s3.json", "s1.json"}, "seeds 3-4 are missing (shard 2/3 of seeds 1-6): play them and merge again"},
      {{"s1.json", "s2.json"}, "seeds 5-6 are missing (shard 3/3 of seeds 1-6)"},
      {{"whole.json", "s1.json"},
       "seeds 1-2 are in both " + at("s1.json") + " (shard 1/3 of seeds 1-6) and " + at("whole.json") + " (seeds 1-6)"},
      {{"s1.json", "wrong-seeds.json", "s3.json"},
       at("wrong-seeds.json") + " holds seeds 3-5, but shard 2/3 of seeds 1-6 is seeds 3-4"},
      {{"s1.json", "not-a-report.json"}, at("not-a-report.json") + ": not a report of campaigns over seeds"},
      {{"s1.json", "missing.json"}, at("missing.json") + ": cannot be read"},
  };
  for (const Case& c : cases) {
    std::vector<std::string> args = {"merge"};
    for (const auto& name : c.reports) args.push_back(at(name));
    args.insert(args.end(), {"--report", at("merged.json")});
    const CliRun run = run_cli(args);
    EXPECT_EQ(run.code, kExitBadArguments) << c.said;
    EXPECT_NE(run.err.find(c.said), std::string::npos) << run.err;
    EXPECT_NE(run.err.find("nothing was merged"), std::string::npos) << run.err;
    // No case may leave a merged file behind. This holds only while the refusals run before the
    // successful merge below, which writes to the same path.
    EXPECT_FALSE(fs::exists(at("merged.json"))) << c.said;
  }
  // The shards themselves merge, and the merge of the whole range again is the run itself.
  const CliRun all = run_cli({"merge", at("s2.json"), at("s3.json"), at("s1.json"), "--report", at("merged.json")});
  ASSERT_EQ(all.code, kExitDone) << all.err;
  EXPECT_EQ(text_of(at("merged.json")), text_of(at("whole.json")));
  // A merged report is itself a valid input, and as it covers the whole range it needs no others
  // beside it.
  EXPECT_EQ(run_cli({"merge", at("merged.json")}).code, kExitDone);
}

// The expected sum comes from the system's own sha256sum, so the program's hashing is not checked
// against itself.
TEST(EconomyChecksum, IsTheSha256OfTheDataFilesOneAfterTheOther) {
  const engine::Resources shipped;
  std::string problem;
  const auto checksum = economy_data_checksum(shipped, problem);
  ASSERT_TRUE(checksum) << problem;
  const std::string root = shipped.root().string();
  // The order of the files is part of the result: the same three files joined in another order
  // give a different sum.
  const std::string command =
      "cat '" + root + "/OrderCatalogue.json' '" + root + "/EconomySheet.json' '" + root + "/XpRewards.json' | sha256sum";
  FILE* pipe = ::popen(command.c_str(), "r");
  ASSERT_NE(pipe, nullptr);
  // A SHA-256 is 64 hex digits, and the last byte stays zero to end the string. sha256sum prints
  // the digits first, so what follows them is left unread.
  char hex[65] = {};
  ASSERT_EQ(std::fread(hex, 1, 64, pipe), 64u);
  ::pclose(pipe);
  EXPECT_EQ(*checksum, std::string("sha256:") + hex);

  const auto empty = scratch_dir();
  EXPECT_FALSE(economy_data_checksum(engine::Resources(empty), problem));
  // With no data file present, the problem names the first one in the order of hashing.
  EXPECT_EQ(problem, "the economy data file " + (empty / "OrderCatalogue.json").string() + " cannot be read");
}

TEST(SeedsMerge, ShardsRunUnderGnuParallelMergeIntoTheSingleRunsReport) {
  const auto dir = scratch_dir();
  const std::vector<std::string> args = {"--world", "1", "--pace", "all", "--last-level", "2"};
  ASSERT_EQ(campaign(args, "1-6", "", dir / "single.json").code, kExitDone);
  // As the README runs them: one shard a job, three at a time, then one merge of them all.
  const std::string sim = "'" + built_sim().string() + "'";
  // GNU Parallel puts 1, 2 and 3 in place of {} both in the shard option and in the report's name,
  // so the jobs write to different files. The halt option stops the other jobs as soon as one
  // fails, and the failure reaches the exit status asserted below.
  const std::string shards = std::string(TT_PARALLEL) + " --will-cite --halt now,fail=1 -j 3 " + sim +
                             " campaign --world 1 --pace all --last-level 2 --seeds 1-6 --jobs 1 --shard {}/3 --report '" +
                             (dir / "shard-{}.json").string() + "' ::: 1 2 3 >'" + (dir / "parallel.log").string() + "' 2>&1";
  ASSERT_EQ(std::system(shards.c_str()), 0) << text_of(dir / "parallel.log");
  // The star stands outside the quotes so that the shell expands it to the three shard reports.
  // The log is appended to, which keeps the output of the shards for the failure message.
  const std::string merge = sim + " merge '" + dir.string() + "'/shard-*.json --report '" + (dir / "merged.json").string() +
                            "' >>'" + (dir / "parallel.log").string() + "' 2>&1";
  ASSERT_EQ(std::system(merge.c_str()), 0) << text_of(dir / "parallel.log");
  EXPECT_EQ(text_of(dir / "merged.json"), text_of(dir / "single.json"));
}

}  // namespace
}  // namespace game::sim::testing
