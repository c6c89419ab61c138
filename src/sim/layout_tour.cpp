// The screens the layout check visits: every registered scene in each of its saves, and in
// each every dialog the scene marks, page by page.
#include <fmt/format.h>

#include <array>
#include <map>

#include "platform/panel.h"
#include "platform/scroll_view.h"
#include "rewards/achievment_and_mission_handler.h"
#include "rewards/local_milliseconds.h"
#include "rewards/time_handler.h"
#include "scenes/scene_list.h"
#include "sim/driver.h"
#include "sim/layout_check.h"
#include "sim/upgrade_setup.h"
#include "state/preferences.h"
#include "support/email_manager.h"
#include "worlds/world_facts.h"

namespace game::sim {
namespace {

// ---- the saves ----

void fill_veteran_history(engine::PreferenceStore& prefs) {
  const std::array<const char*, 3> sent = {
      "The pizza oven burns my pizzas when I serve a customer on the far seat, please look at it!",
      "How do I unlock the breakfast kitchen?", "Thank you, I love the new pancakes."};
  prefs.SetString(EmailManager::kAddressKey, "head.chef.of.the.kitchen@example.com");
  prefs.SetInt(EmailManager::kCountKey, static_cast<int>(sent.size()));
  for (std::size_t i = 0; i < sent.size(); ++i) {
    prefs.SetString(EmailManager::kUserMessagePrefix + std::to_string(i + 1), sent[i]);
    prefs.SetString(EmailManager::kCompanyMessagePrefix + std::to_string(i + 1),
                    "Thanks for writing to us. We read every message and reply as fast as we can.");
  }
}

// Everything a long-time player has: every level with three stars (the first ones won at a
// relaxed pace, at which the player plays now), both worlds bought, every upgrade, large
// balances, counters past every target, a reward waiting, the wheel cooling down and lessons
// done.
void apply_veteran() {
  engine::PreferenceStore& prefs = *engine::services().prefs;
  Preferences::total_coins = 987654;
  Preferences::total_gems = 98765;
  Preferences::MAIN_XP = 58;
  Preferences::subXP = 45210;
  Preferences::totalXP = 61000;
  Preferences::ClaimPref = 1;
  Preferences::privacy_policy_scene = 1;
  Preferences::assist_pace = 75;
  for (const WorldFacts* world : all_worlds()) {
    if (world->is_for_sale()) *world->price.open_flag = 1;
    *world->level_lock = world->level_count;
    for (int level = 1; level <= world->level_count; ++level) {
      world->ratings->set(level, 3);
      Preferences::record_won_pace(*world->won_paces, level, level <= 10 ? 50 : 100);
    }
    // Every lesson long behind the player.
    const auto pass = [](const FlagValue& f) {
      if (f.flag) *f.flag = 5;
    };
    for (const LessonStep& step : world->lessons) {
      for (const FlagValue& f : step.condition) pass(f);
      for (const FlagValue& f : step.changes) pass(f);
    }
  }
  for (const CardTable* card : all_card_tables()) *card->stored_level = card->step_count();
  for (const IntPref* counter : {&AchievmentAndMissionHandler::FOOD_ON_FIRE, &AchievmentAndMissionHandler::Be_a_Millionaire,
                                 &AchievmentAndMissionHandler::FAMOUS_RESTAURANT_IN_TOWN,
                                 &AchievmentAndMissionHandler::POPULAR_RESTAURANT,
                                 &AchievmentAndMissionHandler::HOT_SUMMER_COLD_WINTER,
                                 &AchievmentAndMissionHandler::Tips_Collector, &AchievmentAndMissionHandler::Star_Chef,
                                 &AchievmentAndMissionHandler::Bad_Day, &AchievmentAndMissionHandler::Big_investor})
    *counter = 1234567;
  prefs.SetInt(TimeHandler::kRunningKey, 1);
  prefs.SetString(TimeHandler::kMomentKey, format_milliseconds(local_milliseconds(engine::services().clock->now())));
  prefs.SetInt(TimeHandler::kRemainingKey, 23 * 3600 + 59 * 60 + 58);
  fill_veteran_history(prefs);
}

struct Save {
  const char* name;
  const char* described;
  void (*apply)();
  bool last_levels;  // its levels are looked at on each world's last level, else on the first
};
constexpr std::array<Save, 2> kSaves = {{
    {"new", "a new player's save", [] {}, false},
    {"veteran", "a veteran's save", apply_veteran, true},
}};

const Save* save_named(std::string_view name) {
  for (const Save& save : kSaves)
    if (name == save.name) return &save;
  return nullptr;
}

// ---- the visits ----

// Game time a screen settles for before it is looked at: pop-ins and fades end (the wheel's
// prize pops in over 2 s).
constexpr double kSettleSeconds = 1.2;
constexpr double kOpeningSeconds = 2.2;
// A level is looked at once its customers have come in: the first four are called 5 s apart
// after the target dialog's 2 s.
constexpr double kBusyLevelSeconds = 21;
// A level's dialogs are opened once the target dialog is gone.
constexpr double kLevelDialogAfter = 3;

struct Visit {
  std::string scene;
  const Save* save;
  const WorldFacts* world = nullptr;  // a level scene's
  int level = 0;
  std::string open;  // a dialog, or "dialog/page"; empty: the screen as it opens

