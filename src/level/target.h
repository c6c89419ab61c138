#pragma once
// The level's earnings against its coin target: the target dialog, the top bar, the star bar
// and the remaining-customers read-out.
#include "platform/component.h"
#include "platform/image.h"
#include "platform/text.h"
#include "platform/tween.h"

namespace game {

class Target : public engine::Component {
 public:
  ENGINE_COMPONENT(Target)
  engine::Ref<engine::GameObject> target_dialogue;
  engine::Ref<engine::Text> dialogue_target_text;
  engine::Ref<engine::Text> dialogue_level_text;
  engine::Ref<engine::Text> topBar_target_text;
  engine::Ref<engine::Text> rem_customers_text;
  engine::Ref<engine::Image> stars_to_be_filled;

  int earned_coins = 0;  // tips included; never below 0
  int tip = 0;
  int target_coins = 0;

  // Its dialog and read-outs.
  void ListRequiredReferences(engine::RequiredReferences& refs) const override;
  void ShowTarget(int coins, int level);
  void AddCoins(int reward, int tip_got);
  void SubtractCoins(int amount);
  void ShowRemCustomers(int n);

  static constexpr double kStarFillSeconds = 0.6;

 private:
  engine::Routine close_target_dialogue();
  void show_top_bar(const char* separator);
  void fill_star_bar();

  float star_fill_ = 0;  // where the star bar is going
  engine::TweenHandle star_tween_;
};

}  // namespace game
