/*
 * Adds experience to the progress kept in Preferences and turns a full bar into one level.
 */
#include "rewards/xp_rule.h"

#include "rewards/achievment_and_mission_handler.h"
#include "rewards/deeds.h"
#include "state/preferences.h"

namespace game {

bool XpRule::Gain(int x) {
  if (x > 0) Preferences::subXP += x;
  // With totalXP 250 and subXP 240, a gain of 130 makes 370: one level, progress 0, next threshold
  // 350.
  if (Preferences::subXP < Preferences::totalXP) return false;
  Preferences::subXP = 0;
  Preferences::totalXP += 100;
  Preferences::MAIN_XP += 1;
  Preferences::ClaimPref = 1;
  deeds::count(AchievmentAndMissionHandler::xp_Level_5);
  deeds::count(AchievmentAndMissionHandler::xp_Level_10);
  deeds::count(AchievmentAndMissionHandler::xp_Level_15);
  return true;
}

}  // namespace game
