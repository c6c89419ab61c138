// Every screen of the game in a real window, beside a trivial SDL2 program that clears and
// presents at the same 60 fps cap, in one run on the same display (an Xvfb display of its own
// when none is set: there the game draws with SDL's software renderer, as on a machine without
// a usable graphics card). Each screen runs in a process of its own, started from this program:
//  - frame intervals over the first 10 s after the screen's first presented frame: the longest,
//    how many over 20 ms and over 33 ms (targets: none over 33 ms, at most one over 20 ms);
//  - the processor share of one core from 2 s on, every thread of the process counted
//    (targets: no screen above the busy world-1 level; a screen where nothing moves, the
//    full-screen advert and the settings dialog, at most 3x the trivial program);
//  - peak resident memory.
// Then two tours in one window each, screens changed every few seconds: every screen round
// after round, and rounds of menu -> level -> upgrade screen; resident memory after each round
// and atlas pages per screen (targets: peak at most 1.5x the trivial OpenGL window's; no growth
// over the rounds). Run it pinned (`taskset -c N`) on a quiet machine; CPU seconds and memory
// are far steadier than frame intervals when other work shares the cores.
//
//   bench_window_screens [--tour-rounds N] [--rounds N] [--per-screen S] [--only SCREEN|tours]
#include <SDL.h>
#include <fcntl.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <spawn.h>
#include <time.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "ads/brisko_ads.h"
#include "frontend/frame_pacer.h"
#include "frontend/game_window.h"
#include "frontend/scene_renderer.h"
#include "platform/ad_services.h"
#include "platform/settings.h"
#include "scenes/scene_list.h"
#include "sim/driver.h"
#include "sim/save_progress.h"
#include "own_display.h"
#include "piped_child.h"

namespace {

using game::sim::Driver;
namespace fs = std::filesystem;

double cpu_seconds() {
  timespec t{};
  clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &t);
  return static_cast<double>(t.tv_sec) + static_cast<double>(t.tv_nsec) * 1e-9;
}

double wall_seconds() {
  return std::chrono::duration<double>(std::chrono::steady_clock::now().time_since_epoch()).count();
}

long resident_kib() {
  std::ifstream statm("/proc/self/statm");
  long pages = 0, resident = 0;
  statm >> pages >> resident;
  return resident * (sysconf(_SC_PAGESIZE) / 1024);
}

// ---- the screens ----

void busy_world1_kitchen(Driver& d) {
  for (const char* key : {"kabab_stove_update", "bbq_stove_update", "kabab_plate_update", "bbq_plate_update", "steamer_update"})
    d.prefs().SetInt(key, 2);
  game::sim::set_up_progress_for(d.prefs(), 1, 13);
  game::start_level(d.runtime(), 1, 13);
  d.advance(12);
  for (int i = 0; i < 3; ++i) {
    d.tap(d.find("kebab_source"));
    d.tap(d.find("bbq_source"));
  }
}

void level(Driver& d, int world) {
  game::sim::set_up_progress_for(d.prefs(), world, 1);
  game::start_level(d.runtime(), world, 1);
  d.advance(3);
}

struct Screen {
  const char* name;
  bool still;  // nothing on it moves once it is open
  std::function<void(Driver&)> open;
};

const std::vector<Screen>& screens() {
  static const std::vector<Screen> all = {
      {"start", false, [](Driver& d) { d.load_scene("StartScene"); }},
      {"menu", false, [](Driver& d) { d.load_scene("MainMenu"); }},
      {"settings_dialog", true,
       [](Driver& d) {
         d.load_scene("MainMenu");
         d.press(d.find("settings_button"));
         d.advance(1);
       }},
      {"map_world1", false, [](Driver& d) { d.load_scene("LevelMap"); }},
      {"map_world2", false, [](Driver& d) { d.load_scene("T2LevelMap"); }},
      {"map_world3", false, [](Driver& d) { d.load_scene("T3LevelMap"); }},
      {"level_world1_busy", false, busy_world1_kitchen},
      {"level_world2", false, [](Driver& d) { level(d, 2); }},
      {"level_world3", false, [](Driver& d) { level(d, 3); }},
      {"upgrade_screen", false, [](Driver& d) { d.load_scene("UpgradeScene"); }},
      {"shop", false,
       [](Driver& d) {
         d.load_scene("UpgradeScene");
         d.press(d.find("coins_btn"));
         d.advance(1);
       }},
      {"fullscreen_advert", true,
       [](Driver& d) {
         d.load_scene("MainMenu");
         if (game::BriskoAds::instance) game::BriskoAds::instance->Show_Mediation_Interstatial();
         d.step(2);
       }},
  };
  return all;
}

