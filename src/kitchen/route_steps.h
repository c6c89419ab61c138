#pragma once
// The words routing rows are written in, shared by every kitchen: the kinds of released
// items, the common conditions and the managers an item can be handed to. A world's own
// conditions (which dish, cooked or raw) sit beside its routing table.
#include "platform/game_object.h"

namespace game {

class RestaurantManager;

namespace route {

// Kinds
bool cooking_item(engine::GameObject& item);  // raw food that is cooked and can burn
bool servable(engine::GameObject& item);      // plates and ready-made items
bool add_on(engine::GameObject& item);        // a side or topping copy
bool any_kind(engine::GameObject& item);

// Conditions
bool always(RestaurantManager& manager, engine::GameObject& item);
bool over_bin(RestaurantManager& manager, engine::GameObject& item);
bool free_burner_under(RestaurantManager& manager);
bool free_oven_under(RestaurantManager& manager);

// Actions
// The item's price leaves the earnings, then the bin disposes of it.
void throw_away(RestaurantManager& manager, engine::GameObject& item);
void to_stoves(RestaurantManager& manager, engine::GameObject& item);
void to_burner(RestaurantManager& manager, engine::GameObject& item);
void to_plates(RestaurantManager& manager, engine::GameObject& item);
void to_customers(RestaurantManager& manager, engine::GameObject& item);
void destroy(RestaurantManager& manager, engine::GameObject& item);
void nothing(RestaurantManager& manager, engine::GameObject& item);

// The price the bin charges: an ingredient's own, the sum on a plate, a maker's.
int price_of(engine::GameObject& item);

}  // namespace route
}  // namespace game
