#pragma once
// The tea house's registration (its facts, scenes and bot in one call) and the level data it
// plays with: the shipped data files with its own world appended, in a folder of their own.
#include <string>

namespace game::tea_house {

inline constexpr int kTable = 3;  // the world after the game's three
inline constexpr int kWorld = kTable + 1;

// Registers the tea house once per test program; later calls do nothing.
void register_tea_house();
// A folder like the shipped assets whose level data also holds the tea house's levels.
const std::string& tea_house_assets();

}  // namespace game::tea_house
