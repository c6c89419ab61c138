#pragma once
// How the leaving buttons of a level open their next scene: directly, or every third time
// through the loading screen and its advert.
namespace game {

struct LevelExit {
  // Stops every running tween of the level and puts game time back to normal.
  static void stop_level_motion(bool restore_time_scale);
  // Opens `scene`, or the loading screen with `loading_number` when `via_loading` holds.
  static void go(const char* scene, bool via_loading, int loading_number);
  // The shared advert counter of the home and replay buttons: true (and reset) on reaching 3.
  static bool count_home_or_replay();
  // The same counter as the next button counts it: true (and reset) when above 2.
  static bool count_next();
  // Opens the game's page in the app store (an address of the settings).
  static void open_store_page();
};

}  // namespace game