const Screen* screen_named(const std::string& name) {
  for (const Screen& s : screens())
    if (name == s.name) return &s;
  return nullptr;
}

// A driver whose adverts are the house ones a fresh install shows.
std::unique_ptr<Driver> make_driver() {
  auto driver = std::make_unique<Driver>();
  const engine::Settings defaults(fs::path("/nonexistent/settings.json"));
  driver->runtime().services().ads = engine::AdServices::from_settings(defaults, 1);
  return driver;
}

// ---- what a child measures ----

// Frame intervals after the first presented frame, and CPU from `kCpuFrom` on.
class FrameLog {
 public:
  static constexpr double kWindow = 10.0;
  static constexpr double kCpuFrom = 2.0;

  // Called at the end of every pass of a loop; intervals run from wake-up to wake-up (a pass
  // whose work overruns its period delays the next), the work is what a pass did.
  void frame(bool presented, double work_seconds) {
    const double now = wall_seconds() - work_seconds;
    if (first_ < 0) {
      if (!presented) return;
      first_ = last_ = now + work_seconds;  // from the moment it is on the screen
      return;
    }
    const double since = now - first_;
    if (since <= kWindow) {
      const double interval = (now - last_) * 1e3;
      longest_ = std::max(longest_, interval);
      over20_ += interval > 20.0;
      over33_ += interval > 33.0;
      const double work = work_seconds * 1e3;
      longest_work_ = std::max(longest_work_, work);
      work_over20_ += work > 20.0;
      work_over33_ += work > 33.0;
      ++frames_;
      presented_ += presented;
    }
    if (cpu_start_ < 0 && since >= kCpuFrom) {
      cpu_start_ = cpu_seconds();
      wall_start_ = now;
    }
    last_ = now;
  }
  bool done() const { return first_ >= 0 && last_ - first_ > kWindow + 0.2; }
  void print() const {
    const double cpu = cpu_start_ >= 0 ? (cpu_seconds() - cpu_start_) / (wall_seconds() - wall_start_) : 0;
    std::printf("longest_ms=%.1f over20=%d over33=%d work_ms=%.1f work_over20=%d work_over33=%d frames=%d presented=%d "
                "cpu_pct=%.2f rss_kib=%ld\n",
                longest_, over20_, over33_, longest_work_, work_over20_, work_over33_, frames_, presented_, cpu * 100,
                resident_kib());
  }

 private:
  double first_ = -1, last_ = 0, longest_ = 0, longest_work_ = 0;
  int over20_ = 0, over33_ = 0, work_over20_ = 0, work_over33_ = 0, frames_ = 0, presented_ = 0;
  double cpu_start_ = -1, wall_start_ = 0;
};

int run_screen(const Screen& screen) {
  auto driver = make_driver();
  frontend::GameWindow window;
  std::string error;
  if (!window.open("bench", error)) {
    std::fprintf(stderr, "no window: %s\n", error.c_str());
    return 1;
  }
  screen.open(*driver);
  FrameLog log;
  std::size_t pages = 0;
  const bool verbose = std::getenv("TT_BENCH_VERBOSE") != nullptr;
  std::size_t pictures = 0;
  int rebuilds = 0;
  const double start = wall_seconds();
  window.on_frame([&](const frontend::GameWindow::Pass& pass) {
    log.frame(pass.presented, pass.work_seconds);
    const frontend::SceneRenderer& view = *window.scene_renderer();
    pages = view.art().atlas_pages();
    if (verbose && pass.work_seconds > 0.012)
      std::fprintf(stderr, "%.2f s: %.1f ms, %zu new pictures, %d layer rebuilds, %zu items, %zu painting\n",
                   wall_seconds() - start, pass.work_seconds * 1e3, view.art().cached_count() - pictures,
                   view.static_layer().rebuilds() - rebuilds, view.last_item_count(), view.art().painting());
    pictures = view.art().cached_count();
    rebuilds = view.static_layer().rebuilds();
    if (log.done()) driver->runtime().quit_requested = true;
  });
  window.run(driver->runtime(), 60);
  log.print();
  std::printf("renderer=%s atlas_pages=%zu\n", window.software() ? "software" : "accelerated", pages);
  return 0;
}

