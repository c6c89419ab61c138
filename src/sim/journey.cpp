#include "sim/journey.h"

#include <algorithm>

#include "worlds/world_facts.h"
#include "platform/button.h"
#include "platform/pointer_dispatcher.h"
#include "sim/driver.h"
#include "sim/level_runner.h"
#include "sim/upgrade_benefits.h"
#include "sim/upgrade_shopper.h"
#include "sim/world_skills.h"
#include "state/preferences.h"

namespace game::sim {

namespace {

constexpr double kSceneWait = 8.0;      // the loading screen takes about 3.3 s
constexpr double kDialogWait = 5.0;     // a result dialog pops in after the level ends
constexpr double kPicturesWait = 0.7;   // pictures become touchable 0.65 s after a dialog closes
constexpr int kScrollPresses = 12;

std::uint64_t try_seed(std::uint64_t seed, int world, int level, int attempt) {
  return seed * 1000003ULL + static_cast<std::uint64_t>(world) * 7919ULL + static_cast<std::uint64_t>(level) * 101ULL +
         static_cast<std::uint64_t>(attempt);
}

class Journey {
 public:
  Journey(const JourneyOptions& options, const JourneyProgress& progress, const std::string& assets)
      : options_(options), progress_(progress), driver_(DriverOptions{options.seed, {}, assets}), runner_(driver_),
        shopper_(driver_) {
    Preferences::assist_pace = options.relaxed;  // set once, as a player does in the settings
    shopper_.watch([this](const std::vector<CardOffer>& cards, const SpendableBank& bank) {
      affordability_.seen(cards, bank);
    });
  }

  JourneyOutcome run() {
    if (start_game()) {
      for (int table = 0; table < world_count(); ++table) {
        if (!enter_world(table) || !play_world(table)) break;
      }
    }
    outcome_.game_seconds = driver_.game_time();
    outcome_.affordability = affordability_.records();
    outcome_.shop = shopper_.shop_purchases();
    for (const WorldPurchase& p : outcome_.purchases)
      for (CampaignReport& report : outcome_.reports)
        if (report.world == p.in_world) report.worlds_bought.push_back(p);
    return std::move(outcome_);
  }

 private:
  // ---- looking at the screen and pressing ----

  bool fail(const std::string& what) {
    if (outcome_.error.empty())
      outcome_.error = what + " (on \"" + driver_.scene().name() + "\" after " +
                       std::to_string(static_cast<int>(driver_.game_time())) + " game seconds)";
    return false;
  }

  bool stop(const std::string& why) {
    outcome_.stop_reason = why;
    return false;
  }

  bool shown(const std::string& name) {
    engine::GameObject* o = driver_.find(name);
    if (!o || !o->activeInHierarchy()) return false;
    const engine::Vec3 s = o->transform().lossyScale();
    return s.x > 0 && s.y > 0;
  }

  // Waits until a scene other than the one shown now has opened and is named `name`.
  bool wait_for_new_scene(const std::string& name, const engine::Ref<engine::GameObject>& old_marker) {
    const int frames = static_cast<int>(kSceneWait / Driver::kFrame);
    for (int i = 0; i < frames; ++i) {
      if (!old_marker && driver_.scene().name() == name) {
        driver_.step(1);  // Start of everything built
        return true;
      }
      driver_.step(1);
    }
    return fail("\"" + name + "\" did not open");
  }

  // An object of the scene shown now that goes with it when another scene opens.
  engine::Ref<engine::GameObject> scene_marker() {
    for (engine::GameObject* root : driver_.scene().roots())
      if (!root->persistent()) return engine::Ref<engine::GameObject>(root);
    return {};
  }

  // Presses a button as soon as it can be pressed (a dialog may still be popping in).
  bool press(const std::string& button, double wait = kDialogWait) {
    const int frames = static_cast<int>(wait / Driver::kFrame);
    for (int i = 0; i <= frames; ++i) {
      engine::GameObject* o = driver_.find(button);
      if (o && shown(button) && driver_.press(o)) return true;
      driver_.step(1);
    }
    return fail("could not press \"" + button + "\"");
  }

  bool press_to(const std::string& button, const std::string& scene) {
    const engine::Ref<engine::GameObject> marker = scene_marker();
    return press(button) && wait_for_new_scene(scene, marker);
  }

  // ---- the menus ----

