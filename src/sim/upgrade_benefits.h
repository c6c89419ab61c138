#pragma once
// What a player expects of each upgrade card: the components of dishes it makes faster, more
// plentiful or dearer. A player who keeps losing a level buys the card that helps the most
// dishes of that level first.
#include <string_view>

namespace game::sim {

// How many dishes of level `level` of world `table` (0-based) use a component the card with
// the saved key `card_key` improves; 0 for a card that does nothing there.
int dishes_helped(std::string_view card_key, int table, int level);

}  // namespace game::sim