// The trivial program: a window, a renderer, clear and present at the game's frame cap.
int run_trivial(bool opengl) {
  if (SDL_Init(SDL_INIT_VIDEO) != 0) return 1;
  if (!opengl) SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
  SDL_Window* window = SDL_CreateWindow("trivial", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, 1280, 720, 0);
  SDL_Renderer* renderer =
      window ? SDL_CreateRenderer(window, -1, opengl ? SDL_RENDERER_ACCELERATED : SDL_RENDERER_SOFTWARE) : nullptr;
  if (!renderer) return 1;
  frontend::FramePacer pacer;
  FrameLog log;
  const double start = wall_seconds();
  while (!log.done()) {
    const double wait = pacer.before_frame(wall_seconds() - start);
    if (wait > 0) SDL_Delay(static_cast<Uint32>(wait * 1000.0));
    const double woke = wall_seconds();
    SDL_Event event;
    while (SDL_PollEvent(&event)) {
    }
    SDL_SetRenderDrawColor(renderer, 40, 40, 40, 255);
    SDL_RenderClear(renderer);
    SDL_RenderPresent(renderer);
    log.frame(true, wall_seconds() - woke);
  }
  log.print();
  SDL_RendererInfo info{};
  SDL_GetRendererInfo(renderer, &info);
  std::printf("renderer=%s\n", info.name);
  SDL_DestroyRenderer(renderer);
  SDL_DestroyWindow(window);
  SDL_Quit();
  return 0;
}

// Screens one after another in one window, `per_screen` seconds each, `rounds` times.
int run_tour(const std::vector<const Screen*>& tour, int rounds, double per_screen) {
  auto driver = make_driver();
  frontend::GameWindow window;
  std::string error;
  if (!window.open("bench", error)) {
    std::fprintf(stderr, "no window: %s\n", error.c_str());
    return 1;
  }
  std::size_t next = 0;
  int round = 0;
  double since = wall_seconds();
  long peak = 0;
  std::map<std::string, std::size_t> pages;
  tour[next++]->open(*driver);
  window.on_frame([&](const frontend::GameWindow::Pass&) {
    peak = std::max(peak, resident_kib());
    if (wall_seconds() - since < per_screen) return;
    if (const frontend::SceneRenderer* view = window.scene_renderer())
      pages[tour[(next + tour.size() - 1) % tour.size()]->name] = view->art().atlas_pages();
    if (next == tour.size()) {
      next = 0;
      std::printf("round=%d rss_kib=%ld\n", ++round, resident_kib());
      std::fflush(stdout);
      if (round == rounds) {
        driver->runtime().quit_requested = true;
        return;
      }
    }
    tour[next++]->open(*driver);
    since = wall_seconds();
  });
  window.run(driver->runtime(), 0);
  for (const auto& [name, count] : pages) std::printf("pages %s=%zu\n", name.c_str(), count);
  std::printf("peak_rss_kib=%ld\n", peak);
  return 0;
}

// ---- the parent ----

struct Options {
  int tour_rounds = 3;
  int rounds = 15;
  double per_screen = 3;
  std::string only;
};

std::string self_path;

// Runs this program with `args` and returns what it printed; peak RSS from the kernel.
std::string run_child(const std::vector<std::string>& args, long& max_rss_kib) {
  std::vector<std::string> argv{self_path};
  argv.insert(argv.end(), args.begin(), args.end());
  PipedChild child(argv);
  std::string out = child.read_all();
  max_rss_kib = child.wait().ru_maxrss;
  return out;
}

std::map<std::string, std::string> fields(const std::string& text) {
  std::map<std::string, std::string> out;
  std::istringstream in(text);
  for (std::string word; in >> word;) {
    const auto eq = word.find('=');
    if (eq != std::string::npos) out[word.substr(0, eq)] = word.substr(eq + 1);
  }
  return out;
}

double number(const std::map<std::string, std::string>& f, const char* key) {
  const auto it = f.find(key);
  return it == f.end() ? -1 : std::atof(it->second.c_str());
}