  bool start_game() {
    driver_.runtime().load_now(0);
    driver_.step(1);
    return press_to("accept_button", "MainMenu");
  }

  bool menu_to_world_selection() { return press_to("play_button", "WorldSelection") && claim_waiting_reward(); }

  bool claim_waiting_reward() {
    if (!shown("claimPannel")) return true;
    if (!press("claim_button")) return false;
    driver_.advance(kPicturesWait);
    return true;
  }

  static bool can_buy(const WorldFacts& world) {
    const WorldPrice& price = world.price;
    return *price.open_flag == 0 && Preferences::MAIN_XP >= price.min_xp_level &&
           Preferences::total_coins >= price.coins && Preferences::total_gems >= price.gems;
  }

  bool wants_a_world() const {
    const WorldFacts* next = next_world_to_buy();
    return next && can_buy(*next);
  }

  // On the world-selection screen: buys every world that can be bought now, in order.
  bool buy_worlds(int playing_table, int level) {
    for (const WorldFacts* facts : all_worlds()) {
      if (!facts->is_for_sale() || facts->bought()) continue;
      if (!can_buy(*facts)) break;  // the player buys the worlds in order
      const int world = facts->table + 1;
      if (!press("table_" + std::to_string(world)) || !press(facts->price.unlock_now)) return false;
      if (!facts->bought()) return fail("world " + std::to_string(world) + " was not bought");
      const WorldPurchase purchase{world, playing_table + 1, level, driver_.game_time() / 60.0};
      outcome_.purchases.push_back(purchase);
      if (progress_.world_bought) progress_.world_bought(purchase);
      // Only the bought world's picture is touchable now; a look at it closes what it opens.
      if (!look_at_bought_world(world)) return false;
    }
    return true;
  }

  bool look_at_bought_world(int world) {
    const WorldFacts& scenes = *world_facts(world - 1);
    const engine::Ref<engine::GameObject> marker = scene_marker();
    if (!press("table_" + std::to_string(world))) return false;
    driver_.advance(0.4);
    if (shown("under_renovation_dialogue")) {
      if (!press("renovation_ok")) return false;
      driver_.advance(kPicturesWait);
      return true;
    }
    return wait_for_new_scene(scenes.level_map, marker) && press_to("menu_button", "MainMenu") &&
           menu_to_world_selection();
  }

  // From the world-selection screen to a world's map; false (with the reason) when the
  // journey cannot go on into that world.
  bool open_world(int table) {
    const WorldFacts& scenes = *world_facts(table);
    if (!scenes.bought())
      return stop("world " + std::to_string(table + 1) + " was never bought (the bank holds " +
                  std::to_string(Preferences::total_coins.get()) + " coins and " +
                  std::to_string(Preferences::total_gems.get()) + " gems at XP level " +
                  std::to_string(Preferences::MAIN_XP.get()) + ")");
    const engine::Ref<engine::GameObject> marker = scene_marker();
    if (!press("table_" + std::to_string(table + 1))) return false;
    driver_.advance(0.4);
    if (shown("under_renovation_dialogue"))
      return stop("world " + std::to_string(table + 1) +
                  "'s kitchen is not in this build yet (the world-selection screen shows it under renovation)");
    return wait_for_new_scene(scenes.level_map, marker);
  }

  // From the menu (world 1) or the last level of the world before, to the world's map.
  bool enter_world(int table) {
    if (table == 0) return menu_to_world_selection() && open_world(0);
    const int finished = world_facts(table - 1)->level_count;
    if (!press_to("complete_home_button", "MainMenu") || !menu_to_world_selection() || !buy_worlds(table - 1, finished) ||
        !open_world(table))
      return false;
    if (!make_world_skills(table, pace_profile(options_.pace)))
      return stop("the bot cannot play world " + std::to_string(table + 1) + "'s kitchen yet");
    return true;
  }

  // ---- a world ----

  bool press_level_button(int level) {
    const std::string name = "level_" + std::to_string(level);
    for (int i = 0; i < kScrollPresses; ++i) {
      engine::GameObject* button = driver_.find(name);
      if (!button) return fail("the map has no button for level " + std::to_string(level));
      engine::Vec2 min, max;
      engine::PointerDispatcher::screen_rect_of(*button, min, max);
      if (min.x >= 0 && max.x <= engine::kScreenWidth) break;
      if (!driver_.press(driver_.find(max.x > engine::kScreenWidth ? "scroll_forward_button" : "scroll_back_button")))
        return fail("could not scroll the map");
      driver_.advance(0.4);
    }
    return press(name);
  }

