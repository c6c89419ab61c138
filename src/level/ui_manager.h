#pragma once
// The single entry from the level driver and the customers to the level HUD.
#include "platform/component.h"

namespace game {

// Names are enough for the Ref members here; the source file includes the full types, since it
// calls into them.
class RestaurantManager;
class Target;
class OtherUI;
class LevelComplete;

class UIManager : public engine::Component {
 public:
  ENGINE_COMPONENT(UIManager)
  engine::Ref<RestaurantManager> restaurant_manager;
  engine::Ref<Target> target;
  engine::Ref<OtherUI> other_ui;
  engine::Ref<LevelComplete> level_complete;
  // The HUD parts it passes on to.
  void ListRequiredReferences(engine::RequiredReferences& refs) const override;

  void ShowTargetDialogue(int coins, int level);
  void ShowRemainingCustomer(int rem_cust);
  void AddCoins(int reward, int tip);
  void SubtractCoins(int amount);
  int Give_Total_Earnings() const;
  int Give_Tip_Earnings() const;
  void SetLevelTime(int level_time);
  // The relaxed pace of the level in percent: the clock's speed and its badge.
  void SetPace(int percent);
  // Shows on the completion dialog the pace at which the level was won.
  void ShowWonAtPace(int percent);
  void StopTimer();
  void UpdateCustomerCounter(int n);
  void Add_XP(int xp);
  void ShowLevelComplete(int t_customers, int served_customers, int t_earnings, int tip, float star_value);
  void ShowLevelFailed(int t_customers, int served_customers, int t_earnings, int target_coins);
  void TimesUP();
};

}  // namespace game
