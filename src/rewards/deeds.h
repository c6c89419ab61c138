#pragma once
// The lifetime deeds: the one way the game counts them, and the card of each on the
// achievements panel, beside the counters' saved keys (`rewards/game_constants.h`, each key
// also its card's title; the counters are `AchievmentAndMissionHandler`'s).
#include <array>

#include "rewards/game_constants.h"
#include "state/pref.h"

namespace game {

namespace deeds {

// A deed done `amount` times more.
void count(const IntPref& counter, int amount = 1);
// A deed whose counter records a state rather than a count (a rich win, a world bought, a new
// level's bad day starting over).
void mark(const IntPref& counter, int value);

}  // namespace deeds

// One card: its counter's key (also the title), description, target, rewards, picture.
struct DeedCard {
  const char* key;
  const char* description;
  float target;
  int coins;
  int gems;
  const char* picture;
};

// Tab 0 of the panel: the long-term achievements.
inline constexpr std::array<DeedCard, 8> kAchievementCards{{
    {GameConstants::Famous_Restaurant_in_Town, "Serve 100 customers", 100, 200, 2, "achievement_famous_restaurant"},
    {GameConstants::Popular_Restaurant, "Serve 500 customers", 500, 500, 5, "achievement_popular_restaurant"},
    {GameConstants::Be_a_Millionaire, "Earn 10000 coins in levels 4+", 10000, 1000, 10, "achievement_millionaire"},
    {GameConstants::Tips_Collector, "Collect 500 coins of tips", 500, 300, 3, "achievement_tips"},
    {GameConstants::xp_Level_5, "Reach XP level 5", 4, 150, 2, "achievement_xp_5"},
    {GameConstants::xp_Level_10, "Reach XP level 10", 9, 300, 4, "achievement_xp_10"},
    {GameConstants::xp_Level_15, "Reach XP level 15", 14, 500, 6, "achievement_xp_15"},
    {GameConstants::New_World, "Open a second restaurant", 1, 300, 5, "achievement_new_world"},
}};

// Tab 1: the missions.
inline constexpr std::array<DeedCard, 8> kMissionCards{{
    {GameConstants::Food_on_Fire, "Throw 10 things into the bin", 10, 50, 1, "achievement_food_on_fire"},
    {GameConstants::Bad_Day, "Bin 10 things in one level", 10, 100, 1, "achievement_bad_day"},
    {GameConstants::Hot_Summer_Cold_Winter, "Serve 50 drinks", 50, 150, 1, "achievement_hot_summer"},
    {GameConstants::Star_Chef, "Beat a level's target by 100", 100, 200, 3, "achievement_star_chef"},
    {GameConstants::presence_Reward, "Win 500 coins on the wheel", 500, 100, 2, "achievement_presence"},
    {GameConstants::Lucky_Chef, "Win 10 gems on the wheel", 10, 200, 2, "achievement_lucky_chef"},
    {GameConstants::Big_investor, "Spend 5000 coins on upgrades", 5000, 500, 5, "achievement_big_investor"},
    {GameConstants::Recognized_Chef, "Spend 20 gems on upgrades", 20, 300, 3, "achievement_recognized_chef"},
}};

}  // namespace game
