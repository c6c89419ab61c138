#pragma once
// The world-selection screen: world 1 is always open, worlds 2 and 3 are bought once each.
// The dialog and operation names are crossed with respect to the worlds (T3DialogueBox and
// UNLOCK_TABLE3 belong to world 2, T2DialogueBox and UNLOCK_TABLE2 to world 3).
#include <string>

#include "platform/component.h"
#include "platform/game_object.h"
#include "platform/routine.h"

namespace game {

class WorldSelection : public engine::Component {
 public:
  ENGINE_COMPONENT(WorldSelection)
  // Each picture: a sprite, a touch area and a button that calls WorldSelect with its number.
  engine::Ref<engine::GameObject> table_1, table_2, table_3;
  std::string table_2_sp, table_3_sp;  // open-state pictures
  engine::Ref<engine::GameObject> T2DialogueBox;  // world 3
  engine::Ref<engine::GameObject> t2_unlock_at_xp4, t2_unlock_now;
  engine::Ref<engine::GameObject> T3DialogueBox;  // world 2
  engine::Ref<engine::GameObject> t3_unlock_at_xp4, t3_unlock_now;
  engine::Ref<engine::GameObject> under_renovation_dialogue;

  static constexpr int kCoinPrice = 2500;
  static constexpr int kGemPrice = 10;
  static constexpr int kMinXpLevel = 4;
  static constexpr double kEnableDelay = 0.65;

  void Start() override;
  void Check_Worlds_Unlocked();
  void WorldSelect(int n);
  void DialogueAppear();
  void DialogueAppearBreakfastTable();
  void UNLOCK_TABLE3();
  void UNLOCK_TABLE2();
  void CloseDialogueT3();
  void CloseDialogueT2();
  void CloseUnderRenovation();
  void DisableAllButtons();
  void EnableAllButtons();

 private:
  struct Column;
  static const Column& column(int world);
  void choose(const Column& c);
  void buy(const Column& c);
  void open_map(const Column& c);
  void set_touchable(const engine::Ref<engine::GameObject>& picture, bool touchable);
  engine::Routine enable_after_delay();
};

}  // namespace game
