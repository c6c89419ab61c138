/*
 * Changes a deed counter, either adding to it or overwriting it.
 */
#include "rewards/deeds.h"

namespace game::deeds {

void count(const IntPref& counter, int amount) { counter += amount; }

void mark(const IntPref& counter, int value) { counter = value; }

}  // namespace game::deeds
