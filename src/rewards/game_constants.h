/*
 * Holds the strings under which progress is stored, so changing one leaves values saved under the
 * old text unread.
 */
#pragma once
// Preference keys of the lifetime counters; each is also the title of its achievement card.
namespace game {

struct GameConstants {
  static constexpr const char* Food_on_Fire = "Food on Fire";
  // The stored key is the shorter text "Hot Summer", not the constant's full name.
  static constexpr const char* Hot_Summer_Cold_Winter = "Hot Summer";
  static constexpr const char* Famous_Restaurant_in_Town = "Famous Restaurant in Town";
  static constexpr const char* Popular_Restaurant = "Popular Restaurant";
  static constexpr const char* Be_a_Millionaire = "Be a Millionaire";
  static constexpr const char* Tips_Collector = "Tips Collector";
  static constexpr const char* presence_Reward = "Presence Reward";
  static constexpr const char* Lucky_Chef = "Lucky Chef";
  static constexpr const char* xp_Level_5 = "XP Level 5";
  static constexpr const char* xp_Level_10 = "XP Level 10";
  static constexpr const char* xp_Level_15 = "XP Level 15";
  static constexpr const char* Bad_Day = "Bad Day";
  // This key keeps its underscore, and a lookup has to match it exactly.
  static constexpr const char* Star_Chef = "Star_Chef";
  static constexpr const char* New_World = "New World";
  static constexpr const char* Recognized_Chef = "Recognized Chef";
  static constexpr const char* Big_investor = "Big investor";
  // Not a counter: the play-time coroutine stores 3600 here once the hour is complete, and reads 0
  // until then.
  static constexpr const char* PlayAnHour = "Play for an hour";
};

}  // namespace game