  // The next world to buy, or nullptr when every world is bought.
  static const WorldFacts* next_world_to_buy() {
    for (const WorldFacts* world : all_worlds())
      if (world->is_for_sale() && !world->bought()) return world;
    return nullptr;
  }

  // The player saves for the world after the one it plays once it could buy it (its XP level
  // is high enough) and its kitchen has each station it can have: it keeps the world's coins
  // and gems and spends only what is above them. Until then it keeps upgrading (upgrades
  // bring XP); a world further on waits. Returns the world saved for, or nullptr.
  const WorldFacts* save_for_the_next_world() {
    const WorldFacts* next = next_world_to_buy();
    const bool saving = next && next->table == playing_table_ + 1 &&
                        Preferences::MAIN_XP >= next->price.min_xp_level && shopper_.kitchen_equipped();
    shopper_.keep(saving ? next->price.coins : 0, saving ? next->price.gems : 0);
    return saving ? next : nullptr;
  }

  std::vector<std::string> buy_upgrades_here() {
    // Saving with the world's coins in the bank but short of its gems: the gem page has them.
    if (const WorldFacts* next = save_for_the_next_world()) {
      const int gems_short = next->price.gems - Preferences::total_gems;
      if (gems_short > 0 && Preferences::total_coins >= next->price.coins)
        shopper_.buy_gems(gems_short, next->price.coins);
    }
    return shopper_.buy_here();
  }

  bool upgrade_and_return(const WorldFacts& scenes) {
    pending_upgrades_ = buy_upgrades_here();
    return press_to("play_button", scenes.level_map);
  }

  bool close_level_offers() {
    driver_.advance(0.5);
    if (shown("rate_us_dialog") && !press("rate_us_close_button")) return false;
    if (shown("bonus_dialog") && !press("bonus_claim_button")) return false;
    return true;
  }

  bool play_world(int table) {
    const WorldFacts& scenes = *world_facts(table);
    CampaignReport report;
    report.world = table + 1;
    report.pace = pace_profile(options_.pace).name;
    report.seed = options_.seed;
    playing_table_ = table;
    const int last = table == 0 && options_.last_world1_level > 0 ? options_.last_world1_level : scenes.level_count;
    bool going_on = true;
    for (int level = 1; level <= last && going_on; ++level) {
      CampaignRow row;
      row.upgrades_bought = std::move(pending_upgrades_);
      pending_upgrades_.clear();
      bool won = false;
      going_on = play_level(table, level, row, won);
      if (row.tries > 0) {
        row.coins_banked = Preferences::total_coins;
        row.xp_level = Preferences::MAIN_XP;
        if (progress_.level_done) progress_.level_done(table + 1, row);
        report.rows.push_back(std::move(row));
      }
      if (!going_on) break;
      if (!won) {
        going_on = stop("level " + std::to_string(level) + " of world " + std::to_string(table + 1) +
                        " was not won in " + std::to_string(options_.max_tries * options_.max_visits) + " tries");
        break;
      }
      if (level == last) break;
      going_on = close_level_offers() && between_levels(table, level);
    }
    outcome_.reports.push_back(std::move(report));
    if (!going_on) return false;
    if (last < scenes.level_count) {
      outcome_.stopped_as_asked = true;
      return stop("the journey was asked to stop after level " + std::to_string(last));
    }
    return close_level_offers();
  }

  // After a won level: buy a new world first when one can be had, then the upgrades.
  bool between_levels(int table, int level) {
    const WorldFacts& scenes = *world_facts(table);
    if (wants_a_world()) {
      return press_to("complete_home_button", "MainMenu") && menu_to_world_selection() && buy_worlds(table, level) &&
             press_to("table_" + std::to_string(table + 1), scenes.level_map) &&
             press_to("upgrades_button", scenes.upgrade_scene) && upgrade_and_return(scenes);
    }
    return press_to("next_button", scenes.upgrade_scene) && upgrade_and_return(scenes);
  }

