#pragma once
// What a player expects of each upgrade card: the components of dishes it makes faster, more
// plentiful or dearer. A player who keeps losing a level buys the card that helps the most
// dishes of that level first. Each world's bot row lists its cards' benefits.
#include <array>
#include <string_view>

#include "state/pref.h"

namespace game::sim {

// An upgrade card (a station's: more, faster; an ingredient's: dearer) and the components of
// the dishes it serves.
struct CardBenefit {
  const IntPref* card;
  std::array<std::string_view, 2> components;  // an empty second one is none
};

// How many dishes of level `level` of world `table` (0-based) use a component the card with
// the saved key `card_key` improves, by the world's bot row; 0 for a card that does nothing
// there, and for every card of a world whose row lists none.
int dishes_helped(std::string_view card_key, int table, int level);

}  // namespace game::sim
