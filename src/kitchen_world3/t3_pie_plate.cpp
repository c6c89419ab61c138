/*
 * Collects a pie and at most one each of three toppings on a plate. While an item lies over the
 * plate, contact_with decides whether the plate lights up. A placement then fits the picture,
 * makes the item jump onto the plate, sets its flag, adds its id to items_list and calls FindID
 * with the longer list. The flags and the list describe the same contents, so they have to change
 * together. Dragging waits half a second, as long as the jump takes.
 */
#include "kitchen_world3/t3_pie_plate.h"

#include "kitchen/kitchen_support.h"
#include "kitchen/plate_attach.h"
#include "kitchen_world3/t3_cream.h"
#include "kitchen_world3/t3_item_table.h"
#include "kitchen_world3/t3_mango.h"
#include "kitchen_world3/t3_pie.h"
#include "kitchen_world3/t3_strawberry.h"
#include "kitchen_world3/t3_support.h"
#include "platform/tween.h"

namespace game {

namespace {

constexpr double kJumpSeconds = 0.5;
constexpr float kPieRaise = 0.1f;
constexpr float kPieJumpHeight = 1.0f;
constexpr double kLandingSeconds = 0.5;
constexpr const char* kBaseId = "pie_plate";

}  // namespace

T3PiePlate::T3PiePlate() : T3Plate({&Preferences::t3_pie_spaces_upgrade, t3::kPiesFrom}) {}

// Toppings only, and only on a pie.
T3Plate::Contact T3PiePlate::contact_with(engine::GameObject& item) const {
  // Without a pie, or with its flag already set, a topping is OwnKind: the plate does not light up
  // for it, yet its leaving still ends a highlight.
  const bool on_a_pie = pie_placed && item.GetComponent<AddOn>();
  if (item.GetComponent<T3Mango>()) return own_kind(on_a_pie && !mango_placed);
  if (item.GetComponent<T3Strawberry>()) return own_kind(on_a_pie && !strawberry_placed);
  if (item.GetComponent<T3Cream>()) return own_kind(on_a_pie && !cream_placed);
  return Contact::Other;
}

void T3PiePlate::Reset() {
  Plate::Reset();
  items_list.emplace_back(kBaseId);
  pie_placed = mango_placed = strawberry_placed = cream_placed = false;
}

void T3PiePlate::PlacePieOnPlate(engine::GameObject& pie) {
  if (pie_placed) return;
  kitchen::enable_area(pie, false);
  ItemOnPlate = &pie;
  pie.transform().setLocalScale({1, 1, 1});
  if (const auto* baked = pie.GetComponent<T3Pie>())
    kitchen::set_sprite(pie, kitchen::picture_name(baked->plate_sp, kitchen::level_of(Preferences::t3_pie_upgrade)));
  plate_attach::native_size(pie);
  engine::tween::jump(pie, transform().position() + engine::Vec3{0, kPieRaise, 0}, kPieJumpHeight, kJumpSeconds);
  add_component("pie", pie_placed);
  StartCoroutine(DelayTimePie());
  FindID(items_list);
}

void T3PiePlate::place_topping(engine::GameObject& item, bool& flag, const char* id, const std::string& picture,
                               Hop hop) {
  is_trigger = false;
  if (flag) return;
  kitchen::enable_area(item, false);
  Reset_Original_Size();
  settle(item);
  kitchen::set_sprite(item, picture);
  item.transform().setLocalScale({1, 1, 1});
  plate_attach::native_size(item);
  engine::tween::jump(item, transform().position() + engine::Vec3{0, hop.raise, 0}, hop.height, kJumpSeconds);
  // Takes the T3Topping behaviour off the item, so callers choose the picture from it beforehand,
  // and settle, which looks for TapDrag, comes earlier.
  remove_source(item);
  add_component(id, flag);
  StartCoroutine(DelayTimeAddons());
  FindID(items_list);
}

void T3PiePlate::PlaceMangoOnPlate(engine::GameObject& item) {
  const auto* mango = item.GetComponent<T3Mango>();
  place_topping(item, mango_placed, "mango", mango ? kitchen::picture_name(mango->plate_sp, mango->item_level()) : "",
                {0.2f, 0.65f});
}

void T3PiePlate::PlaceStrawberryOnPlate(engine::GameObject& item) {
  const auto* berry = item.GetComponent<T3Strawberry>();
  place_topping(item, strawberry_placed, "strawberry",
                berry ? kitchen::picture_name(berry->plate_sp, berry->item_level()) : "", {0.2f, 0.65f});
}

// The cream on a pie follows the pie's level, not its own.
void T3PiePlate::PlaceCreamOnPlate(engine::GameObject& item) {
  const auto* cream = item.GetComponent<T3Cream>();
  place_topping(item, cream_placed, "cream",
                cream ? kitchen::picture_name(cream->plate_sp, kitchen::level_of(Preferences::t3_pie_upgrade)) : "",
                {0.1f, 0.2f});
}

engine::Routine T3PiePlate::DelayTimePie() { return draggable_after(kLandingSeconds); }

engine::Routine T3PiePlate::DelayTimeAddons() {
  // A plate that is not draggable starts no further wait: a second topping placed 0.3 seconds
  // after the first returns here, and the first one's wait frees the plate at 0.5 seconds.
  if (!drag_able) co_return;
  drag_able = false;
  co_await engine::wait(kLandingSeconds);
  drag_able = true;
}

}  // namespace game
