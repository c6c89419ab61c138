/*
 * Gathers the saved values into one table of compile-time handles, each IntPref pairing a store
 * key with the value read while that key is absent. A handle holds no current number: using it as
 * an int fetches from the store, and =, += or -= writes back, which is why constexpr members can
 * be assigned to. The quoted key, not the member name, ties a value to existing saves, so renaming
 * a member is harmless but changing its key leaves the old value unread. Ratings and paces use
 * LevelPrefs, which appends the level number to a prefix.
 */
#pragma once
// Every value the game keeps between runs. Stateless: each access reads or writes the
// preference store at once, with the default for a missing key.
#include <string>

#include "state/pref.h"

namespace game {

// No instance is needed: the members are static, and the string literals they point to live as
// long as the program.
class Preferences {
 public:
  // Currency, experience and pacing
  static constexpr IntPref total_coins{"total_coins", 10};
  // On an empty store total_gems reads 10, so total_gems -= 3 writes 7, not -3.
  static constexpr IntPref total_gems{"total_gems", 10};
  static constexpr IntPref subXP{"subXP", 10};
  // XP does not start from zero: without a save subXP reads 10, totalXP 250 and MAIN_XP 1, so
  // comparing these with 0 does not detect a new player.
  static constexpr IntPref totalXP{"totalXP", 250};
  static constexpr IntPref MAIN_XP{"main_xp", 1};
  static constexpr IntPref ClaimPref{"ClaimPref", 0};
  static constexpr IntPref AdsCounter{"ads_counter", 0};
  static constexpr IntPref privacy_policy_scene{"privacy_policy_scene", 0};
  // buy_steps adds 1 for each step in its list, so one purchase of three steps counts 3.
  static constexpr IntPref UpgradesTotalCounter{"UpgradesTotalCounter", 0};
  static constexpr IntPref music{"music", 0};
  static constexpr IntPref sounds{"sounds", 0};
  // Assist and accessibility settings: the level clock's and the customers' pace in percent
  // (100, 75, 50), text size in percent (100, 125, 150), and 0/1 switches
  static constexpr IntPref assist_pace{"assist_pace", 100};
  // A plain int with no range check here, so whoever writes it must keep to the listed
  // percentages.
  static constexpr IntPref text_size{"text_size", 100};
  // The switches convert through int, so a condition on one is true for any nonzero value, not
  // just 1.
  static constexpr IntPref reduced_motion{"reduced_motion", 0};
  static constexpr IntPref play_without_dragging{"play_without_dragging", 0};
  // The desktop window: full screen 0/1, and its size in pixels when not (0: the default)
  static constexpr IntPref full_screen{"full_screen", 0};
  static constexpr IntPref window_width{"window_width", 0};
  static constexpr IntPref window_height{"window_height", 0};
  // Progress through the worlds
  static constexpr IntPref Level_Locking{"Level_Locking", 1};
  // Starts at 1 although Table2_Unlocked starts at 0. The two are separate keys, and writing one
  // leaves the other as it was.
  static constexpr IntPref T2Level_Locking{"T2Level_Locking", 1};
  static constexpr IntPref T3Level_Locking{"T3Level_Locking", 1};
  static constexpr IntPref Table2_Unlocked{"Table2_Unlocked", 0};
  static constexpr IntPref Table3_Unlocked{"Table3_Unlocked", 0};
  // The shop's daily special: the local day number it was last bought on (-1: never).
  static constexpr IntPref shop_special_day{"shop_special_day", -1};
  // Tutorial progress: 0 not shown, 1 showing, 2 or more passed
  static constexpr IntPref tut_kababTap{"tut_kababTap", 0};
  // Each tutorial step has its own key, so passing one does not move the others. Test for >= 2
  // rather than == 2, since higher values also mean passed.
  static constexpr IntPref tut_kababDrag{"tut_kababDrag", 0};
  static constexpr IntPref tut_orderServe{"tut_orderServe", 0};
  static constexpr IntPref tut_coffee{"tut_coffee", 0};
  static constexpr IntPref tut_tikkaTap{"tut_tikkaTap", 0};
  static constexpr IntPref tut_tikkaDrag{"tut_tikkaDrag", 0};
  static constexpr IntPref tut_salad1{"tut_salad1", 0};
  static constexpr IntPref tut_salad2{"tut_salad2", 0};
  static constexpr IntPref tut_sause1{"tut_sause1", 0};
  static constexpr IntPref tut_sause2{"tut_sause2", 0};
  static constexpr IntPref tut_pie{"tut_pie", 0};
  static constexpr IntPref tut_bin{"tut_bin", 0};
  static constexpr IntPref T2_tutround_pizza_tap{"T2_tutround_pizza_tap", 0};
  static constexpr IntPref T2_tut_cheese_drag{"T2_tut_cheese_drag", 0};
  static constexpr IntPref T2_tut_round_pizza_drag_stove{"T2_tut_round_pizza_drag_stove", 0};
  static constexpr IntPref T2_tut_round_pizza_drag_customer{"T2_tut_round_pizza_drag_customer", 0};
  static constexpr IntPref T2_tut_drink_drag{"T2_tut_drink_drag", 0};
  // Upgrade levels
  static constexpr IntPref kababPlateUpdate{"kabab_plate_update", 0};
  // Upgrade levels count from 0. The card offers use a stored level as the index of the next step
  // to buy: 0 selects step 0, and a level equal to the table's step count leaves nothing to offer.
  static constexpr IntPref bbqPlateUpdate{"bbq_plate_update", 0};
  static constexpr IntPref kababStoveUpdate{"kabab_stove_update", 0};
  static constexpr IntPref bbqStoveUpdate{"bbq_stove_update", 0};
  static constexpr IntPref coffeeUpdate{"coffee_update", 0};
  static constexpr IntPref PieUpdate{"pie_update", 0};
  static constexpr IntPref kabab_Update{"kabab_update", 0};
  static constexpr IntPref bbq_Update{"bbq_update", 0};
  static constexpr IntPref salad1_Update{"salad1_update", 0};
  static constexpr IntPref salad2_Update{"salad2_update", 0};
  static constexpr IntPref sause1_Update{"sause1_update", 0};
  static constexpr IntPref sause2_Update{"sause2_update", 0};
  static constexpr IntPref steamer_update{"steamer_update", 0};
  static constexpr IntPref t2_round_pizza_update{"t2_round_pizza_update", 0};
  static constexpr IntPref t2_rect_pizza_update{"t2_rect_pizza_update", 0};
  // The spelling is part of the key: respelling it in the string would make the level read 0 for a
  // player who had already raised it.
  static constexpr IntPref t2_furncae_update{"t2_furncae_update", 0};
  static constexpr IntPref t2_cheese_update{"t2_cheese_update", 0};
  static constexpr IntPref t2_ketchup_update{"t2_ketchup_update", 0};
  static constexpr IntPref t2_sausage_update{"t2_sausage_update", 0};
  static constexpr IntPref t2_olives_update{"t2_olives_update", 0};
  static constexpr IntPref t2_mushroom_update{"t2_mushroom_update", 0};
  static constexpr IntPref t2_capsicum_update{"t2_capsicum_update", 0};
  static constexpr IntPref t2_donut_update{"t2_donut_update", 0};
  static constexpr IntPref t2_donut_fryer_update{"t2_donut_fryer_update", 0};
  static constexpr IntPref t2_soop_update{"t2_soop_update", 0};
  static constexpr IntPref t2_soop_space_update{"t2_soop_space_update", 0};
  static constexpr IntPref t2_drink_update{"t2_drink_update", 0};
  static constexpr IntPref t2_barrels_update{"t2_barrels_update", 0};
  static constexpr IntPref t2_sweet_update{"t2_sweet_update", 0};
  // From here on the keys end in _upgrade, while the t2 keys above end in _update. A key with the
  // wrong ending is a different key and reads its default.
  static constexpr IntPref t3_egg_upgrade{"t3_egg_upgrade", 0};
  static constexpr IntPref t3_bread_upgrade{"t3_bread_upgrade", 0};
  static constexpr IntPref t3_steak_upgrade{"t3_steak_upgrade", 0};
  static constexpr IntPref t3_fries_upgrade{"t3_fries_upgrade", 0};
  static constexpr IntPref t3_egg_pans_spaces_upgrade{"t3_egg_pans_spaces_upgrade", 0};
  static constexpr IntPref t3_egg_plate_spaces_upgrade{"t3_egg_plate_spaces_upgrade", 0};
  static constexpr IntPref t3_pan_cake_upgrade{"t3_pan_cake_upgrade", 0};
  static constexpr IntPref t3_pancake_fruits_upgrade{"t3_pancake_fruits_upgrade", 0};
  static constexpr IntPref t3_pancake_icecream_upgrade{"t3_pancake_icecream_upgrade", 0};
  // Both pan_cake and pancake occur in these keys, so copy a key exactly rather than building it
  // from a pattern.
  static constexpr IntPref t3_pan_cake_space_upgrade{"t3_pan_cake_space_upgrade", 0};
  static constexpr IntPref t3_pan_cake_plate_upgrade{"t3_pan_cake_plate_upgrade", 0};
  static constexpr IntPref t3_pie_upgrade{"t3_pie_upgrade", 0};
  static constexpr IntPref t3_mango_upgrade{"t3_mango_upgrade", 0};
  static constexpr IntPref t3_strawberry_upgrade{"t3_strawberry_upgrade", 0};
  static constexpr IntPref t3_pie_cream_upgrade{"t3_pie_cream_upgrade", 0};
  static constexpr IntPref t3_pie_spaces_upgrade{"t3_pie_spaces_upgrade", 0};
  static constexpr IntPref t3_shake_upgrade{"t3_shake_upgrade", 0};
  static constexpr IntPref t3_shake_spaces_upgrade{"t3_shake_spaces_upgrade", 0};
  static constexpr IntPref t3_ice_cream_upgrade{"t3_ice_cream_upgrade", 0};
  static constexpr IntPref t3_icecream_spaces_upgrade{"t3_icecream_spaces_upgrade", 0};