struct Row {
  std::string name;
  bool still = false;
  std::map<std::string, std::string> f;
  long peak_kib = 0;
};

Row measure(const std::string& name, const std::vector<std::string>& args, bool still = false) {
  Row row{name, still, {}, 0};
  row.f = fields(run_child(args, row.peak_kib));
  return row;
}

void print_header() {
  std::printf("\n%-20s %25s %25s %9s %9s %9s %6s  %s\n", "", "frame interval", "work in a frame", "", "", "", "atlas", "");
  std::printf("%-20s %9s %7s %7s %9s %7s %7s %9s %9s %9s %6s  %s\n", "screen", "worst ms", ">20ms", ">33ms", "worst ms",
              ">20ms", ">33ms", "CPU %", "x trivial", "peak MiB", "pages", "renderer");
}

void print_row(const Row& r, double trivial_cpu) {
  const double cpu = number(r.f, "cpu_pct");
  std::printf("%-20s %9.1f %7.0f %7.0f %9.1f %7.0f %7.0f %9.2f %8.1fx %9.1f %6.0f  %s\n", r.name.c_str(),
              number(r.f, "longest_ms"), number(r.f, "over20"), number(r.f, "over33"), number(r.f, "work_ms"),
              number(r.f, "work_over20"), number(r.f, "work_over33"), cpu, trivial_cpu > 0 ? cpu / trivial_cpu : 0,
              static_cast<double>(r.peak_kib) / 1024.0, std::max(0.0, number(r.f, "atlas_pages")),
              r.f.count("renderer") ? r.f.at("renderer").c_str() : "(failed)");
}

int parent(const Options& o) {
  OwnDisplay display;
  std::printf("display %s\n", std::getenv("DISPLAY") ? std::getenv("DISPLAY") : "(none)");
  const Row soft = measure("trivial (software)", {"--trivial", "software"});
  const Row gl = measure("trivial (OpenGL)", {"--trivial", "opengl"});
  const double trivial_cpu = number(soft.f, "cpu_pct");
  print_header();
  print_row(soft, trivial_cpu);
  print_row(gl, trivial_cpu);
  std::vector<Row> rows;
  for (const Screen& s : screens()) {
    if (!o.only.empty() && o.only != s.name) continue;  // "tours": none
    rows.push_back(measure(s.name, {"--screen", s.name}, s.still));
    print_row(rows.back(), trivial_cpu);
    std::fflush(stdout);
  }
  // The verdicts.
  double busy = -1;
  for (const Row& r : rows)
    if (r.name == "level_world1_busy") busy = number(r.f, "cpu_pct");
  bool ok = true;
  std::printf("\n");
  for (const Row& r : rows) {
    std::vector<std::string> faults;
    if (number(r.f, "over33") > number(soft.f, "over33")) faults.push_back("a frame interval over 33 ms");
    if (number(r.f, "over20") > std::max(1.0, number(soft.f, "over20")))
      faults.push_back("more frame intervals over 20 ms than allowed (one, or the trivial program's count)");
    if (number(r.f, "work_over33") > 0) faults.push_back("a frame's work over 33 ms");
    if (number(r.f, "work_over20") > 1) faults.push_back("more than one frame's work over 20 ms");
    const double cpu = number(r.f, "cpu_pct");
    if (busy > 0 && cpu > busy * 1.0001 && r.name != "level_world1_busy") faults.push_back("more CPU than the busy level");
    if (r.still && cpu > 3 * trivial_cpu) faults.push_back("more than 3x the trivial program's CPU");
    if (r.f.empty()) faults.push_back("no result");
    for (const auto& fault : faults) std::printf("%s: %s: OVER TARGET\n", r.name.c_str(), fault.c_str());
    ok = ok && faults.empty();
  }
  if (ok && !rows.empty()) std::printf("every screen within its frame and CPU targets: OK\n");

  const double gl_kib = static_cast<double>(gl.peak_kib);
  const auto tour = [&](const char* label, const std::string& list, int rounds) {
    long peak = 0;
    const std::string out = run_child({"--tour", list, std::to_string(rounds), std::to_string(o.per_screen)}, peak);
    std::printf("\n%s, %d rounds of %s s a screen (%s):\n", label, rounds, std::to_string(o.per_screen).c_str(), list.c_str());
    std::istringstream in(out);
    std::vector<double> rss;
    for (std::string line; std::getline(in, line);) {
      if (line.rfind("round=", 0) == 0) rss.push_back(number(fields(line), "rss_kib") / 1024.0);
      else if (line.rfind("pages ", 0) == 0) std::printf("  atlas pages after %s\n", line.substr(6).c_str());
    }
    std::string rounds_text;
    for (double mib : rss) rounds_text += " " + std::to_string(static_cast<int>(mib + 0.5));
    std::printf("  resident MiB after each round:%s\n", rounds_text.c_str());
    const double ratio = gl_kib > 0 ? static_cast<double>(peak) / gl_kib : 0;
    std::printf("  peak %.0f MiB: %.2fx the trivial OpenGL window's %.0f MiB (target at most 1.5x) %s\n",
                static_cast<double>(peak) / 1024.0, ratio, gl_kib / 1024.0, ratio <= 1.5 ? "OK" : "OVER TARGET");
    if (rss.size() >= 3) {
      // Growth: the last rounds against the second (the first still fills caches).
      const double growth = rss.back() - rss[1];
      std::printf("  growth from round 2 to round %zu: %+.1f MiB %s\n", rss.size(), growth,
                  growth <= 2.0 ? "OK" : "GROWS");
    }
  };
  const bool tours = o.only.empty() || o.only == "tours";
  if (tours && o.tour_rounds > 0) {
    std::string every;
    for (const Screen& s : screens()) every += (every.empty() ? "" : ",") + std::string(s.name);
    tour("every screen in one window", every, o.tour_rounds);
  }
  if (tours && o.rounds > 0) tour("menu -> level -> upgrade screen", "menu,level_world1_busy,upgrade_screen", o.rounds);
  return 0;
}

}  // namespace

