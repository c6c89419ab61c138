// The game in a desktop window. Builds the runtime with the real services, registers the
// game's scenes, starts a level and hands over to the window (or renders a screenshot).
#include <CLI/CLI.hpp>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "economy/dish_pictures.h"
#include "economy/economy_data.h"
#include "economy/known_pictures.h"
#include "economy/order_catalogue_data.h"
#include "frontend/art_gallery_scene.h"
#include "frontend/art_library.h"
#include "frontend/contact_sheet.h"
#include "frontend/game_window.h"
#include "frontend/message_panel.h"
#include "frontend/screenshot.h"
#include "frontend/sdl_clipboard.h"
#include "platform/ad_services.h"
#include "platform/browser.h"
#include "platform/log.h"
#include "platform/panel.h"
#include "platform/preference_store.h"
#include "platform/random.h"
#include "platform/resources.h"
#include "platform/runtime.h"
#include "platform/save_lock.h"
#include "platform/settings.h"
#include "platform/sqlite_preference_store.h"
#include "platform/version.h"
#include "platform/wall_clock.h"
#include "presentation/assists.h"
#include "scenes/scene_list.h"
#include "sim/layout_check.h"
#include "state/preferences.h"
#include "worlds/world_facts.h"

namespace {

namespace fs = std::filesystem;

// Turns one command line into one run of the game: a level, a named scene, the start screen, a
// screenshot or an art sheet. main() parses the flags into Options, takes the save's lock, builds
// the Runtime from make_services(), and lets start() choose and load the first scene. A step that
// may be refused answers with a Start, and refuse() turns a nonzero one into terminal text, a log
// entry and a notice on the window or in the screenshot. The order matters: the lock comes before
// the store is opened, the saved window placement is read once the runtime exists but before the
// window opens, and the runtime is destroyed before the window.
struct Options {
  std::optional<int> world;  // with neither a world nor a level the game opens at its start
  // Empty means the highest level the save has unlocked, once a world is given.
  std::optional<int> level;
  std::string prefs;
  // Empty means a seed mixed from the clocks in make_services().
  std::optional<std::uint64_t> seed;
  std::string screenshot;
  double after = 1.0;
  std::string scene;
  double run_for = 0;
  bool report_first_frame = false;
  std::string art_sheet;
  std::string open;
  std::string sample_save;
  std::optional<int> text_size;
};

// The log's path when it could be opened, else empty.
fs::path open_log_file() {
  // Failing here does not stop the game. The empty path that comes back makes refuse() say that no
  // log file could be written.
  const fs::path path = engine::default_log_path();
  if (auto problem = engine::log_to_private_file(path)) {
    std::fprintf(stderr, "threetables: no log file: %s\n", problem->c_str());
    return {};
  }
  return path;
}

// Settings problems are the person's to fix, so they go to the terminal as well as the log.
std::shared_ptr<engine::Settings> read_settings() {
  auto settings = std::make_shared<engine::Settings>();
  for (const std::string& problem : settings->problems()) std::fprintf(stderr, "threetables: %s\n", problem.c_str());
  return settings;
}

// The lock in main() and the store in make_services() both take their path from here, so the path
// that is locked is the one the store is given. Change the rule here, not at one of the callers.
fs::path save_path(const Options& options) {
  return options.prefs.empty() ? engine::SqlitePreferenceStore::DefaultPath() : fs::path(options.prefs);
}

engine::Services make_services(const Options& options, std::shared_ptr<engine::Settings> settings) {
  engine::Services services;
  // With a sample save this path is merely logged; the store is then held in memory.
  const fs::path prefs = save_path(options);
  services.prefs = options.sample_save.empty() ? engine::open_preference_store(prefs.string())
                                               : std::make_unique<engine::MemoryPreferenceStore>();
  // The steady and the system clock are combined with XOR, so two unseeded runs are unlikely to
  // share a seed. With --seed 7 the value is 7 and the mix is thrown away.
  const auto seed = options.seed.value_or(
      static_cast<std::uint64_t>(std::chrono::steady_clock::now().time_since_epoch().count()) ^
      static_cast<std::uint64_t>(std::chrono::system_clock::now().time_since_epoch().count()));
  services.random = std::make_unique<engine::Random>(seed);
  services.clock = std::make_unique<engine::SystemWallClock>();
  services.resources = std::make_unique<engine::Resources>();
  // The settings pointer is moved from here on, so the ad services below read it through
  // services.settings. They must stay after this line.
  services.settings = std::move(settings);
  services.browser = std::make_unique<engine::SystemBrowser>();
  services.clipboard = std::make_unique<frontend::SdlClipboard>();
  services.ads = engine::AdServices::from_settings(*services.settings, seed);
  services.mail = std::make_unique<engine::MailOutbox>();
  // The seed is logged even when it came from the clock, so the same numbers can be asked for
  // again with --seed. The line reads services.resources, which has to be set by now.
  engine::log_info("threetables: prefs {}, seed {}, assets {}", prefs.string(), seed,
                   services.resources->root().string());
  return services;
}

// What became of the start: 0 when something is running, else the exit code and what to tell
// the person.
struct Start {
  // 2 is for a request that cannot be met as typed (unknown scene or dialog, level still locked),
  // 1 for a failure of the game itself (lock, level data, loading). refuse() holds the window open
  // for 1 but not for 2.
  int code = 0;
  std::string problem;
};

// Loads what the command line asked for. A level that cannot be played is refused before
// anything is loaded, so nothing is scored and nothing is saved.
Start start(engine::Runtime& runtime, const Options& options) {
  // A scene name wins over --world and --level, which are then ignored.
  if (!options.scene.empty()) {
    // The gallery has to be in the registry before load_now() looks its name up.
    if (options.scene == frontend::kArtGalleryScene) frontend::register_art_gallery(runtime.registry());
    if (runtime.load_now(options.scene)) return {};
    std::string known;
    // The separator goes in front of each name but the first, giving "A, B, C" with nothing to
    // trim at the end.
    for (int i = 0; i < runtime.registry().count(); ++i) known += (i ? ", " : "") + *runtime.registry().name_at(i);
    return {2, "there is no scene named \"" + options.scene + "\" (the scenes: " + known + ")"};
  }
  if (!options.world && !options.level) {
    // The level data is checked now, so a broken file is told at the start, not at a level button.
    if (const game::EconomyData& data = game::EconomyData::Current(); !data.ok())
      return {1, "the level data cannot be used: " + data.error};
    if (runtime.load_now(0)) return {};
    return {1, "the game has no first scene"};
  }
  // --level without --world means world 1. Worlds count from 1 on the command line and from 0 in
  // the facts table, so world 2 is table 1; main() does the same sum for its range check.
  const int world = options.world.value_or(1);
  const int table = world - 1;
  const int levels = game::world_facts(table)->level_count;
  // Brings a saved value outside the world's range back into it: with 10 levels, 0 becomes 1 and
  // 14 becomes 10. std::clamp needs its lower bound not above the upper, so a world must have at
  // least one level.
  const int unlocked = std::clamp(game::world_facts(table)->level_lock->get(), 1, levels);
  const int level = options.level.value_or(unlocked);
  // main() has already held a given level to 1..levels, so what is left to refuse is a locked one:
  // with 5 unlocked, level 7 stops here with code 2. The default level equals unlocked and passes.
  if (level > unlocked) {
    return {2, "level " + std::to_string(level) + " of world " + std::to_string(world) +
                   " is not unlocked yet in this save; the highest level that can be played is " +
                   std::to_string(unlocked) + " (--level " + std::to_string(unlocked) + ")"};
  }
  // An empty string means no problem. Asking first gives the person a reason, which the plain true
  // or false of start_level() below cannot.
  if (std::string problem = game::start_level_problem(runtime, world, level); !problem.empty()) {
    return {1, "level " + std::to_string(level) + " of world " + std::to_string(world) +
                   " cannot be started: " + problem};
  }
  if (game::start_level(runtime, world, level)) return {};
  return {1, "level " + std::to_string(level) + " of world " + std::to_string(world) + " cannot be started"};
}

// Opens a dialog of the first screen, so a screenshot or the window shows it open.
Start open_dialog(engine::Runtime& runtime, const std::string& name) {
  std::string error;
  // The dialog is looked up on the current scene, so main() calls this after the first scene has
  // been loaded and started.
  if (!runtime.scene()) return {2, "there is no screen to open \"" + name + "\" on"};
  if (!engine::Panel::open_by_name(*runtime.scene(), name, error)) return {2, "--open: " + error};
  return {};
}

// Tells the person why the game stops: the terminal, the log, and the window (or the
// screenshot) when there is one.
int refuse(const Start& refused, const fs::path& log, const Options& options, frontend::GameWindow* window) {
  engine::log_error("start refused: {}", refused.problem);
  std::fprintf(stderr, "threetables: %s\n", refused.problem.c_str());
  const std::string log_line = log.empty() ? std::string("no log file could be written")
                                           : "the log is " + log.string();
  std::fprintf(stderr, "threetables: %s\n", log_line.c_str());
  // Raises a first letter from a to z: "there is no scene" becomes "There is no scene". Text that
  // is empty or starts with anything else comes back unchanged.
  const auto sentence = [](std::string text) {
    if (!text.empty() && text[0] >= 'a' && text[0] <= 'z') text[0] = static_cast<char>(text[0] - 'a' + 'A');
    return text;
  };
  frontend::Notice notice{"Three Tables cannot start",
                          {sentence(refused.problem), sentence(log_line), "Press Esc or close this window to quit."}};
  // The notice is saved in place of the frame that was asked for, whatever the code. If that fails
  // too, the exit code is still the one of the refusal.
  if (!options.screenshot.empty()) {
    std::string error;
    if (!frontend::save_notice_screenshot(notice, options.screenshot, error)) {
      std::fprintf(stderr, "threetables: screenshot %s not saved: %s\n", options.screenshot.c_str(), error.c_str());
    }
  } else if (window && refused.code == 1) {
    // Reached for code 1 alone; a mistyped request is answered on the terminal and in the log.
    window->show(notice, options.run_for);
  }
  return refused.code;
}

// The flags are bound to the fields of options by reference and filled when main() calls parse(),
// so options must live as long as app is used. A flag that is not given leaves its field's
// default.
void add_flags(CLI::App& app, Options& options) {
  app.set_version_flag("--version", engine::version_line("threetables"), "Print the version (and the commit) and exit");
  app.add_option("--world", options.world,
                 "Start a level of this restaurant: " + game::world_numbers_text() +
                     " (without --world and --level: the start screen)")
      ->check(CLI::Range(1, static_cast<int>(game::all_worlds().size())));
  // No range check here, because the highest level depends on the world, which may come later on
  // the command line. main() checks it after parsing.
  app.add_option("--level", options.level,
                 "Level to start (" + game::level_ranges_text() + "; default: the highest unlocked)");
  app.add_option("--prefs", options.prefs, "Saved-game file (default: $XDG_DATA_HOME/threetables/prefs.sqlite3)");
  app.add_option("--seed", options.seed, "Seed of the game's random numbers (default: from the clock)");
  app.add_option("--screenshot", options.screenshot,
                 "Render without a window and save one frame as this PNG file, then exit");
  app.add_option("--after", options.after, "With --screenshot: seconds of game time to run first (default 1)")
      ->check(CLI::Range(0.0, 3600.0));
  app.add_option("--open", options.open,
                 "Open this dialog or panel of the first screen as a player would, e.g. settings_dialog or "
                 "shop_panel/gems (a wrong name lists the screen's dialogs)");
  app.add_option("--sample-save", options.sample_save,
                 "Play on a sample save kept in memory, as the layout check does (nothing is written): new or veteran")
      ->check(CLI::IsMember(game::sim::layout_save_names()));
  app.add_option("--text-size", options.text_size,
                 "Draw texts at this size for this run, as the assist page's choice does (nothing is saved): 100, "
                 "125 or 150 per cent")
      ->check(CLI::IsMember(game::Assists::kTextSizes));
  app.add_option("--art-sheet", options.art_sheet,
                 "Render every picture and dish of the three worlds into this labelled PNG file, then exit");
  app.add_option("--scene", options.scene,
                 "Start this screen by its scene name (MainMenu, LevelMap, UpgradeScene, ...; a wrong name lists "
                 "them) instead of the start screen or a level");
  // The empty group keeps this flag, and the next one, out of the --help text; both still work.
  app.add_option("--run-for", options.run_for, "Close the window after this many real seconds (testing)")
      ->check(CLI::Range(0.0, 3600.0))
      ->group("");
  app.add_flag("--report-first-frame", options.report_first_frame,
               "Print a line on standard output once the first frame is on the screen (testing)")
      ->group("");
}

// Every dish of the catalogue at the first and the last upgrade level.
int write_art_sheet(const std::string& path) {
  // Works without a Runtime, hence the default asset root instead of the one in the services.
  const auto catalogue = game::OrderCatalogueData::ParseFile(engine::Resources::default_root() / "OrderCatalogue.json");
  if (!catalogue.ok()) {
    std::fprintf(stderr, "threetables: %s\n", catalogue.error.c_str());
    return 1;
  }
  std::vector<frontend::SheetDish> dishes;
  // Upgrade levels count from 0, so 2 is the third. The sheet gets all dishes at level 0, then all
  // at level 2, labelled like "T1_A1 L0" and "T1_A1 L2".
  for (const int level : {0, 2}) {
    for (auto& dish : game::catalogue_dishes(*catalogue.value, level))
      dishes.push_back({dish.order_id + " L" + std::to_string(level), std::move(dish.pictures)});
  }
  std::string error;
  if (!frontend::write_contact_sheet(path, std::move(dishes), error)) {
    std::fprintf(stderr, "threetables: contact sheet %s not saved: %s\n", path.c_str(), error.c_str());
    return 1;
  }
  return 0;
}

// A fault in the picture table is told at start; the game then draws its simple shapes.
void check_picture_table() {
  std::string error;
  // A failure is reported and not returned, so main() carries on.
  if (!frontend::game_picture_table(&error))
    std::fprintf(stderr, "threetables: %s\nthreetables: drawing simple shapes instead of the picture table\n",
                 error.c_str());
}

// The window opens as the person left it (size, full screen) and the save keeps each change.
void remember_window_placement(engine::Runtime& runtime, frontend::GameWindow& window,
                               frontend::WindowPlacement& placement) {
  using game::Preferences;
  // Width and height are taken together or not at all: a saved 800 by 0 leaves both at the
  // defaults of WindowPlacement.
  if (Preferences::window_width > 0 && Preferences::window_height > 0) {
    placement.width = Preferences::window_width;
    placement.height = Preferences::window_height;
  }
  // Exactly 1 means full screen; any other saved number opens a normal window.
  placement.full_screen = Preferences::full_screen == 1;
  runtime.full_screen = placement.full_screen;
  // Writes the same three preferences that are read above, with full screen as 1 or 0, so the next
  // start finds what this one left.
  window.on_placement_changed([](const frontend::WindowPlacement& now) {
    Preferences::window_width = now.width;
    Preferences::window_height = now.height;
    Preferences::full_screen = now.full_screen ? 1 : 0;
  });
}

}  // namespace

