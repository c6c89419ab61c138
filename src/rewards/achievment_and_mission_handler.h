#pragma once
// The lifetime deed counters, kept in the preference store, and the one-hour play marker.
// One instance per run survives scene loads; the counters themselves are usable without it.
#include "platform/component.h"
#include "rewards/game_constants.h"
#include "state/pref.h"

namespace game {

class AchievmentAndMissionHandler : public engine::Component {
 public:
  ENGINE_COMPONENT(AchievmentAndMissionHandler)
  static inline AchievmentAndMissionHandler* instance = nullptr;

  static constexpr IntPref FOOD_ON_FIRE{GameConstants::Food_on_Fire, 0};
  static constexpr IntPref HOT_SUMMER_COLD_WINTER{GameConstants::Hot_Summer_Cold_Winter, 0};
  static constexpr IntPref FAMOUS_RESTAURANT_IN_TOWN{GameConstants::Famous_Restaurant_in_Town, 0};
  static constexpr IntPref POPULAR_RESTAURANT{GameConstants::Popular_Restaurant, 0};
  static constexpr IntPref Be_a_Millionaire{GameConstants::Be_a_Millionaire, 0};
  static constexpr IntPref Tips_Collector{GameConstants::Tips_Collector, 0};
  static constexpr IntPref presence_Reward{GameConstants::presence_Reward, 0};
  static constexpr IntPref Lucky_Chef{GameConstants::Lucky_Chef, 0};
  static constexpr IntPref xp_Level_5{GameConstants::xp_Level_5, 0};
  static constexpr IntPref xp_Level_10{GameConstants::xp_Level_10, 0};
  static constexpr IntPref xp_Level_15{GameConstants::xp_Level_15, 0};
  static constexpr IntPref Bad_Day{GameConstants::Bad_Day, 0};
  static constexpr IntPref Star_Chef{GameConstants::Star_Chef, 0};
  static constexpr IntPref New_World{GameConstants::New_World, 0};
  static constexpr IntPref Recognized_Chef{GameConstants::Recognized_Chef, 0};
  static constexpr IntPref Big_investor{GameConstants::Big_investor, 0};

  float currentTimeSpane = 0;  // seconds of play counted towards the one-hour marker

  void Awake() override;
  void OnDestroy() override;

 private:
  engine::Routine count_play_hour();
};

}  // namespace game
