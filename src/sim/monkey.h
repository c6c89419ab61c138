#pragma once
// Monkey play: seeded random input on one scene for a stretch of game time, with the game's
// invariants checked after every frame. When the game moves to another registered scene the
// monkey follows it for a while and then comes back; when a level is over, or the game asks
// for a scene that is not registered, the requested scene is started again.
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/random.h"
#include "sim/driver.h"
#include "sim/invariants.h"
#include "sim/monkey_action_log.h"

namespace game::sim {

class Bot;
class CoinLedger;
class MonkeyChooser;
class MonkeyHands;
struct MonkeyAction;

struct MonkeyOptions {
  std::string scene = "GamePlay";
  int world = 1;          // of a level scene
  int level = 1;          // of a level scene
  double minutes = 3;     // frames of 1/60 s, whatever the time scale
  std::uint64_t seed = 1;
  int coins = -1;         // saved coins at the start; below 0 keeps the store's own
  int gems = -1;
  bool upgraded = false;  // every upgrade bought to its last step before the start
  // The expert bot's moves interleaved with the random ones on a level scene, so customers
  // are served and levels scored while random input keeps interfering.
  bool mixed = false;
  // Invariants left out of this run, by name: faults that are known and tracked elsewhere.
  std::vector<std::string> skip_invariants;
};

struct MonkeyReport {
  std::uint64_t seed = 0;
  std::size_t actions = 0;
  std::uint64_t frames = 0;
  int scene_starts = 0;        // the requested scene started (again) by the monkey
  int scene_changes = 0;       // scenes the game moved to by itself
  int results_decided = 0;     // levels that reached their result
  int customers_served = 0;    // whole orders served, over every level played
  std::size_t bot_moves = 0;   // actions that were the bot's (mixed runs)
  double game_seconds = 0;     // game time that passed (time stands still while paused)
  std::optional<InvariantFailure> failure;
  std::vector<std::string> last_actions;  // the last ones (before the failure), oldest first
};

class Monkey {
 public:
  explicit Monkey(MonkeyOptions options);
  ~Monkey();
  Monkey(const Monkey&) = delete;
  Monkey& operator=(const Monkey&) = delete;

  // Why these options cannot run (unknown scene, world or level), or nothing.
  std::optional<std::string> problem();
  MonkeyReport run();

  Driver& driver() { return driver_; }

 private:
  bool is_level_scene() const;
  bool start_requested_scene();
  bool after_frame(const engine::GameObject* released);
  void on_scene_change();
  std::optional<std::string> restart_reason() const;
  std::optional<std::string> refused_scene_load() const;
  MonkeyAction next_action();

  MonkeyOptions options_;
  Driver driver_;
  engine::Random random_;
  MonkeyActionLog log_;
  std::shared_ptr<CoinLedger> ledger_;
  std::unique_ptr<MonkeyChooser> chooser_;
  std::unique_ptr<MonkeyHands> hands_;
  std::unique_ptr<Bot> bot_;  // mixed runs, while a level scene is up
  InvariantSet invariants_;
  MonkeyReport report_;
  const engine::Scene* scene_ = nullptr;
  std::uint64_t scene_since_ = 0;    // frame the current scene arrived
  std::uint64_t decided_since_ = 0;  // frame the level's result was seen, 0 while open
  std::uint64_t paused_since_ = 0;   // frame game time stopped, 0 while running
  int served_here_ = 0;              // customers served in the current scene
  bool scene_changed_ = false;
  bool restarting_ = false;
};

}  // namespace game::sim
