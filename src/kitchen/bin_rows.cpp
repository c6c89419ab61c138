/*
 * Holds the kind tests and disposals that bin rows point to. Each disposal dereferences its
 * component unchecked, so it may only run after the matching kind test has passed, as
 * `Bin::ReceiveItem` does. The price is read before the object is reset or destroyed.
 */
#include "kitchen/bin_rows.h"

#include "kitchen/add_on.h"
#include "kitchen/bin.h"
#include "kitchen/burner.h"
#include "kitchen/cooking_item.h"
#include "kitchen/kitchen_support.h"
#include "kitchen/ready_to_serve_item.h"
#include "kitchen/stove.h"
#include "platform/scene.h"
#include "state/preferences.h"

namespace game::bin_rows {

namespace {

void reset_ready_made(Bin& bin, engine::GameObject& item, bool lock_drag) {
  auto& ready = *item.GetComponent<ReadyToServeItem>();
  bin.trash_and_lid();
  const int price = ready.price;  // read before Reset clears what it clears
  // Set ahead of `Reset`, so a `Reset` that changes `drag_able` has the last word.
  if (lock_drag) ready.drag_able = false;
  ready.Reset();
  bin.show_loss(price);
}

}  // namespace

bool is_ready_made(engine::GameObject& item) { return item.GetComponent<ReadyToServeItem>() != nullptr; }
bool is_cooking_item(engine::GameObject& item) { return item.GetComponent<CookingItem>() != nullptr; }
bool is_order_serving(engine::GameObject& item) { return item.GetComponent<OrderServing>() != nullptr; }
bool is_add_on(engine::GameObject& item) { return item.GetComponent<AddOn>() != nullptr; }

void dispose_ready_made(Bin& bin, engine::GameObject& item) { reset_ready_made(bin, item, true); }
void dispose_ready_made_as_is(Bin& bin, engine::GameObject& item) { reset_ready_made(bin, item, false); }
// Doing nothing still counts as a match: it ends the bin's search, so later rows such as the
// plate's never see the item.
void ignore(Bin& /*bin*/, engine::GameObject& /*item*/) {}

void dispose_cooking_item(Bin& bin, engine::GameObject& item) {
  auto& food = *item.GetComponent<CookingItem>();
  if (Preferences::tut_bin == 1) kitchen::tutorial_off();
  bin.trash_and_lid();
  // Food may have a stove, a burner, both or neither, so each is checked and freed while the food
  // still exists.
  if (food.StoveType) food.StoveType->ResetStove();
  if (food.BurnerType) food.BurnerType->ResetBurner();
  // Cleared here rather than left to `OnTriggerExit`.
  bin.is_trigger = false;
  bin.show_loss(food.price);
  item.scene().Destroy(item);
}

void dispose_plate(Bin& bin, engine::GameObject& item) {
  auto& plate = *item.GetComponent<OrderServing>();
  bin.trash_and_lid();
  // Must come before `Reset`, which may clear the price.
  bin.show_loss(plate.price);
  plate.Reset();
  bin.is_trigger = false;
}

void dispose_side_copy(Bin& bin, engine::GameObject& item) {
  bin.trash_and_lid();
  bin.show_loss(item.GetComponent<AddOn>()->price);
  item.scene().Destroy(item);
}

}  // namespace game::bin_rows
