#pragma once
// The tests kitchen rows are written with: an object's kind, a cooked item, a stove's or a
// plate's class, and a plate's placed flag for a component.
#include "platform/game_object.h"

namespace game {

class Stove;
class Plate;
class RestaurantManager;

namespace rows {

template <class T>
bool has(engine::GameObject& object) {
  return object.GetComponent<T>() != nullptr;
}

template <class T>
bool cooked(engine::GameObject& item) {
  const T* food = item.GetComponent<T>();
  return food && food->isCooked;
}

inline bool anything(engine::GameObject& /*item*/) { return true; }

template <class S>
bool is_stove(Stove& stove) {
  return dynamic_cast<S*>(&stove) != nullptr;
}

template <class P>
bool is_plate(Plate& plate) {
  return dynamic_cast<P*>(&plate) != nullptr;
}

template <class P, auto Flag>
bool flag(Plate& plate) {
  return static_cast<P&>(plate).*Flag;
}

// The names a world's rules are written in: the object and the level driver they act on, and
// the tests above.
namespace names {
using engine::GameObject;
using Manager = RestaurantManager;
using rows::anything;
using rows::cooked;
using rows::flag;
using rows::has;
using rows::is_plate;
using rows::is_stove;
}  // namespace names

}  // namespace rows
}  // namespace game