  std::string described() const {
    std::string text = scene;
    if (world) text += fmt::format(" (world {} level {})", world->table + 1, level);
    text += fmt::format(", {}", save->described);
    if (!open.empty()) text += ", " + open + " open";
    return text;
  }
  std::string look(int text_size) const {
    std::string line = "build/threetables --sample-save " + std::string(save->name);
    if (text_size != 100) line += fmt::format(" --text-size {}", text_size);
    line += world ? fmt::format(" --world {} --level {}", world->table + 1, level) : " --scene " + scene;
    if (!open.empty()) line += " --open " + open;
    return line + " --screenshot look.png";
  }
};

class Tour {
 public:
  Tour(const TextMeasure& measure, int text_size) : measure_(measure), text_size_(text_size) {}

  LayoutReport run() {
    std::vector<std::string> scenes;
    for (int i = 0; i < driver_.runtime().registry().count(); ++i) scenes.push_back(*driver_.runtime().registry().name_at(i));
    for (const Save& save : kSaves) {
      for (const std::string& scene : scenes) {
        Visit visit{scene, &save, nullptr, 0, {}};
        if (const WorldFacts* world = world_of_level_scene(scene)) {
          visit.world = world;
          visit.level = save.last_levels ? world->level_count : 1;
        }
        for (const std::string& dialog : look_at(visit)) {
          Visit opened = visit;
          opened.open = dialog;
          look_at(opened);
        }
      }
    }
    return std::move(report_);
  }

 private:
  // Checks one screen; without a dialog to open, returns the dialogs the screen can show.
  std::vector<std::string> look_at(const Visit& visit) {
    engine::Scene* scene = enter(visit);
    if (!scene) return {};
    std::vector<std::string> dialogs;
    if (visit.open.empty()) {
      dialogs = dialogs_of(*scene);
      driver_.advance(visit.world ? kBusyLevelSeconds : kSettleSeconds);
    } else {
      if (visit.world) driver_.advance(kLevelDialogAfter);
      std::string error;
      if (!engine::Panel::open_by_name(*scene, visit.open, error)) {
        report_.faults.push_back({visit.described(), "dialog cannot be opened: " + error, visit.open, {}, "", {}, visit.look(text_size_)});
        return {};
      }
      driver_.advance(kOpeningSeconds);
    }
    if (driver_.runtime().scene() != scene) return {};  // it leads on at once (an accepted notice)
    ++report_.screens;
    const engine::Panel* opened = visit.open.empty() ? nullptr : engine::Panel::find(*scene, visit.open.substr(0, visit.open.find('/')));
    check(*scene, visit, visit.described(), opened);
    look_down_lists(*scene, visit, opened);
    return dialogs;
  }

