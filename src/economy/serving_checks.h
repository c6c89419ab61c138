#pragma once
// What the level data must leave possible in the kitchens that play it, decided from the data
// alone (`threetables-sim check-data` plays the rest): every dish can be made, every order's
// stations are in the kitchen by its level, every customer waits at least as long as the best
// kitchen takes to serve its order once it is shown, and the clock lasts until the first
// customer can be served.
#include <optional>
#include <string>
#include <vector>

#include "economy/dish_values.h"
#include "economy/economy_sheet.h"
#include "economy/order_catalogue_data.h"

namespace game {

// A hand's quickest move (a tap, or a drag across the counter): each component is put in
// place by one, each dish handed over by one more, one after another.
inline constexpr double kQuickestMoveSeconds = 0.2;

// The soonest the best kitchen of world `table` serves `order` once it is shown: the slowest
// component with every upgrade, then a move per component and per dish; nothing when a
// component's timing is not known.
std::optional<double> fastest_serve_seconds(int table, const std::vector<std::string>& order,
                                            const OrderCatalogueData& catalogue, const DishValues& values);

// The first dish of the catalogue its kitchen cannot make or hand over: a component without the
// one it needs in the same dish (a plate without its main item, a pizza without its cheese).
EconomySheet::Fault first_unmakeable_dish(const OrderCatalogueData& catalogue, const DishValues& values);

// The first level of a world with timings whose orders cannot be served as the data asks.
EconomySheet::Fault first_unservable_level(const EconomySheet& sheet, const OrderCatalogueData& catalogue,
                                           const DishValues& values);

// Every check the kitchens decide, as the loader runs them: the level's stations, patience and
// clock, then its coin target.
EconomySheet::Fault first_kitchen_fault(const EconomySheet& sheet, const OrderCatalogueData& catalogue,
                                        const DishValues& values);

}  // namespace game