  // Star ratings per level (0..3); the three worlds use distinct key prefixes.
  static constexpr LevelPrefs Level_Rating{"Level_Rating"};
  static constexpr LevelPrefs T2Level_Rating{"T2Level_Rating"};
  // This prefix does not follow the other two: level 7 is stored under "T3_Level_Ratting_Fun7".
  static constexpr LevelPrefs T3Level_Rating{"T3_Level_Ratting_Fun"};
  // The rating setters overwrite without comparing, unlike record_won_pace: setting 1 after 3
  // leaves 1. A caller that wants the best rating kept must compare first, and must also keep the
  // value within 0..3.
  static void LevelRattingSetter(int LevelNum, int ValueSet);
  // A level with no saved rating returns 0, the same as a level saved with 0 stars.
  static int LevelRattingGetter(int LevelNum);
  static void T2LevelRattingSetter(int LevelNum, int ValueSet);
  static int T2LevelRattingGetter(int LevelNum);
  static void T3LevelRattingSetter(int LevelNum, int ValueSet);
  static int T3LevelRattingGetter(int LevelNum);

  // The fastest pace (percent) at which each level has been won, 0 if never.
  static constexpr LevelPrefs Level_Pace{"Level_Pace"};
  // Pass the LevelPrefs of the world being played to record_won_pace; level numbers alone do not
  // tell the worlds apart.
  static constexpr LevelPrefs T2Level_Pace{"T2Level_Pace"};
  static constexpr LevelPrefs T3Level_Pace{"T3Level_Pace"};
  // Raises a level's won pace; a slower win keeps the faster one.
  static void record_won_pace(const LevelPrefs& paces, int level, int pace);
};

}  // namespace game
