/*
 * Builds up a pancake plate from the items brought to it. contact_with reports through own_kind
 * whether an item belongs here and can be taken now; the Place methods attach it, set its picture,
 * hand its id and flag to add_component and finish with FindID on items_list. The placed flags
 * link the two halves: cake_placed opens the toppings, and each flag turns away a second item of
 * its kind until Reset clears it.
 */
#include "kitchen_world3/t3_cake_plate.h"

#include "kitchen/kitchen_support.h"
#include "kitchen/plate_attach.h"
#include "kitchen_world3/t3_cake.h"
#include "kitchen_world3/t3_cake_ice_cream.h"
#include "kitchen_world3/t3_fruits.h"
#include "kitchen_world3/t3_honey.h"
#include "kitchen_world3/t3_item_table.h"
#include "kitchen_world3/t3_support.h"
#include "platform/tween.h"

namespace game {

namespace {

constexpr float kJumpHeight = 0.2f;
constexpr double kJumpSeconds = 0.4;
constexpr engine::Vec3 kCakeOffset{0.08f, 0.06f, 0};
constexpr double kLandingSeconds = 0.5;
constexpr const char* kBaseId = "cake_plate";

}  // namespace

T3CakePlate::T3CakePlate() : T3Plate({&Preferences::t3_pan_cake_plate_upgrade, t3::kPancakesFrom}) {}

// A raw or burnt pancake never makes the plate touched; toppings only once a pancake lies on it.
T3Plate::Contact T3CakePlate::contact_with(engine::GameObject& item) const {
  if (const auto* cake = item.GetComponent<T3Cake>()) return own_kind(cake->isCooked && !cake->isBurned && !cake_placed);
  if (item.GetComponent<T3Honey>()) return own_kind(cake_placed && !honey_placed);
  if (item.GetComponent<T3Fruits>()) return own_kind(cake_placed && !fruits_placed);
  if (item.GetComponent<T3CakeIceCream>()) return own_kind(cake_placed && !icecream_placed);
  return Contact::Other;
}

void T3CakePlate::Reset() {
  Plate::Reset();
  items_list.emplace_back(kBaseId);
  cake_placed = honey_placed = fruits_placed = icecream_placed = false;
  cake_ice_cream_obj.reset();  // the scoop goes with the plate's items
  Reset_Original_Size();
}

void T3CakePlate::PlaceCakeOnPlate(engine::GameObject& item) {
  // Cleared ahead of the duplicate check, so a refused pancake also ends the contact, while the
  // item itself is left as it was.
  is_trigger = false;
  if (cake_placed) return;
  kitchen::enable_area(item, false);
  settle(item);
  item.transform().setLocalScale({1, 1, 1});
  auto* cake = item.GetComponent<CookingItem>();
  if (cake) kitchen::set_sprite(item, cake->in_plate_sp);
  plate_attach::native_size(item);
  engine::tween::jump(item, transform().position() + kCakeOffset, kJumpHeight, kJumpSeconds);
  if (cake) cake->ResetStoveType();  // the griddle is free at once and the pancake lies on none
  add_component("cake", cake_placed);
  // The jump takes 0.4 s and this delay 0.5 s, so the pancake has been lying still for 0.1 s when
  // the delay ends.
  StartCoroutine(DelayTimeCake());
  FindID(items_list);
}

void T3CakePlate::place_topping(engine::GameObject& item, Topping kind, bool& flag, const char* id) {
  is_trigger = false;
  if (flag) return;
  kitchen::enable_area(item, false);
  Reset_Original_Size();
  settle(item);
  if (const auto* topping = item.GetComponent<T3CakeTopping>()) {
    // Honey has no upgrade, so it uses entry 0 of the list for the pancake's shape; fruits at
    // level 2 use entry 2 of theirs.
    const int entry = kind == Topping::Honey ? 0 : topping->item_level();
    kitchen::set_sprite(item, kitchen::picture_name(topping->plate_sp, entry));
  }
  if (kind == Topping::Honey) remove_source(item);
  plate_attach::native_size(item);
  // The last sibling is drawn on top. The scoop is remembered so that honey or fruits added later
  // can call SeLayers to move it back to the end; with no scoop on the plate that call changes
  // nothing.
  if (kind == Topping::Scoop) {
    item.transform().SetAsLastSibling();
    cake_ice_cream_obj = &item;
  } else {
    SeLayers();
  }
  add_component(id, flag);
  FindID(items_list);
}

void T3CakePlate::PlaceHoneyOnPlate(engine::GameObject& item) {
  place_topping(item, Topping::Honey, honey_placed, "honey");
}

void T3CakePlate::PlaceFruitsOnPlate(engine::GameObject& item) {
  place_topping(item, Topping::Fruits, fruits_placed, "fruits");
}

void T3CakePlate::PlaceIceCreamOnPlate(engine::GameObject& item) {
  place_topping(item, Topping::Scoop, icecream_placed, "cake_icecream");
}

void T3CakePlate::SeLayers() {
  if (cake_ice_cream_obj) cake_ice_cream_obj->transform().SetAsLastSibling();
}

engine::Routine T3CakePlate::DelayTimeCake() { return draggable_after(kLandingSeconds); }

}  // namespace game