int main(int argc, char** argv) {
  self_path = fs::canonical("/proc/self/exe").string();
  std::vector<std::string> args(argv + 1, argv + argc);
  if (args.size() >= 2 && args[0] == "--trivial") return run_trivial(args[1] == "opengl");
  if (args.size() >= 2 && args[0] == "--screen") {
    const Screen* s = screen_named(args[1]);
    return s ? run_screen(*s) : 2;
  }
  if (args.size() >= 4 && args[0] == "--tour") {
    std::vector<const Screen*> tour;
    std::istringstream names(args[1]);
    for (std::string name; std::getline(names, name, ',');)
      if (const Screen* s = screen_named(name)) tour.push_back(s);
    if (tour.empty()) return 2;
    return run_tour(tour, std::atoi(args[2].c_str()), std::atof(args[3].c_str()));
  }
  constexpr const char* kUsage = "usage: bench_window_screens [--tour-rounds N] [--rounds N] [--per-screen S] [--only SCREEN|tours]\n";
  if (!args.empty() && (args[0] == "--help" || args[0] == "-h")) {
    std::fputs(kUsage, stdout);
    return 0;
  }
  if (args.size() % 2 != 0) {
    std::fprintf(stderr, "%s needs a value\n%s", args.back().c_str(), kUsage);
    return 2;
  }
  // A save, settings and log of the run's own, for every child.
  std::string pattern = (fs::temp_directory_path() / "tt-screens-XXXXXX").string();
  if (const char* dir = ::mkdtemp(pattern.data())) {
    for (const char* v : {"XDG_DATA_HOME", "XDG_CONFIG_HOME", "XDG_STATE_HOME"}) setenv(v, dir, 1);
  }
  Options o;
  for (std::size_t i = 0; i + 1 < args.size(); i += 2) {
    if (args[i] == "--tour-rounds") o.tour_rounds = std::atoi(args[i + 1].c_str());
    else if (args[i] == "--rounds") o.rounds = std::atoi(args[i + 1].c_str());
    else if (args[i] == "--per-screen") o.per_screen = std::atof(args[i + 1].c_str());
    else if (args[i] == "--only") o.only = args[i + 1];
    else {
      std::fprintf(stderr, "unknown option %s\n%s", args[i].c_str(), kUsage);
      return 2;
    }
  }
  const int code = parent(o);
  std::error_code ec;
  fs::remove_all(pattern, ec);
  return code;
}
