#include "sim/monkey.h"

#include <algorithm>
#include <cmath>
#include <spdlog/fmt/fmt.h>

#include "level/restaurant_manager.h"
#include "platform/log.h"
#include "scenes/scene_list.h"
#include "sim/bot.h"
#include "sim/invariants_coins.h"
#include "sim/monkey_chooser.h"
#include "sim/monkey_hands.h"
#include "sim/upgrade_setup.h"
#include "sim/world_skills.h"
#include "state/preferences.h"
#include "worlds/world_facts.h"

namespace game::sim {

namespace {

constexpr std::uint64_t kFramesPerSecond = 60;
// After the result, time for the dialog's buttons to be tried before the level restarts.
constexpr std::uint64_t kAfterResultFrames = 12 * kFramesPerSecond;
// How long the monkey plays in a scene the game moved to before it goes back; a mixed run
// goes back sooner, since the bot only plays the level.
constexpr std::uint64_t kAwayFrames = 20 * kFramesPerSecond;
constexpr std::uint64_t kMixedAwayFrames = 3 * kFramesPerSecond;
// Game time stopped this long means no resume was reachable.
constexpr std::uint64_t kPausedFrames = 60 * kFramesPerSecond;
// In a mixed run, this many of every three actions are the bot's when it has one.
constexpr int kBotMovesInThree = 2;

DriverOptions driver_options(const MonkeyOptions& options) {
  DriverOptions d;
  d.seed = options.seed;
  return d;
}

// The world (1-3) whose level scene is `scene`, if it is one.
std::optional<int> world_number_of(const std::string& scene) {
  if (const WorldFacts* world = world_of_level_scene(scene)) return world->table + 1;
  return std::nullopt;
}

MonkeyAction from_bot(const BotAction& move) {
  MonkeyAction action;
  action.kind = move.kind == BotAction::Kind::Drag    ? MonkeyAction::Kind::Drag
                : move.kind == BotAction::Kind::Press ? MonkeyAction::Kind::Press
                                                      : MonkeyAction::Kind::Tap;
  action.what = engine::Ref<engine::GameObject>(move.what);
  action.onto = engine::Ref<engine::GameObject>(move.onto);
  action.text = "bot: " + move.label;
  return action;
}

// The kitchen of a player who bought everything: more stoves, ovens, plates and machines, the
// keep-warm burners, dearer dishes, in every world.
void buy_every_upgrade() {
  for (const CardTable* card : all_card_tables()) *card->stored_level = card->step_count();
}

}  // namespace

// The header declares options_ before driver_ and random_, so it is already filled when they read
// the seed from it. The callback holds this, which is one reason a Monkey must not be copied or
// moved.
Monkey::Monkey(MonkeyOptions options)
    : options_(std::move(options)),
      driver_(driver_options(options_)),
      random_(options_.seed),
      chooser_(std::make_unique<MonkeyChooser>(random_)),
      hands_(std::make_unique<MonkeyHands>(driver_, [this](const engine::GameObject* released) {
        return after_frame(released);
      })) {}

// Defined here because deleting the chooser and the hands needs their full types, which the header
// only forward declares.
Monkey::~Monkey() = default;

bool Monkey::is_level_scene() const { return world_number_of(options_.scene).has_value(); }

std::optional<std::string> Monkey::problem() {
  auto& runtime = driver_.runtime();
  if (!runtime.registry().position_of(options_.scene)) {
    std::string known;
    for (int i = 0; i < runtime.registry().count(); ++i) known += (i ? ", " : "") + *runtime.registry().name_at(i);
    return fmt::format("unknown scene \"{}\" (registered: {})", options_.scene, known.empty() ? "none" : known);
  }
  if (!(options_.minutes > 0) || !std::isfinite(options_.minutes))
    return fmt::format("--minutes must be above 0, not {}", options_.minutes);
  const auto known = all_invariant_names();
  for (const std::string& name : options_.skip_invariants)
    if (std::find(known.begin(), known.end(), name) == known.end())
      return fmt::format("there is no invariant \"{}\" to skip", name);
  if (const auto world = world_number_of(options_.scene)) {
    if (*world != options_.world)
      return fmt::format("scene \"{}\" is the level scene of world {}, not of world {}", options_.scene, *world,
                         options_.world);
    const WorldFacts* s = world_facts(options_.world - 1);
    if (options_.level < 1 || options_.level > s->level_count)
      return fmt::format("world {} has levels 1 to {}; there is no level {}", options_.world, s->level_count,
                         options_.level);
  }
  return std::nullopt;
}

// A level scene starts as a level button starts it, with the world unlocked up to the level;
// other scenes load directly. A stopped game clock is set going again, as leaving does.
bool Monkey::start_requested_scene() {
  driver_.runtime().timeScale = 1.0;
  ++report_.scene_starts;
  log_.add(report_.frames, fmt::format("start scene \"{}\"", options_.scene));
  if (is_level_scene()) {
    const IntPref& locking = *world_facts(options_.world - 1)->level_lock;
    if (locking < options_.level) locking = options_.level;
    if (!start_level(driver_.runtime(), options_.world, options_.level)) return false;
  } else if (!driver_.runtime().LoadScene(options_.scene)) {
    return false;
  }
  restarting_ = true;
  const bool ok = hands_->frames(2);  // the load at the end of the first, Start in the second
  restarting_ = false;
  return ok;
}

void Monkey::on_scene_change() {
  scene_ = driver_.runtime().scene();
  scene_since_ = report_.frames;
  decided_since_ = 0;
  served_here_ = 0;
  invariants_ = invariants_for(*scene_);
  invariants_.add_all({coin_ledger_invariant(ledger_)});
  invariants_.remove(options_.skip_invariants);
  bot_.reset();
  const WorldFacts* world = world_of_level_scene(scene_->name());
  if (options_.mixed && world) {
    const PaceProfile& expert = pace_profile(Pace::Expert);
    bot_ = std::make_unique<Bot>(driver_, expert, options_.seed, make_world_skills(world->table, expert));
  }
  if (!restarting_) {
    ++report_.scene_changes;
    log_.add(report_.frames, fmt::format("the game moved to scene \"{}\"", scene_->name()));
  }
}

// Runs after each frame. Returns false to break off the current action, either because an
// invariant failed or because the game changed scene by itself, which leaves the action's objects
// behind.
bool Monkey::after_frame(const engine::GameObject* released) {
  ++report_.frames;
  scene_changed_ = driver_.runtime().scene() != scene_;
  if (scene_changed_) on_scene_change();
  if (!scene_) return true;
  if (auto failure = invariants_.check({*scene_, report_.frames, released})) {
    report_.failure = std::move(failure);
    return false;
  }
  const auto* manager = scene_->FindObjectOfType<RestaurantManager>(true);
  // The manager holds a running total, so only the increase is added: going from 2 to 3 adds one.
  if (manager && manager->customer_served > served_here_) {
    report_.customers_served += manager->customer_served - served_here_;
    served_here_ = manager->customer_served;
  }
  // Counts one result per scene. The frame counter is at least 1 here, so 0 can stand for "not
  // decided yet".
  if (!decided_since_) {
    if (manager && manager->result_declared) {
      decided_since_ = report_.frames;
      ++report_.results_decided;
    }
  }
  const bool paused = driver_.runtime().timeScale <= 0;
  // Keeps the frame on which the pause began. Any frame with running time clears it, so separate
  // short pauses do not add up.
  if (!paused) paused_since_ = 0;
  else if (!paused_since_) paused_since_ = report_.frames;
  return !scene_changed_ || restarting_;
}

// Why the requested scene must start again now, or nothing.
std::optional<std::string> Monkey::restart_reason() const {
  const std::uint64_t now = report_.frames;
  if (!scene_ || scene_->name() != options_.scene) {
    if (now - scene_since_ > (options_.mixed ? kMixedAwayFrames : kAwayFrames)) return std::string("played long enough in the scene the game moved to");
    return std::nullopt;
  }
  if (decided_since_ && now - decided_since_ > kAfterResultFrames) return std::string("the level is over");
  if (paused_since_ && now - paused_since_ > kPausedFrames) return std::string("game time stopped and stayed so");
  return std::nullopt;
}

// Looks through the recent log lines. run() clears them before each action, so a match belongs to
// the action just performed and an old refusal is not found twice.
std::optional<std::string> Monkey::refused_scene_load() const {
  for (const std::string& line : engine::recent_log_lines())
    if (line.find("load refused") != std::string::npos) return line;
  return std::nullopt;
}

MonkeyAction Monkey::next_action() {
  if (bot_ && random_.Range(0, 3) < kBotMovesInThree) {
    if (std::optional<BotAction> move = bot_->best_move()) {
      ++report_.bot_moves;
      return from_bot(*move);
    }
  }
  // Beside the bot, random input stays on the kitchen: the plain runs try the menus.
  return bot_ ? chooser_->kitchen_input(driver_) : chooser_->next(driver_);
}

MonkeyReport Monkey::run() {
  report_ = {};
  report_.seed = options_.seed;
  if (options_.coins >= 0) Preferences::total_coins = options_.coins;
  if (options_.gems >= 0) Preferences::total_gems = options_.gems;
  if (options_.upgraded) buy_every_upgrade();
  ledger_ = std::make_shared<CoinLedger>();
  const auto budget = static_cast<std::uint64_t>(options_.minutes * 60.0 * kFramesPerSecond);
  const double started = driver_.game_time();
  bool ok = start_requested_scene();
  while (ok && !report_.failure && report_.frames < budget) {
    if (auto reason = restart_reason()) {
      log_.add(report_.frames, *reason);
      ok = start_requested_scene();
      continue;
    }
    MonkeyAction action = next_action();
    ++report_.actions;
    log_.add(report_.frames, action.text);
    engine::clear_recent_log_lines();
    hands_->perform(action);
    if (auto refused = report_.failure ? std::nullopt : refused_scene_load()) {
      log_.add(report_.frames, "the game left for a scene that is not here: " + *refused);
      ok = start_requested_scene();
    }
  }
  if (!ok && !report_.failure)
    report_.failure = InvariantFailure{"the requested scene starts", fmt::format("\"{}\" could not be started", options_.scene),
                                       report_.frames};
  report_.last_actions = log_.recent();
  report_.game_seconds = driver_.game_time() - started;
  return report_;
}

}  // namespace game::sim
