#pragma once
// How experience grows into experience levels: the one rule that the level HUD and the
// upgrade screen both apply.
namespace game {

struct XpRule {
  // Adds x (when positive) and levels up at most once when the threshold is reached: the
  // progress restarts at 0 (no carry-over), the threshold grows by 100, the level by 1, a
  // reward becomes claimable and the three XP-level counters count it. True on a level-up.
  static bool Gain(int x);
  // Experience needed to leave experience level k.
  static int threshold_for(int k) { return 250 + 100 * (k - 1); }
};

}  // namespace game