  // On the upgrade screen, for a level lost twice: first what helps it most, even from the
  // savings, then the usual.
  bool upgrade_for(int table, int level, CampaignRow& row) {
    auto bought = shopper_.buy_most_helpful(
        [table, level](const std::string& key) { return dishes_helped(key, table, level); });
    const auto more = buy_upgrades_here();
    bought.insert(bought.end(), more.begin(), more.end());
    row.upgrades_bought.insert(row.upgrades_bought.end(), bought.begin(), bought.end());
    return true;
  }

  // From the map: plays the level before `level` once for its coins, upgrades after a win,
  // and ends on the map again.
  bool replay_for_coins(int table, int level, CampaignRow& row) {
    const WorldFacts& scenes = *world_facts(table);
    const engine::Ref<engine::GameObject> marker = scene_marker();
    if (!press_level_button(level - 1) || !wait_for_new_scene(scenes.level_scene, marker)) return false;
    std::string error;
    const LevelPlay play{table + 1, level - 1, &pace_profile(options_.pace),
                         try_seed(options_.seed, table + 1, level - 1, 1000 + ++row.replays)};
    const LevelResult result = runner_.play_opened(play, {}, error);
    if (!error.empty()) return fail(error);
    if (!result.won) return press_to("failed_level_map_button", scenes.level_map);
    return close_level_offers() && press_to("next_button", scenes.upgrade_scene) && upgrade_for(table, level, row) &&
           press_to("play_button", scenes.level_map);
  }

  bool play_level(int table, int level, CampaignRow& row, bool& won) {
    const WorldFacts& scenes = *world_facts(table);
    for (int visit = 1; visit <= options_.max_visits; ++visit) {
      if (visit > 1) {
        // Lost every try: the player upgrades the kitchen and comes back.
        const std::size_t bought_before = row.upgrades_bought.size();
        if (!press_to("failed_level_map_button", scenes.level_map) ||
            !press_to("upgrades_button", scenes.upgrade_scene))
          return false;
        if (!upgrade_for(table, level, row) || !press_to("play_button", scenes.level_map)) return false;
        // Nothing it could buy: the player earns coins on the level before, and comes back.
        if (row.upgrades_bought.size() == bought_before && level > 1 && !replay_for_coins(table, level, row))
          return false;
      }
      const engine::Ref<engine::GameObject> marker = scene_marker();
      if (!press_level_button(level) || !wait_for_new_scene(scenes.level_scene, marker)) return false;
      for (int attempt = 1; attempt <= options_.max_tries; ++attempt) {
        if (attempt > 1 && !press_to("failed_replay_button", scenes.level_scene)) return false;
        std::string error;
        const LevelPlay play{table + 1, level, &pace_profile(options_.pace),
                             try_seed(options_.seed, table + 1, level, row.tries + 1)};
        row.result = runner_.play_opened(play, {}, error);
        if (!error.empty()) return fail(error);
        if (++row.tries == 1) {
          row.first_earned = row.result.earned;
          row.first_most_pay = row.result.most_pay;
        }
        if (row.result.won) {
          won = true;
          return true;
        }
      }
    }
    return true;
  }

  JourneyOptions options_;
  JourneyProgress progress_;
  Driver driver_;
  LevelRunner runner_;
  UpgradeShopper shopper_;
  JourneyOutcome outcome_;
  AffordabilityLog affordability_;
  int playing_table_ = 0;
  std::vector<std::string> pending_upgrades_;
};

}  // namespace

JourneyOutcome run_journey(const JourneyOptions& options, const JourneyProgress& progress, const std::string& assets) {
  return Journey(options, progress, assets).run();
}

std::vector<std::string> journey_problems(const JourneyOutcome& outcome, Pace pace, int world1_levels) {
  std::vector<std::string> problems;
  for (const CampaignReport& report : outcome.reports)
    if (auto p = campaign_problem(report, pace); !p.empty()) problems.push_back("world " + std::to_string(report.world) + ": " + p);
  // World 2 is asked for only of a journey that was to play all of world 1.
  if (pace == Pace::Casual && world1_levels >= world_facts(0)->level_count) {
    const bool bought = std::any_of(outcome.purchases.begin(), outcome.purchases.end(), [](const WorldPurchase& p) {
      return p.world == 2 && p.in_world == 1;
    });
    if (!bought)
      problems.push_back("the casual player could not afford world 2 within world 1's " + std::to_string(world1_levels) +
                         " levels");
  }
  return problems;
}

}  // namespace game::sim
