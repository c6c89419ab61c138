// The `threetables` program end to end: its command line, and its pictures under a real
// X server (Xvfb) and without any display.
#include <SDL.h>
#include <SDL_image.h>
#include <gtest/gtest.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <thread>

#include "frontend/art_gallery_scene.h"
#include "frontend/sdl_handles.h"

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
  const std::string command = "cd '" + dir.string() + "' && LSAN_OPTIONS=suppressions=lsan.supp XDG_DATA_HOME='" + dir.string() +
                              "' XDG_STATE_HOME='" + dir.string() + "' XDG_CONFIG_HOME='" + dir.string() +
                              "' SDL_AUDIODRIVER=dummy " + env_and_args + " >out.txt 2>err.txt";
  const int status = std::system(command.c_str());
  return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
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

}  // namespace
}  // namespace frontend