  void check(engine::Scene& scene, const Visit& visit, const std::string& described, const engine::Panel* opened) {
    std::vector<TextSeen> seen;
    for (LayoutFault& fault : check_screen(scene, measure_, described, opened, &seen)) add(std::move(fault), visit);
    for (TextSeen& text : seen) add(std::move(text), visit);
  }

  // A list longer than its view is looked at from its top to its end a view at a time, and
  // left as it was.
  void look_down_lists(engine::Scene& scene, const Visit& visit, const engine::Panel* opened) {
    for (engine::ScrollView* list : scene.FindObjectsOfType<engine::ScrollView>()) {
      if (!list->isActiveAndEnabled() || list->max_scroll() <= 0) continue;
      const float was = list->scroll();
      const float step = std::max(list->view_height() - 2 * list->padding, 1.0f);
      for (float at = 0; at < list->max_scroll() + step; at += step) {
        list->set_scroll(std::min(at, list->max_scroll()));
        if (list->scroll() == was) continue;  // as it was looked at
        check(scene, visit, fmt::format("{}, {} scrolled by {:.0f} px", visit.described(), list->gameObject().name, list->scroll()),
              opened);
      }
      list->set_scroll(was);
    }
  }

  // A text is kept once for its object and wording, where it grew least.
  void add(TextSeen text, const Visit& visit) {
    const std::string key = text.path + "|" + text.text;
    const auto [it, first] = texts_.emplace(key, report_.texts.size());
    if (!first) {
      TextSeen& kept = report_.texts[it->second];
      if (text.scale >= kept.scale) return;
      kept.scale = text.scale;
      kept.box = text.box;
      kept.extent = text.extent;
      kept.screen = std::move(text.screen);
      kept.look = visit.look(text_size_);
      return;
    }
    text.look = visit.look(text_size_);
    report_.texts.push_back(std::move(text));
  }

  // A fault of a screen shows again on every dialog opened over it: it is told once.
  void add(LayoutFault fault, const Visit& visit) {
    const std::string key = fault.rule + "|" + fault.path + "|" + fault.other_path;
    if (auto it = told_.find(key); it != told_.end()) {
      ++report_.faults[it->second].more_screens;
      return;
    }
    fault.look = visit.look(text_size_);
    told_.emplace(key, report_.faults.size());
    report_.faults.push_back(std::move(fault));
  }

  engine::Scene* enter(const Visit& visit) {
    engine::Runtime& runtime = driver_.runtime();
    runtime.services().prefs->DeleteAll();
    visit.save->apply();
    Preferences::text_size = text_size_;
    if (visit.world) {
      if (!start_level(runtime, visit.world->table + 1, visit.level)) return nullptr;
      driver_.step(2);  // built in the first frame, started in the next
    } else {
      driver_.load_scene(visit.scene);
    }
    engine::Scene* scene = runtime.scene();
    return scene && scene->name() == visit.scene ? scene : nullptr;
  }

  static std::vector<std::string> dialogs_of(engine::Scene& scene) {
    std::vector<std::string> names;
    for (engine::Panel* panel : scene.FindObjectsOfType<engine::Panel>(true)) {
      if (!panel->open) continue;
      if (panel->pages.empty()) names.push_back(panel->panel_name());
      for (const engine::Panel::Page& page : panel->pages) names.push_back(panel->panel_name() + "/" + page.name);
    }
    return names;
  }

  const TextMeasure& measure_;
  const int text_size_;
  Driver driver_;
  LayoutReport report_;
  std::map<std::string, std::size_t> told_;  // index in the report of each fault told
  std::map<std::string, std::size_t> texts_;  // index in the report of each text read
};

}  // namespace

std::vector<std::string> layout_save_names() {
  std::vector<std::string> names;
  for (const Save& save : kSaves) names.emplace_back(save.name);
  return names;
}

bool apply_layout_save(std::string_view name) {
  const Save* save = save_named(name);
  if (!save) return false;
  save->apply();
  return true;
}

LayoutReport check_every_screen(const TextMeasure& measure, int text_size) { return Tour(measure, text_size).run(); }

}  // namespace game::sim
