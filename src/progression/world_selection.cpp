#include "progression/world_selection.h"

#include "worlds/world_facts.h"
#include "platform/box_area.h"
#include "platform/log.h"
#include "platform/runtime.h"
#include "platform/scene.h"
#include "platform/sprite_renderer.h"
#include "presentation/brisko.h"
#include "progression/dialog_display.h"
#include "progression/t1_level_manager.h"
#include "rewards/achievment_and_mission_handler.h"
#include "state/preferences.h"

namespace game {

using ObjectField = engine::Ref<engine::GameObject> WorldSelection::*;

// One world that is bought here, and the crossed names that belong to it.
struct WorldSelection::Column {
  int table;
  const IntPref* open_flag;
  ObjectField dialog;
  ObjectField unlock_now;
  ObjectField xp_notice;
  ObjectField picture;
  std::string WorldSelection::*open_sprite;
};

const WorldSelection::Column& WorldSelection::column(int world) {
  static const Column kWorld2{1,
                              &Preferences::Table2_Unlocked,
                              &WorldSelection::T3DialogueBox,
                              &WorldSelection::t3_unlock_now,
                              &WorldSelection::t3_unlock_at_xp4,
                              &WorldSelection::table_2,
                              &WorldSelection::table_2_sp};
  static const Column kWorld3{2,
                              &Preferences::Table3_Unlocked,
                              &WorldSelection::T2DialogueBox,
                              &WorldSelection::t2_unlock_now,
                              &WorldSelection::t2_unlock_at_xp4,
                              &WorldSelection::table_3,
                              &WorldSelection::table_3_sp};
  return world == 2 ? kWorld2 : kWorld3;
}

void WorldSelection::Start() { Check_Worlds_Unlocked(); }

void WorldSelection::Check_Worlds_Unlocked() {
  for (int world : {2, 3}) {
    const Column& c = column(world);
    if (*c.open_flag != 1 || !(this->*c.picture)) continue;
    if (auto* sprite = (this->*c.picture)->GetComponent<engine::SpriteRenderer>()) sprite->sprite = this->*c.open_sprite;
  }
}

void WorldSelection::WorldSelect(int n) {
  switch (n) {
    case 1:
      engine::Runtime::current()->LoadScene("LevelMap");
      break;
    case 2: DialogueAppear(); break;
    case 3: DialogueAppearBreakfastTable(); break;
    default: break;
  }
}

void WorldSelection::DialogueAppear() { choose(column(2)); }
void WorldSelection::DialogueAppearBreakfastTable() { choose(column(3)); }

void WorldSelection::choose(const Column& c) {
  const int open = *c.open_flag;
  if (open == 1) {
    open_map(c);
    return;
  }
  if (open != 0) return;
  DisableAllButtons();
  open_dialog(this->*c.dialog);
  const bool can_buy = Preferences::MAIN_XP >= kMinXpLevel;
  if (const auto& now = this->*c.unlock_now) now->SetActive(can_buy);
  if (const auto& notice = this->*c.xp_notice) notice->SetActive(!can_buy);
}

// A world whose kitchen is not in this build is shown as being renovated.
void WorldSelection::open_map(const Column& c) {
  const WorldFacts* scenes = world_facts(c.table);
  engine::Runtime& runtime = *engine::Runtime::current();
  if (scenes && runtime.registry().position_of(scenes->level_scene)) {
    runtime.LoadScene(scenes->level_map);
    return;
  }
  engine::log_info("world selection: world {} has no level scene in this build; showing the renovation notice",
                   c.table + 1);
  DisableAllButtons();
  open_dialog(under_renovation_dialogue);
}

void WorldSelection::UNLOCK_TABLE3() { buy(column(2)); }
void WorldSelection::UNLOCK_TABLE2() { buy(column(3)); }

void WorldSelection::buy(const Column& c) {
  if (*c.open_flag == 1) {  // bought already: nothing more to pay
    close_dialog(this->*c.dialog);
    return;
  }
  if (Preferences::total_coins < kCoinPrice || Preferences::total_gems < kGemPrice) return;
  *c.open_flag = 1;
  Preferences::total_coins -= kCoinPrice;
  Preferences::total_gems -= kGemPrice;
  if (auto* top_bar = scene().FindObjectOfType<T1LevelManager>(true)) top_bar->Update_UI();
  if (const auto& picture = this->*c.picture) {
    if (auto* sprite = picture->GetComponent<engine::SpriteRenderer>()) sprite->sprite = this->*c.open_sprite;
    set_touchable(picture, true);
  }
  AchievmentAndMissionHandler::New_World = 1;
  close_dialog(this->*c.dialog);
}

void WorldSelection::CloseDialogueT3() { close_dialog(T3DialogueBox); }
void WorldSelection::CloseDialogueT2() { close_dialog(T2DialogueBox); }
void WorldSelection::CloseUnderRenovation() { close_dialog(under_renovation_dialogue); }

void WorldSelection::set_touchable(const engine::Ref<engine::GameObject>& picture, bool touchable) {
  if (!picture) return;
  if (auto* area = picture->GetComponent<engine::BoxArea>()) area->enabled = touchable;
}

void WorldSelection::DisableAllButtons() {
  for (const auto* picture : {&table_1, &table_2, &table_3}) set_touchable(*picture, false);
}

void WorldSelection::EnableAllButtons() { StartCoroutine(enable_after_delay()); }

engine::Routine WorldSelection::enable_after_delay() {
  co_await engine::wait(kEnableDelay);
  for (const auto* picture : {&table_1, &table_2, &table_3}) set_touchable(*picture, true);
}

}  // namespace game
