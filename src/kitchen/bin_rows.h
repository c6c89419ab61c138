#pragma once
// The bin rows every kitchen shares. A kitchen's bin table lists its own ready-made items;
// the bin tries these after them, in this order.
#include <array>

#include "kitchen/bin_row.h"

namespace game::bin_rows {

bool is_ready_made(engine::GameObject& item);
bool is_cooking_item(engine::GameObject& item);
bool is_order_serving(engine::GameObject& item);
bool is_add_on(engine::GameObject& item);

// A ready-made item: trash sound, lid, the item no longer draggable, its `Reset`, the loss.
void dispose_ready_made(Bin& bin, engine::GameObject& item);
// The same without touching its draggability (an ice cream that stays ready, a soup bowl).
void dispose_ready_made_as_is(Bin& bin, engine::GameObject& item);
void ignore(Bin& bin, engine::GameObject& item);
// Raw, cooked or burnt food: frees its stove and burner, shows the loss, is destroyed.
void dispose_cooking_item(Bin& bin, engine::GameObject& item);
// A plate: shows the loss of what lies on it and empties it.
void dispose_plate(Bin& bin, engine::GameObject& item);
// A side copy the router charged: shows the loss and is destroyed rather than left lying
// about invisibly.
void dispose_side_copy(Bin& bin, engine::GameObject& item);

// Any other ready-made item: the bin leaves it alone.
inline constexpr BinRow kOtherReadyMade{&is_ready_made, &ignore, false};
inline constexpr BinRow kCookingItem{&is_cooking_item, &dispose_cooking_item, true};
inline constexpr BinRow kPlate{&is_order_serving, &dispose_plate, true};
inline constexpr BinRow kSideCopy{&is_add_on, &dispose_side_copy, false};
inline constexpr std::array<BinRow, 4> kShared{{kOtherReadyMade, kCookingItem, kPlate, kSideCopy}};

}  // namespace game::bin_rows