int main(int argc, char** argv) {
  CLI::App app{"Three Tables: a cooking and restaurant time-management game.\n"
               "Mouse = finger, Esc = back. Without a display, play headless with: threetables-sim play --world 1 --level 1"};
  Options options;
  add_flags(app, options);
  try {
    app.parse(argc, argv);
  } catch (const CLI::ParseError& e) {
    // --help and --version also arrive here as a ParseError, with code 0. app.exit() prints the
    // text, and any other code of the library becomes 2, this program's code for a bad command
    // line.
    const int code = app.exit(e);
    return code == 0 ? 0 : 2;
  }
  const int world_number = options.world.value_or(1);
  const int levels = game::world_facts(world_number - 1)->level_count;
  // Checked before the log, the lock or the save is touched; --level 0 ends here.
  if (options.level && (*options.level < 1 || *options.level > levels)) {
    std::fprintf(stderr, "threetables: --level %d is out of range: world %d has levels 1 to %d\n", *options.level,
                 world_number, levels);
    return 2;
  }
  const fs::path log = open_log_file();
  // Leaves before the lock is taken, so a sheet can be rendered while a game has the save open.
  if (!options.art_sheet.empty()) return write_art_sheet(options.art_sheet);
  check_picture_table();
  auto settings = read_settings();

  const bool screenshot = !options.screenshot.empty();
  // Copied now because settings is moved into the services further down, while open_window may use
  // the title after that.
  const std::string title = settings->game_title();
  frontend::GameWindow window;
  // Null tells refuse() that there is no window to show a notice on; the window object exists even
  // then, but is not opened.
  frontend::GameWindow* shown = screenshot ? nullptr : &window;
  // With the first scene loaded already, its pictures are made while the window opens.
  frontend::WindowPlacement placement;
  // Captures placement by reference, so it uses whatever remember_window_placement() has stored by
  // the time it is called.
  const auto open_window = [&](const engine::Scene* first_scene) {
    std::string error;
    if (window.open(title, error, first_scene, placement)) return true;
    std::fprintf(stderr,
                 "threetables: cannot open a window: %s.\n"
                 "Run it on a desktop session, or play without a window:\n"
                 "  threetables-sim play --world 1 --level 1\n",
                 error.c_str());
    return false;
  };
  // One program per save, for the whole run: two would overwrite each other's progress.
  std::string lock_problem;
  // Held in a local of main(), so it outlives the runtime and is released after the saved game has
  // been closed.
  const auto lock = options.sample_save.empty() ? engine::SaveLock::acquire(save_path(options), lock_problem)
                                                : nullptr;
  // A null lock is normal with a sample save, which has no file to share; without one it means the
  // lock was not obtained.
  if (!lock && options.sample_save.empty()) {
    // The save has not been read at this point, so the window opens with the default placement.
    if (!screenshot && !open_window(nullptr)) return 1;
    return refuse({1, lock_problem}, log, options, shown);
  }

  auto runtime = std::make_unique<engine::Runtime>(make_services(options, std::move(settings)));
  game::register_scenes(runtime->registry());
  // Needs the runtime, whose store is behind Preferences, and must come before open_window() uses
  // the placement.
  remember_window_placement(*runtime, window, placement);
  game::hold_pictures_to_the_art(*runtime);  // the level data may name only pictures the art draws
  // Has to precede start(), which reads the unlocked level from the save.
  if (!options.sample_save.empty()) game::sim::apply_layout_save(options.sample_save);
  if (options.text_size) game::Assists::use_text_size_for_run(*options.text_size);
  Start started = start(*runtime, options);
  // A dialog is opened on a started scene, so --open starts it here even for a screenshot; a plain
  // screenshot skips this step.
  if (started.code == 0 && (!screenshot || !options.open.empty())) frontend::GameWindow::start_first_scene(*runtime);
  // Replaces the successful start with the dialog's result, so a wrong name ends in the refusal
  // below with code 2.
  if (started.code == 0 && !options.open.empty()) started = open_dialog(*runtime, options.open);
  // After a refused start the window still opens, without a scene, so that refuse() has somewhere
  // to put its notice.
  if (!screenshot && !open_window(started.code == 0 ? runtime->scene() : nullptr)) return 1;
  if (started.code != 0) {
    const int code = refuse(started, log, options, shown);
    runtime.reset();
    return code;
  }

  int code = 0;
  if (screenshot) {
    std::string error;
    // A failure sets the code and falls through, so the runtime is still closed in order below.
    if (!frontend::take_screenshot(*runtime, options.after, options.screenshot, error)) {
      std::fprintf(stderr, "threetables: screenshot %s not saved: %s\n", options.screenshot.c_str(), error.c_str());
      code = 1;
    }
  } else {
    // Has to be set before run(), which does not return until the window is done.
    if (options.report_first_frame)
      window.on_first_present([] {
        std::fputs("first frame presented\n", stdout);
        // Standard output into a pipe is buffered in full, so without the flush a waiting program
        // might not see the line until the game exits.
        std::fflush(stdout);
      });
    code = window.run(*runtime, options.run_for);
  }
  runtime.reset();  // closes the saved game before SDL goes away
  return code;
}
