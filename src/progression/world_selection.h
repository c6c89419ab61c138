#pragma once
// The world-selection screen: one card per registered world. A world open from the start is
// always chosen; the others are bought once each, at their price and from their XP level, in
// their unlock dialogs. The operation names of worlds 2 and 3 are crossed with respect to the
// worlds (T3DialogueBox and UNLOCK_TABLE3 belong to world 2, T2DialogueBox and UNLOCK_TABLE2
// to world 3); the worlds' facts keep those names.
#include <string>
#include <vector>

#include "platform/component.h"
#include "platform/game_object.h"
#include "platform/routine.h"

namespace game {

struct WorldFacts;

class WorldSelection : public engine::Component {
 public:
  ENGINE_COMPONENT(WorldSelection)
  // The card of one world, in table order. The picture has a sprite, a touch area and a
  // button that calls WorldSelect with the world's number; the dialog parts exist for a
  // world that is bought.
  struct Card {
    engine::Ref<engine::GameObject> picture;  // "table_<number>"
    std::string open_sprite;
    engine::Ref<engine::GameObject> dialog;
    engine::Ref<engine::GameObject> unlock_now;
    engine::Ref<engine::GameObject> xp_notice;
  };
  std::vector<Card> cards;
  engine::Ref<engine::GameObject> under_renovation_dialogue;

  static constexpr double kEnableDelay = 0.65;

  void Start() override;
  void Check_Worlds_Unlocked();
  // World `n` (1, 2, …) chosen: its map when it is open, else its unlock dialog.
  void WorldSelect(int n);
  // Buys world `n` when the player has its price.
  void Unlock(int n);
  void CloseDialogue(int n);
  void DialogueAppear() { WorldSelect(2); }
  void DialogueAppearBreakfastTable() { WorldSelect(3); }
  void UNLOCK_TABLE3() { Unlock(2); }
  void UNLOCK_TABLE2() { Unlock(3); }
  void CloseDialogueT3() { CloseDialogue(2); }
  void CloseDialogueT2() { CloseDialogue(3); }
  void CloseUnderRenovation();
  void DisableAllButtons();
  void EnableAllButtons();

  // The card of world `n`, or nullptr.
  const Card* card(int n) const;

 private:
  void open_map(const WorldFacts& world);
  void set_touchable(const engine::Ref<engine::GameObject>& picture, bool touchable);
  void set_all_touchable(bool touchable);
  engine::Routine enable_after_delay();
};

}  // namespace game
