// The `threetables` program end to end: its command line, and its pictures under a real
// X server (Xvfb) and without any display.
#include <SDL.h>
#include <SDL_image.h>
#include <gtest/gtest.h>
#include <signal.h>
#include <spawn.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <regex>
#include <string>
#include <thread>

#include <sqlite3.h>

#include "frontend/art_gallery_scene.h"
#include "frontend/sdl_handles.h"
#include "platform/version.h"
#include "platform/preference_store.h"
#include "program_copy.h"

extern char** environ;

namespace frontend {
namespace {

namespace fs = std::filesystem;

// The program is built beside the tests' folder.
fs::path program() {
  std::error_code ec;
  const fs::path self = fs::read_symlink("/proc/self/exe", ec);
  return self.parent_path().parent_path() / "threetables";
}

fs::path scratch_dir() {
  const char* tmp = std::getenv("TT_TEST_TMP");
  fs::path dir = fs::path(tmp && *tmp ? tmp : fs::temp_directory_path().string()) /
                 ("frontend-" + std::to_string(getpid()));
  fs::create_directories(dir);
  return dir;
}

// Leaks inside the system libraries SDL loads (the D-Bus connection it never closes, X and
// GL drivers) are theirs; a sanitizer build of the program must not fail on them.
void write_leak_suppressions(const fs::path& dir) {
  std::FILE* f = std::fopen((dir / "lsan.supp").c_str(), "w");
  if (!f) return;
  std::fputs("leak:libdbus-1.so\nleak:libX11.so\nleak:libGLX\nleak:libEGL\nleak:libGL\nleak:dri.so\n"
             "leak:libLLVM\nleak:libfontconfig.so\nleak:libxcb\n",
             f);
  std::fclose(f);
}

// Runs the program through the shell with its saves and logs kept in `dir`; returns its exit code.
int run(const std::string& env_and_args, const fs::path& dir) {
  write_leak_suppressions(dir);
  // Exported, so every program of a compound command keeps to the test's folder.
  const std::string command = "cd '" + dir.string() + "' && export LSAN_OPTIONS=suppressions=lsan.supp XDG_DATA_HOME='" +
                              dir.string() + "' XDG_STATE_HOME='" + dir.string() + "' XDG_CONFIG_HOME='" + dir.string() +
                              "' SDL_AUDIODRIVER=dummy && { " + env_and_args + "; } >out.txt 2>err.txt";
  const int status = std::system(command.c_str());
  return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

std::string read_file(const fs::path& path) {
  std::string text;
  std::FILE* f = std::fopen(path.c_str(), "r");
  if (!f) return text;
  char buffer[4096];
  std::size_t got = 0;
  while ((got = std::fread(buffer, 1, sizeof buffer, f)) > 0) text.append(buffer, got);
  std::fclose(f);
  return text;
}

void write_file(const fs::path& path, const std::string& text) {
  fs::create_directories(path.parent_path());
  std::FILE* f = std::fopen(path.c_str(), "w");
  ASSERT_NE(f, nullptr) << path;
  std::fputs(text.c_str(), f);
  std::fclose(f);
}

mode_t mode_of(const fs::path& path) {
  struct stat info {};
  return ::stat(path.c_str(), &info) == 0 ? (info.st_mode & 07777) : 0;
}

class ProgramTest : public ::testing::Test {
 protected:
  void SetUp() override {
    if (!fs::exists(program())) GTEST_SKIP() << "build the threetables target first (" << program() << ")";
    dir_ = scratch_dir();
  }
  void TearDown() override {
    std::error_code ec;
    if (!dir_.empty()) fs::remove_all(dir_, ec);
  }
  std::string bin() const { return "'" + program().string() + "'"; }

  fs::path dir_;
};

TEST_F(ProgramTest, BadFlagsAndMissingDisplaysGiveClearExitCodes) {
  const std::pair<std::string, int> cases[] = {
      {bin() + " --help", 0},
      {bin() + " --level 41", 2},
      {bin() + " --world 2 --level 0", 2},
      {bin() + " --world 4", 2},
      {bin() + " --no-such-flag", 2},
      {bin() + " --scene no_such_scene --screenshot x.png", 2},
      {bin() + " --text-size 130 --screenshot x.png", 2},
      {"env -u DISPLAY -u WAYLAND_DISPLAY -u SDL_VIDEODRIVER " + bin(), 1},
  };
  for (const auto& [command, code] : cases) EXPECT_EQ(run(command, dir_), code) << command;
  run("env -u DISPLAY -u WAYLAND_DISPLAY -u SDL_VIDEODRIVER " + bin(), dir_);
  std::string err;
  {
    std::FILE* f = std::fopen((dir_ / "err.txt").c_str(), "r");
    ASSERT_NE(f, nullptr);
    char buffer[1024] = {};
    err.assign(buffer, std::fread(buffer, 1, sizeof buffer - 1, f));
    std::fclose(f);
  }
  EXPECT_NE(err.find("threetables-sim play --world 1 --level 1"), std::string::npos) << err;
}

// What a bug report names: the version and, in a build from git, the commit it was built from;
// each run's lines in the log start with the same text.
TEST_F(ProgramTest, VersionNamesTheBuildAndStartsTheLog) {
  ASSERT_EQ(run(bin() + " --version", dir_), 0);
  const std::string printed = read_file(dir_ / "out.txt");
  EXPECT_EQ(printed, "threetables " + engine::version_text() + "\n");
  EXPECT_TRUE(std::regex_match(std::string(engine::version_number()), std::regex(R"(\d+\.\d+\.\d+)")))
      << engine::version_number();
  const fs::path source = fs::path(TT_SOURCE_ASSETS_DIR).parent_path();
  if (fs::exists(source / ".git") && run("git -C '" + source.string() + "' rev-parse --short=12 HEAD", dir_) == 0) {
    const std::string head = read_file(dir_ / "out.txt").substr(0, 12);
    EXPECT_EQ(printed.rfind("threetables " + std::string(engine::version_number()) + " (commit " + head, 0), 0u)
        << printed << " is not the checked-out commit " << head;
  }
  run("env -u DISPLAY -u WAYLAND_DISPLAY -u SDL_VIDEODRIVER " + bin(), dir_);
  const std::string log = read_file(dir_ / "threetables" / "threetables.log");
  const std::string first_line = log.substr(0, log.find('\n'));
  EXPECT_TRUE(first_line.ends_with("[info] threetables " + engine::version_text())) << log;
}

// An X server of its own for as long as the test runs. Xvfb picks a free display number
// itself (-displayfd), so tests running side by side never race for the same one.
class Xvfb {
 public:
  Xvfb() {
    int fds[2];
    if (pipe(fds) != 0) return;
    const std::string fd_arg = std::to_string(fds[1]);
    const char* argv[] = {"Xvfb", "-displayfd", fd_arg.c_str(), "-screen", "0", "1280x720x24", "-nolisten", "tcp", nullptr};
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, 2, "/dev/null", 0x1 /* O_WRONLY */, 0);
    posix_spawn_file_actions_addclose(&actions, fds[0]);
    const int rc = posix_spawnp(&pid_, "Xvfb", &actions, nullptr, const_cast<char* const*>(argv), environ);
    posix_spawn_file_actions_destroy(&actions);
    close(fds[1]);
    if (rc != 0) {
      close(fds[0]);
      pid_ = -1;
      return;
    }
    // Xvfb writes the display number once it accepts connections.
    std::string number;
    char c = 0;
    while (read(fds[0], &c, 1) == 1 && c != '\n') number += c;
    close(fds[0]);
    if (!number.empty()) display_ = ":" + number;
  }
  ~Xvfb() {
    if (pid_ <= 0) return;
    kill(pid_, SIGTERM);
    waitpid(pid_, nullptr, 0);
  }
  const std::string& display() const { return display_; }

 private:
  pid_t pid_ = -1;
  std::string display_;
};

bool xvfb_installed() { return std::system("command -v Xvfb >/dev/null 2>&1") == 0; }

// Size and the number of distinct colours in a sample grid of a PNG.
struct PngFacts {
  int width = 0, height = 0, colours = 0;
};

PngFacts read_png(const fs::path& path) {
  PngFacts facts;
  SDL_Init(0);
  SurfacePtr loaded(IMG_Load(path.c_str()));
  if (!loaded) return facts;
  SurfacePtr rgba(SDL_ConvertSurfaceFormat(loaded.get(), SDL_PIXELFORMAT_RGBA32, 0));
  facts.width = rgba->w;
  facts.height = rgba->h;
  std::vector<Uint32> seen;
  for (int y = 0; y < rgba->h; y += 24) {
    for (int x = 0; x < rgba->w; x += 24) {
      Uint32 v = 0;
      SDL_memcpy(&v, static_cast<const Uint8*>(rgba->pixels) + y * rgba->pitch + x * 4, 4);
      if (std::find(seen.begin(), seen.end(), v) == seen.end()) seen.push_back(v);
    }
  }
  facts.colours = static_cast<int>(seen.size());
  return facts;
}

TEST_F(ProgramTest, ScreenshotOfASceneIsAFullFrameUnderXvfbAndWithoutADisplay) {
  if (!xvfb_installed()) GTEST_SKIP() << "Xvfb is not installed";
  Xvfb x;
  ASSERT_FALSE(x.display().empty()) << "Xvfb did not start";
  const std::string scene = std::string(kArtGalleryScene);
  ASSERT_EQ(run("DISPLAY=" + x.display() + " " + bin() + " --scene " + scene + " --screenshot x11.png --after 1", dir_), 0);
  ASSERT_EQ(run("env -u DISPLAY -u WAYLAND_DISPLAY " + bin() + " --scene " + scene + " --screenshot none.png --after 1", dir_), 0);
  for (const char* file : {"x11.png", "none.png"}) {
    const PngFacts facts = read_png(dir_ / file);
    EXPECT_EQ(facts.width, 1280) << file;
    EXPECT_EQ(facts.height, 720) << file;
    EXPECT_GT(facts.colours, 8) << file;
  }
}

// The colour at a pixel of a saved screenshot, as 0xRRGGBB.
Uint32 colour_at(const fs::path& path, int x, int y) {
  SDL_Init(0);
  SurfacePtr loaded(IMG_Load(path.c_str()));
  if (!loaded) return 0;
  SurfacePtr rgba(SDL_ConvertSurfaceFormat(loaded.get(), SDL_PIXELFORMAT_RGBA32, 0));
  const Uint8* p = static_cast<const Uint8*>(rgba->pixels) + y * rgba->pitch + x * 4;
  return static_cast<Uint32>(p[0]) << 16 | static_cast<Uint32>(p[1]) << 8 | p[2];
}

TEST_F(ProgramTest, AScreenshotShowsANamedDialogOpenAndAWrongNameListsTheScreensDialogs) {
  ASSERT_EQ(run(bin() + " --scene LevelMap --screenshot map.png --after 1", dir_), 0);
  ASSERT_EQ(run(bin() + " --scene LevelMap --open settings_dialog --screenshot settings.png --after 1", dir_), 0);
  // The middle of the screen is the settings dialog's pale panel, over the darkened map.
  const Uint32 panel = colour_at(dir_ / "settings.png", 640, 580);
  EXPECT_NE(panel, colour_at(dir_ / "map.png", 640, 580));
  EXPECT_GT(panel & 0xff, 0xc0u) << std::hex << panel;

  EXPECT_EQ(run(bin() + " --scene LevelMap --open no_such_dialog --screenshot x.png", dir_), 2);
  const std::string err = read_file(dir_ / "err.txt");
  EXPECT_NE(err.find("no dialog named \"no_such_dialog\""), std::string::npos) << err;
  EXPECT_NE(err.find("settings_dialog"), std::string::npos) << err;
}

TEST_F(ProgramTest, TheWindowOpensRunsAndClosesCleanlyUnderXvfb) {
  if (!xvfb_installed()) GTEST_SKIP() << "Xvfb is not installed";
  Xvfb x;
  ASSERT_FALSE(x.display().empty()) << "Xvfb did not start";
  // SDL loads the X libraries itself and unloads them at exit, so a sanitizer cannot even name
  // what they leave behind: leak checks of this run are left to the screenshot test's runs.
  EXPECT_EQ(run("LSAN_OPTIONS=detect_leaks=0 DISPLAY=" + x.display() + " " + bin() + " --scene " +
                    std::string(kArtGalleryScene) + " --run-for 1",
                dir_),
            0);
  EXPECT_TRUE(fs::exists(dir_ / "threetables" / "prefs.sqlite3"));  // the saved game was opened and closed
  EXPECT_TRUE(fs::exists(dir_ / "threetables" / "threetables.log"));
}

// A person who pasted the mail password into a broken settings file learns what is wrong on
// the terminal, and neither the terminal nor the log shows the password.
TEST_F(ProgramTest, SettingsProblemsReachTheTerminalAndNeverThePassword) {
  const fs::path settings = dir_ / "threetables" / "settings.json";
  write_file(settings, R"({"mail": {"password": "Hunter-77\Pa55"}})");
  const std::string scene = std::string(kArtGalleryScene);
  ASSERT_EQ(run("THREETABLES_MAIL_PASSWORD='Hunter-77\\Pa55' " + bin() + " --scene " + scene + " --screenshot x.png --after 0",
                dir_),
            0);
  const std::string err = read_file(dir_ / "err.txt");
  EXPECT_NE(err.find(settings.string() + ": line 1, column"), std::string::npos) << err;
  const std::string log = read_file(dir_ / "threetables" / "threetables.log");
  EXPECT_NE(log.find(settings.string()), std::string::npos) << log;
  for (const std::string* text : {&err, &log}) EXPECT_EQ(text->find("Pa55"), std::string::npos) << *text;
  EXPECT_EQ(mode_of(dir_ / "threetables" / "threetables.log"), 0600u);
  EXPECT_EQ(mode_of(dir_ / "threetables"), 0700u);
}

// The rows of a save file, "key=value" in key order; empty when it has none.
std::string rows_of(const fs::path& save) {
  sqlite3* db = nullptr;
  std::string rows;
  if (sqlite3_open_v2(save.c_str(), &db, SQLITE_OPEN_READONLY, nullptr) == SQLITE_OK) {
    sqlite3_stmt* stmt = nullptr;
    if (sqlite3_prepare_v2(db, "SELECT key, value FROM prefs ORDER BY key", -1, &stmt, nullptr) == SQLITE_OK) {
      while (sqlite3_step(stmt) == SQLITE_ROW) {
        rows += std::string(reinterpret_cast<const char*>(sqlite3_column_text(stmt, 0))) + "=" +
                reinterpret_cast<const char*>(sqlite3_column_text(stmt, 1)) + " ";
      }
    }
    sqlite3_finalize(stmt);
  }
  sqlite3_close(db);
  return rows;
}

// How wide the dark letters on a row of a screenshot run between x0 and x1.
int ink_width(const fs::path& path, int y, int x0, int x1) {
  SDL_Init(0);
  SurfacePtr loaded(IMG_Load(path.c_str()));
  if (!loaded) return 0;
  SurfacePtr rgba(SDL_ConvertSurfaceFormat(loaded.get(), SDL_PIXELFORMAT_RGBA32, 0));
  int first = -1, last = -1;
  for (int x = x0; x < x1; ++x) {
    const Uint8* p = static_cast<const Uint8*>(rgba->pixels) + y * rgba->pitch + x * 4;
    if (p[0] + p[1] + p[2] >= 3 * 60) continue;
    if (first < 0) first = x;
    last = x;
  }
  return first < 0 ? 0 : last - first + 1;
}

// The text size asked on the command line is drawn for that run only: the save keeps the
// player's own choice.
TEST_F(ProgramTest, ATextSizeForOneRunDrawsLargerLettersAndLeavesTheSaveAlone) {
  ASSERT_EQ(run(bin() + " --scene MainMenu --screenshot normal.png --after 1", dir_), 0);
  ASSERT_EQ(run(bin() + " --scene MainMenu --text-size 150 --screenshot large.png --after 1", dir_), 0);
  // The PLAY button's label, across its middle.
  const int normal = ink_width(dir_ / "normal.png", 340, 490, 790), large = ink_width(dir_ / "large.png", 340, 490, 790);
  EXPECT_GT(normal, 60);
  EXPECT_GT(large, normal * 1.3) << normal << " px against " << large;
  EXPECT_EQ(rows_of(dir_ / "threetables" / "prefs.sqlite3").find("text_size"), std::string::npos);
}

// A level that cannot be played is refused before it starts: the person is told why and where
// the log is, and the save is left untouched.
TEST_F(ProgramTest, ALevelThatCannotBePlayedIsRefusedAndNothingIsSaved) {
  const fs::path broken = tt_test::copy_program_with_assets(program(), dir_, "EconomySheet.json", "\"Coins\": ", "\"Coins\": 1e999, \"x\": ");
  const fs::path save = dir_ / "threetables" / "prefs.sqlite3";
  const fs::path log = dir_ / "threetables" / "threetables.log";
  struct Case {
    std::string command;
    int code;
    std::string said;
  };
  const Case cases[] = {
      {bin() + " --level 5 --screenshot l5.png", 2,
       "level 5 of world 1 is not unlocked yet in this save; the highest level that can be played is 1 (--level 1)"},
      {"'" + broken.string() + "' --screenshot broken.png", 1,
       "the level data cannot be used: " + (broken.parent_path() / "assets" / "EconomySheet.json").string() +
           ": line "},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.command);
    EXPECT_EQ(run(c.command, dir_), c.code);
    const std::string err = read_file(dir_ / "err.txt");
    EXPECT_NE(err.find(c.said), std::string::npos) << err;
    EXPECT_NE(err.find("the log is " + log.string()), std::string::npos) << err;
    EXPECT_EQ(rows_of(save), "");
  }
  EXPECT_NE(read_file(dir_ / "err.txt").find("(at $[0][0].Coins): number out of range"), std::string::npos);
  // The refusal is on the screen too.
  const PngFacts shown = read_png(dir_ / "broken.png");
  EXPECT_EQ(shown.width, 1280);
  EXPECT_GT(shown.colours, 2);
}

TEST_F(ProgramTest, ADishPictureTheArtCannotDrawIsRefused) {
  const fs::path broken = tt_test::copy_program_with_assets(program(), dir_, "OrderCatalogue.json", "\"salad1_2\"",
                                                            "\"salad1_glowing\"");
  EXPECT_EQ(run("'" + broken.string() + "' --screenshot x.png", dir_), 1);
  const std::string err = read_file(dir_ / "err.txt");
  EXPECT_NE(err.find("OrderCatalogue.json: world 1, \"components\".\"salad1\", \"pictures\"[2]: \"salad1_glowing\" is "
                     "not a picture of the art table"),
            std::string::npos)
      << err;
}

// The red band the window draws across the top for a notice about the saved game.
bool has_notice_band(const fs::path& png) {
  SDL_Init(0);
  SurfacePtr picture(IMG_Load(png.c_str()));
  if (!picture) return false;
  SurfacePtr rgba(SDL_ConvertSurfaceFormat(picture.get(), SDL_PIXELFORMAT_RGBA32, 0));
  Uint8 rgb[4];
  SDL_memcpy(rgb, static_cast<const Uint8*>(rgba->pixels) + 8 * rgba->pitch + 8 * 4, 4);
  return std::abs(rgb[0] - 70) <= 12 && std::abs(rgb[1] - 24) <= 12;
}

TEST_F(ProgramTest, ASecondProgramOnTheSameSaveIsToldWhoHasIt) {
  const fs::path save = dir_ / "threetables" / "prefs.sqlite3";
  fs::create_directories(save.parent_path());
  const std::string holder = "flock '" + save.string() + ".lock' sleep 30 & holder=$!; sleep 0.2; ";
  EXPECT_EQ(run(holder + bin() + " --screenshot x.png; code=$?; kill $holder; exit $code", dir_), 1);
  const std::string err = read_file(dir_ / "err.txt");
  EXPECT_NE(err.find("saved game " + save.string() + " is in use by another program"), std::string::npos) << err;
}

// Another program holds the save's write lock: the game plays on from the saved progress, the
// terminal says once that nothing is saved, and the picture carries the notice.
TEST_F(ProgramTest, ASaveThatCannotBeWrittenIsAnnouncedOnTheTerminalAndInThePicture) {
  const fs::path save = dir_ / "threetables" / "prefs.sqlite3";
  ASSERT_EQ(run(bin() + " --screenshot first.png --after 0", dir_), 0);
  sqlite3* other = nullptr;
  ASSERT_EQ(sqlite3_open_v2(save.c_str(), &other, SQLITE_OPEN_READWRITE, nullptr), SQLITE_OK);
  ASSERT_EQ(sqlite3_exec(other, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr), SQLITE_OK);
  EXPECT_EQ(run(bin() + " --screenshot held.png --after 3", dir_), 0);
  sqlite3_exec(other, "ROLLBACK", nullptr, nullptr, nullptr);
  sqlite3_close(other);
  const std::string err = read_file(dir_ / "err.txt");
  EXPECT_NE(err.find("saved game " + save.string() + " cannot be written (another program is writing to it)"),
            std::string::npos)
      << err;
  EXPECT_TRUE(has_notice_band(dir_ / "held.png"));
}

// A damaged save is moved aside and a fresh game starts: the terminal says where it went, and
// so does a band across the top of the picture (not just a fresh game's privacy notice).
TEST_F(ProgramTest, ADamagedSaveMovedAsideIsToldOnTheTerminalAndInThePicture) {
  const fs::path save = dir_ / "threetables" / "prefs.sqlite3";
  fs::create_directories(save.parent_path());
  std::ofstream(save) << std::string(5000, 'Z');
  EXPECT_EQ(run(bin() + " --screenshot damaged.png --after 1", dir_), 0);
  const std::string err = read_file(dir_ / "err.txt");
  EXPECT_NE(err.find("saved game " + save.string() + " is damaged (file is not a database); moved it to " +
                     save.string() + ".damaged-"),
            std::string::npos)
      << err;
  EXPECT_TRUE(has_notice_band(dir_ / "damaged.png"));
}

TEST_F(ProgramTest, AnUnreachableDisplayEndsTheProgramWithAClearMessage) {
  EXPECT_EQ(run("timeout 10 env -u WAYLAND_DISPLAY -u SDL_VIDEODRIVER DISPLAY=:97 " + bin(), dir_), 1);
  const std::string err = read_file(dir_ / "err.txt");
  EXPECT_NE(err.find("cannot reach the display DISPLAY=:97"), std::string::npos) << err;
}

// Under a real X server: the title comes from the settings, and the sound back-end, looking
// for a device that is not there, says nothing on the terminal.
TEST_F(ProgramTest, TheWindowIsTitledFromTheSettingsAndTheTerminalStaysQuiet) {
  if (!xvfb_installed() || std::system("command -v xwininfo >/dev/null 2>&1") != 0) {
    GTEST_SKIP() << "Xvfb or xwininfo is not installed";
  }
  Xvfb x;
  ASSERT_FALSE(x.display().empty()) << "Xvfb did not start";
  write_file(dir_ / "threetables" / "settings.json", R"({"game": {"title": "Grill of the Valley"}})");
  // A loaded machine may take seconds to open the window: look for up to 30 s, then let the
  // game run on a moment and end it as a desktop does (SIGTERM is a quit request).
  const std::string look = "for i in $(seq 300); do sleep 0.1; xwininfo -display " + x.display() +
                           " -root -tree 2>/dev/null | grep -q 'Grill of the Valley' && echo titled >title.txt && break; done";
  const int code = run("LSAN_OPTIONS=detect_leaks=0 DISPLAY=" + x.display() + " env -u SDL_AUDIODRIVER " + bin() +
                           " --run-for 60 & game=$!; " + look + "; sleep 1; kill -TERM $game; wait $game",
                       dir_);
  EXPECT_EQ(code, 0);
  EXPECT_EQ(read_file(dir_ / "title.txt"), "titled\n");
  const std::string err = read_file(dir_ / "err.txt");
  EXPECT_EQ(err.find("ALSA"), std::string::npos) << err;
  EXPECT_EQ(err, "");
}

// A player's installation: both programs, the assets, the desktop entry, icon, metadata and
// manual pages under the prefix; the installed game, started from another folder, draws from the installed assets.
TEST_F(ProgramTest, AnInstalledGameRunsFromItsPrefixWithItsOwnAssets) {
  const fs::path prefix = dir_ / "prefix";
  const std::string install = "'" + std::string(TT_CMAKE_COMMAND) + "' --install '" + std::string(TT_BUILD_DIR) +
                              "' --prefix '" + prefix.string() + "' >install.txt 2>&1";
  ASSERT_EQ(run(install, dir_), 0) << read_file(dir_ / "install.txt");
  for (const char* file : {"bin/threetables", "bin/threetables-sim", "share/threetables/assets/EconomySheet.json",
                           "share/threetables/assets/art", "share/applications/io.github.threetables.ThreeTables.desktop",
                           "share/icons/hicolor/scalable/apps/io.github.threetables.ThreeTables.svg",
                           "share/metainfo/io.github.threetables.ThreeTables.metainfo.xml",
                           "share/man/man6/threetables.6.gz", "share/man/man6/threetables-sim.6.gz"}) {
    EXPECT_TRUE(fs::exists(prefix / file)) << file;
  }
  EXPECT_FALSE(fs::exists(prefix / "games")) << "only the Debian package keeps the programs in games/";
  const std::string desktop = read_file(prefix / "share/applications/io.github.threetables.ThreeTables.desktop");
  EXPECT_NE(desktop.find("Exec=threetables\n"), std::string::npos) << desktop;
  EXPECT_NE(desktop.find("Icon=io.github.threetables.ThreeTables\n"), std::string::npos) << desktop;

  fs::create_directories(dir_ / "elsewhere");
  ASSERT_EQ(run("cd elsewhere && env -u DISPLAY -u WAYLAND_DISPLAY '" + (prefix / "bin/threetables").string() +
                    "' --screenshot installed.png --after 1",
                dir_),
            0)
      << read_file(dir_ / "err.txt");
  const PngFacts facts = read_png(dir_ / "elsewhere" / "installed.png");
  EXPECT_EQ(facts.width, 1280);
  EXPECT_GT(facts.colours, 8);
  const std::string log = read_file(dir_ / "threetables" / "threetables.log");
  EXPECT_NE(log.find("assets " + (prefix / "share/threetables/assets").string()), std::string::npos) << log;
  EXPECT_EQ(run("'" + (prefix / "bin/threetables-sim").string() + "' play --world 1 --level 1", dir_), 0)
      << read_file(dir_ / "err.txt");
}

// A player's first clicks on a fresh save: accept the privacy notice, play, the kebab
// restaurant, level 1 (window pixels; the window shows the 1280x720 screen 1:1).
TEST_F(ProgramTest, TheMouseGoesFromTheStartSceneIntoALevelUnderXvfb) {
  if (!xvfb_installed() || std::system("command -v xdotool >/dev/null 2>&1") != 0)
    GTEST_SKIP() << "Xvfb or xdotool is not installed";
  Xvfb x;
  ASSERT_FALSE(x.display().empty()) << "Xvfb did not start";
  {
    std::FILE* script = std::fopen((dir_ / "clicks.sh").c_str(), "w");
    ASSERT_NE(script, nullptr);
    // Each click waits until the log says its screen is there (and has popped in); the game
    // is closed as a window manager closes it once the level has opened.
    std::fprintf(script,
                 "%s --run-for 90 &\n"
                 "game=$!\n"
                 "log=threetables/threetables.log\n"
                 "shown() { for i in $(seq 300); do grep -q \"scene \\\"$1\\\" loaded\" $log 2>/dev/null && return 0; sleep 0.2; done; return 1; }\n"
                 // The window is looked up at each click: the one first mapped may be replaced when
                 // the game changes renderer, and an old id fails.
                 "window() { timeout 30 xdotool search --sync --onlyvisible --name 'Three Tables' | tail -n 1; }\n"
                 "click() { shown \"$1\" || { echo \"$1 not shown\" >&2; return 1; }; sleep 1.5;\n"
                 "  xdotool mousemove --window \"$(window)\" $2 $3 click 1 || { echo \"click on $1 failed\" >&2; return 1; }; }\n"
                 "click StartScene 790 470 && click MainMenu 640 340 && click WorldSelection 266 338 &&\n"
                 "  click LevelMap 120 370 && shown GamePlay\n"
                 "reached=$?\n"
                 "kill -TERM $game\n"
                 "wait $game || exit 1\n"
                 "exit $reached\n",
                 bin().c_str());
    std::fclose(script);
  }
  EXPECT_EQ(run("LSAN_OPTIONS=detect_leaks=0 DISPLAY=" + x.display() + " sh clicks.sh", dir_), 0)
      << read_file(dir_ / "err.txt");
  const std::string log = read_file(dir_ / "threetables" / "threetables.log");
  std::size_t at = 0;
  for (const char* scene : {"StartScene", "MainMenu", "WorldSelection", "LevelMap", "LoadingScene", "GamePlay"}) {
    const std::size_t found = log.find("scene \"" + std::string(scene) + "\" loaded", at);
    ASSERT_NE(found, std::string::npos) << scene << " was not reached:\n" << log;
    at = found;
  }
}

// The window is resized and F11 fills the screen; the save keeps both, and the next start
// opens the window at the size it was left at (here with full screen taken back out of the
// save, which an X server without a window manager cannot show as a size).
TEST_F(ProgramTest, TheWindowOpensAtTheSizeAndFullScreenItWasLeftWithUnderXvfb) {
  if (!xvfb_installed() || std::system("command -v xdotool >/dev/null 2>&1") != 0)
    GTEST_SKIP() << "Xvfb or xdotool is not installed";
  Xvfb x;
  ASSERT_FALSE(x.display().empty()) << "Xvfb did not start";
  const std::string window = "w=$(timeout 30 xdotool search --sync --onlyvisible --name 'Three Tables' | tail -n 1) && ";
  const std::string start = "LSAN_OPTIONS=detect_leaks=0 DISPLAY=" + x.display() + " " + bin() +
                            " --prefs save.sqlite3 --run-for 30 & game=$!; export DISPLAY=" + x.display() + "; ";
  const std::string stop = "; s=$?; kill -TERM $game; wait $game; exit $s";
  ASSERT_EQ(run(start + window +
                    "sleep 1 && xdotool windowsize $w 1000 600 && sleep 1 && xdotool windowfocus --sync $w && "
                    "xdotool key F11 && sleep 1" + stop,
                dir_),
            0)
      << read_file(dir_ / "err.txt");
  {
    auto save = engine::open_preference_store((dir_ / "save.sqlite3").string());
    EXPECT_EQ(save->GetInt("window_width", 0), 1000);
    EXPECT_EQ(save->GetInt("window_height", 0), 600);
    EXPECT_EQ(save->GetInt("full_screen", 0), 1);
    save->SetInt("full_screen", 0);
  }
  ASSERT_EQ(run(start + window + "sleep 1 && xdotool getwindowgeometry $w >geometry.txt" + stop, dir_), 0)
      << read_file(dir_ / "err.txt");
  EXPECT_NE(read_file(dir_ / "geometry.txt").find("Geometry: 1000x600"), std::string::npos) << read_file(dir_ / "geometry.txt");
}

}  // namespace
}  // namespace frontend
