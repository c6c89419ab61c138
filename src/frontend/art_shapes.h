#pragma once
// The procedural drawings of the placeholder art, one per kind of picture. Each paints into
// a square surface; the picture id picks variants (raw/cooked/burnt, open/closed, calm/angry).
#include <string_view>

#include "frontend/surface_painter.h"

namespace frontend {

enum class ArtShape {
  Plate, Kebab, Bbq, Steak, Sausage, Salad, Sauce, Drink, IceCream, Pancake, Bread, Pizza,
  Cheese, Ketchup, Olives, Mushroom, Capsicum, Donut, Candy, Soup, Egg, Fries, Fruit,
  Lock, Bar, Clock, Coins, Gem, Star, Button, Panel, Customer, Stove, Bin, Hand, Puff, Table, Arrow,
  Unknown
};

// Paints `shape` for the picture `id` (lower case) over the whole surface.
void paint_shape(SurfacePainter& painter, ArtShape shape, std::string_view id);

// A stable small number per id, for colour variety between ids of one kind.
unsigned id_hash(std::string_view id);

}  // namespace frontend
