// The command line's refusals: every bad argument exits 2 with a message naming what is
// wrong and where, before anything is played or written.
#include <gtest/gtest.h>

#include <sqlite3.h>
#include <unistd.h>

#include <fstream>

#include "platform/save_lock.h"
#include "platform/version.h"
#include "program_copy.h"
#include "sim_test_support.h"

namespace game::sim::testing {
namespace {

// One refused command line: args holds everything after the program's name, so an empty list means
// that no command was given, and label only identifies the case when an expectation fails.
struct BadArgs {
  const char* label;
  std::vector<std::string> args;
  std::string message;  // a part of the message
};

// The stream is a temporary that is closed at the end of the statement, so the text is in the file
// before the simulator opens it. An existing file is replaced.
void write(const std::filesystem::path& path, const std::string& text) { std::ofstream(path) << text; }

TEST(SimCli, RefusesBadArgumentsWithExitCode2AndAClearMessage) {
  const auto dir = scratch_dir();
  // Each of these files carries a single defect, so the message can be tied to one check. This one
  // ends after the colon and is not JSON at all.
  write(dir / "broken.json", "{\"kabab_update\": ");
  // Valid JSON, but a list where an object of upgrade keys is expected.
  write(dir / "list.json", "[1, 2]");
  // The keys the simulator knows are spelt \"kabab\"; the near miss \"kebab\" must be refused by
  // name, not ignored, or a typing error would play the level without the upgrade.
  write(dir / "unknown.json", "{\"kebab_update\": 1}");
  write(dir / "too_high.json", "{\"kabab_update\": 3}");
  write(dir / "fraction.json", "{\"steamer_update\": 1.5}");
  // The parent folder is never created. Each case appends its own extension to this path, so that
  // the extension passes and only the folder is left to complain about.
  const std::string missing_folder = (dir / "no_such_folder" / "out").string();
  const std::vector<BadArgs> cases = {
      {"unknown world", {"play", "--world", "4", "--level", "1"}, "unknown world 4"},
      {"level zero", {"play", "--world", "1", "--level", "0"}, "world 1 has no level 0"},
      {"level past the end", {"play", "--world", "2", "--level", "51"}, "levels are 1 to 50"},
      {"unknown pace", {"play", "--world", "1", "--level", "1", "--pace", "fast"}, "unknown pace 'fast'"},
      {"no world", {"play", "--level", "1"}, "--world"},
      {"a pace that is not a choice", {"play", "--world", "1", "--level", "1", "--relaxed", "80"}, "--relaxed"},
      {"not a number", {"play", "--world", "one", "--level", "1"}, "--world"},
      {"no command", {}, "subcommand"},
      {"missing upgrades file", {"play", "--world", "1", "--level", "1", "--upgrades", (dir / "nope.json").string()},
       "nope.json' cannot be opened"},
      {"malformed upgrades file", {"play", "--world", "1", "--level", "1", "--upgrades", (dir / "broken.json").string()},
       "broken.json': not valid JSON"},
      {"upgrades not an object", {"play", "--world", "1", "--level", "1", "--upgrades", (dir / "list.json").string()},
       "list.json': expected a JSON object"},
      {"unknown upgrade key", {"play", "--world", "1", "--level", "1", "--upgrades", (dir / "unknown.json").string()},
       "key \"kebab_update\" is not an upgrade key"},
      {"upgrade level too high", {"play", "--world", "1", "--level", "1", "--upgrades", (dir / "too_high.json").string()},
       "key \"kabab_update\" is 3, outside 0..2"},
      {"upgrade level not whole", {"play", "--world", "1", "--level", "1", "--upgrades", (dir / "fraction.json").string()},
       "key \"steamer_update\" must be a whole number"},
      {"save in a missing folder", {"play", "--world", "1", "--level", "1", "--save", missing_folder + ".sqlite3"},
       "no_such_folder' does not exist"},
      {"campaign pace", {"campaign", "--world", "1", "--pace", "sleepy"}, "unknown pace 'sleepy'"},
      {"campaign last level", {"campaign", "--world", "1", "--last-level", "41"}, "world 1 has no level 41"},
      {"report extension", {"campaign", "--world", "1", "--report", (dir / "report.txt").string()},
       "must end in .json or .csv"},
      {"report folder", {"campaign", "--world", "1", "--report", missing_folder + ".json"}, "no_such_folder' does not exist"},
      {"chart folder", {"campaign", "--world", "1", "--chart", missing_folder + ".svg"}, "no_such_folder' does not exist"},
      {"chart is a folder", {"campaign", "--world", "1", "--chart", dir.string()}, "is a folder"},
  };
  for (const auto& c : cases) {
    const CliRun run = run_cli(c.args);
    EXPECT_EQ(run.code, kExitBadArguments) << c.label;
    // Only a part of the message is compared, which leaves its wording free around the words that
    // name the fault.
    EXPECT_NE(run.err.find(c.message), std::string::npos) << c.label << ": " << run.err;
    EXPECT_TRUE(run.out.empty()) << c.label << ": nothing is played: " << run.out;
  }
  // The refused report must not exist even as an empty file: the extension has to be checked
  // before the file is opened for writing.
  EXPECT_FALSE(std::filesystem::exists(dir / "report.txt"));
}

TEST(SimCli, VersionNamesTheBuild) {
  const CliRun run = run_cli({"--version"});
  EXPECT_EQ(run.code, kExitDone);
  // The whole output is compared, so an extra line or a missing newline fails as well.
  EXPECT_EQ(run.out, "threetables-sim " + engine::version_text() + "\n");
  EXPECT_EQ(run.err, "");
}

TEST(SimCli, ALevelBeyondTheSavesProgressIsRefused) {
  const auto dir = scratch_dir();
  const std::string save = (dir / "save.sqlite3").string();
  // No earlier run wrote this save, so its progress stands at level 1. Level 5 exists in world 1,
  // so it is the save that refuses it, not the range check.
  const CliRun run = run_cli({"play", "--world", "1", "--level", "5", "--save", save});
  EXPECT_EQ(run.code, kExitBadArguments);
  EXPECT_NE(run.err.find("level 5 of world 1 is locked in save '" + save + "' (unlocked up to level 1)"),
            std::string::npos)
      << run.err;
}

TEST(SimCli, PlayPrintsEachServedCustomerAndTheResult) {
  // The seed is fixed because the expectations below depend on how this one game goes, down to its
  // being won.
  const CliRun run = run_cli({"play", "--world", "1", "--level", "2", "--seed", "3", "--trace"});
  ASSERT_EQ(run.code, kExitDone) << run.err;
  EXPECT_NE(run.out.find("s  served T1_"), std::string::npos) << run.out;
  EXPECT_NE(run.out.find("cook a kebab"), std::string::npos) << "the trace shows actions: " << run.out;
  EXPECT_NE(run.out.find("result: world 1 level 2: earned "), std::string::npos) << run.out;
  EXPECT_NE(run.out.find(", win\n"), std::string::npos) << run.out;
}

// Every world has its skills now: the breakfast kitchen is played to its result as well.
TEST(SimCli, PlaysALevelAtARelaxedPaceWithoutDragging) {
  const CliRun run =
      run_cli({"play", "--world", "1", "--level", "2", "--seed", "3", "--relaxed", "50", "--without-dragging"});
  EXPECT_EQ(run.code, kExitDone) << run.err;
  EXPECT_NE(run.out.find("result: world 1 level 2"), std::string::npos) << run.out;
}

TEST(SimCli, PlaysTheBreakfastKitchen) {
  const CliRun run = run_cli({"play", "--world", "3", "--level", "1", "--trace"});
  // Stops here on failure, since the output of a failed run would only repeat the same problem in
  // the searches below.
  ASSERT_EQ(run.code, kExitDone) << run.err;
  EXPECT_NE(run.out.find("fry an egg"), std::string::npos) << run.out;
  EXPECT_NE(run.out.find("result: world 3 level 1: earned "), std::string::npos) << run.out;
}

// Two programs on one save would each overwrite the other's progress.
TEST(SimCli, ASaveAnotherProgramHasIsRefused) {
  const auto dir = scratch_dir();
  const std::string save = (dir / "save.sqlite3").string();
  std::string problem;
  // The lock is kept in a local variable that lives to the end of the test, so it is still held
  // while the simulator tries to open the same save.
  const auto held = engine::SaveLock::acquire(save, problem);
  ASSERT_TRUE(held) << problem;
  const CliRun run = run_cli({"play", "--world", "1", "--level", "1", "--save", save});
  EXPECT_EQ(run.code, kExitBadArguments);
  EXPECT_NE(run.err.find("saved game " + save + " is in use by"), std::string::npos) << run.err;
  // The holder named in the message must be this test's own process, as it took the lock.
  EXPECT_NE(run.err.find("(process " + std::to_string(::getpid()) + ")"), std::string::npos) << run.err;
  EXPECT_TRUE(run.out.empty()) << run.out;
}

TEST(SimCli, ASaveThatCannotBeWrittenIsNotPlayedOn) {
  const auto dir = scratch_dir();
  const std::string save = (dir / "save.sqlite3").string();
  // This first run creates the save. The connection opened next has no SQLITE_OPEN_CREATE flag and
  // would fail on a missing file.
  ASSERT_EQ(run_cli({"play", "--world", "1", "--level", "1", "--save", save}).code, kExitDone);
  sqlite3* other = nullptr;
  ASSERT_EQ(sqlite3_open_v2(save.c_str(), &other, SQLITE_OPEN_READWRITE, nullptr), SQLITE_OK);
  // IMMEDIATE takes SQLite's write lock at once, while a plain BEGIN would wait for the first
  // write and leave the save free. The connection does not go through SaveLock, so the simulator
  // gets past that check and meets the busy database instead.
  ASSERT_EQ(sqlite3_exec(other, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr), SQLITE_OK);
  const CliRun run = run_cli({"play", "--world", "1", "--level", "1", "--save", save});
  // The transaction ends and the connection closes before the expectations are evaluated, whatever
  // their outcome.
  sqlite3_exec(other, "ROLLBACK", nullptr, nullptr, nullptr);
  sqlite3_close(other);
  // The arguments were fine and only the save could not be written, so the code is the one for a
  // failed run, not for bad arguments.
  EXPECT_EQ(run.code, kExitFailed);
  EXPECT_NE(run.err.find("saved game " + save + " cannot be written (another program is writing to it); nothing was played"),
            std::string::npos)
      << run.err;
  EXPECT_TRUE(run.out.empty()) << run.out;
}

// The simulator says what is wrong with the level data itself, not only that it cannot play.
TEST(SimCli, BrokenLevelDataIsNamedWithItsFileAndPlace) {
  const auto dir = scratch_dir();
  // On Linux this link leads to the running test program; the simulator is looked up one folder
  // above the test's own.
  const std::filesystem::path self = std::filesystem::read_symlink("/proc/self/exe");
  // The edit repeats the id key inside one order. Many JSON readers silently keep the last of two
  // equal keys, so this damage shows only if the loader looks for duplicates itself.
  const auto sim = tt_test::copy_program_with_assets(self.parent_path().parent_path() / "threetables-sim", dir,
                                                     "OrderCatalogue.json", "\"T1_A2\"", "\"T1_A2\", \"id\": \"T1_A2\"");
  // The copy has to run as a program of its own to find the edited assets beside it. The quotes
  // keep paths with spaces whole for the shell, and the two streams go to separate files.
  const std::string command = "'" + sim.string() + "' play --world 1 --level 1 >'" + (dir / "out.txt").string() +
                              "' 2>'" + (dir / "err.txt").string() + "'";
  const int status = std::system(command.c_str());
  // std::system returns a wait status, not the exit code, so the code has to be extracted first.
  EXPECT_EQ(WEXITSTATUS(status), kExitFailed);
  std::ifstream err_file(dir / "err.txt");
  const std::string err((std::istreambuf_iterator<char>(err_file)), std::istreambuf_iterator<char>());
  // The expected path is that of the copied assets, which also proves that the copy did not read
  // the original data.
  EXPECT_NE(err.find("level 1 of world 1 cannot be started: the level data cannot be used: " +
                     (sim.parent_path() / "assets" / "OrderCatalogue.json").string() + ": $.worlds[0].orders[1].id: key \"id\" appears twice"),
            std::string::npos)
      << err;
}

}  // namespace
}  // namespace game::sim::testing
