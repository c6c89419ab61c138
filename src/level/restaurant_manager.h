#pragma once
// The driver of the level being played: starts it, calls customers, routes every released
// kitchen item to the manager that takes it, and decides the result.
#include <string>
#include <vector>

#include "level/route_row.h"
#include "platform/box_area.h"
#include "platform/button.h"
#include "platform/component.h"

namespace game {

class ItemManager;
class StoveManager;
class PlateManager;
class Bin;
class LevelCustomers;
class BurnerManager;
class UIManager;
class PlaceHolderManager;

class RestaurantManager : public engine::Component {
 public:
  ENGINE_COMPONENT(RestaurantManager)

  engine::Ref<ItemManager> item_manager;
  engine::Ref<StoveManager> stove_manager;
  engine::Ref<PlateManager> plate_manager;
  engine::Ref<Bin> bin;
  engine::Ref<LevelCustomers> customer_manager;
  engine::Ref<BurnerManager> burner_manager;
  engine::Ref<UIManager> ui_manager;
  engine::Ref<PlaceHolderManager> place_holder_manager;

  int total_customers = 0;
  int customer_counter = 0;
  int customer_inout = 0;
  int customer_served = 0;
  int target_coins = 0;
  int level_time = 0;
  int customer_time = 0;
  // The relaxed pace of this level, in percent of the normal speed of the level clock and the
  // customers' patience (cooking and burning keep their times); read from the settings at the
  // level's start.
  int pace = 100;
  std::vector<std::vector<std::string>> CustomerOrderList;
  std::vector<int> tutorial_levels;
  std::vector<engine::Ref<engine::GameObject>> objects_tom_be_paused;
  bool is_tutorial_level = false;
  bool result_declared = false;
  std::vector<engine::Ref<engine::BoxArea>> temp_list_colliders;
  RouteTable routing_rows;  // the kitchen's routing table, set by its builder

  void Start() override;
  void Update() override;
  // Its HUD, customers and kitchen; the burners and pizza places are a kitchen's own.
  void ListRequiredReferences(engine::RequiredReferences& refs) const override;

  void ReceiveItem(engine::GameObject& item);
  void SendItem(engine::GameObject& item);
  void ReceiveCallFromCustomer();
  void AddCoins(int reward, int tip);
  void Add_XP(int xp);
  void UpdateCUstomerCounter(int customer_rem);
  void TimesUp();
  void Level4Starting();
  void ShowLevelComplete_Fail();
  void Collect_Coins_IfAny();

  void FreezeInput();
  void UnfreezeInput();

  // Stars of a won level: the value the dialog shows and the rating stored.
  struct StarAward {
    float value;
    int stars;
  };
  static StarAward stars_for(int level, int surplus);

 private:
  enum class Opening { Rush, Lesson, HoldForLesson };

  engine::Routine start_sequence();
  engine::Routine call_customers_in(int calls);
  void copy_level_parameters();
  Opening opening_for_level() const;
  void open_with_bell();
  void start_clock_and_customers();
  void start_lesson();
  void stop_level_sounds();
  void declare_failure(int earnings);
  void declare_win(int earnings);
  void save_rating_and_unlock(int level, int surplus, int stars);

  std::vector<engine::Ref<engine::Button>> paused_buttons_;  // switched off by FreezeInput
  bool opening_pending_ = false;  // the start sequence waits for the first update
  bool held_for_lesson_ = false;  // level 4 waits for the tikka lesson before its clock starts
};

}  // namespace game
