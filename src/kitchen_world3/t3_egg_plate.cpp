/*
 * Assembles an egg plate from an egg and its sides in whatever order they come. contact_with tells
 * own_kind whether the place for that food is still free; each Place method finds the right
 * picture and passes it to the shared place, which attaches the item, makes it jump, and calls
 * add_component and FindID. The egg starts the delay that makes the plate draggable, while a side
 * only pauses a plate that can already be dragged.
 */
#include "kitchen_world3/t3_egg_plate.h"

#include "kitchen/kitchen_support.h"
#include "kitchen/plate_attach.h"
#include "kitchen_world3/t3_bread.h"
#include "kitchen_world3/t3_egg.h"
#include "kitchen_world3/t3_fries.h"
#include "kitchen_world3/t3_steak.h"
#include "kitchen_world3/t3_support.h"
#include "platform/tween.h"

namespace game {

namespace {

constexpr float kJumpHeight = 0.25f;
constexpr double kJumpSeconds = 0.5;
// Equal to kJumpSeconds, so the plate is held for as long as the new piece is in the air. A longer
// jump needs a longer delay, or the plate could be dragged before the piece lands.
constexpr double kLandingSeconds = 0.5;
constexpr const char* kBaseId = "egg_plate";

}  // namespace

T3EggPlate::T3EggPlate() : T3Plate({&Preferences::t3_egg_plate_spaces_upgrade, 0}) {}

T3Plate::Contact T3EggPlate::contact_with(engine::GameObject& item) const {
  if (item.GetComponent<T3Egg>()) return own_kind(!egg_placed);
  if (item.GetComponent<T3Bread>()) return own_kind(!bread_placed);
  if (item.GetComponent<T3Steak>()) return own_kind(!steak_placed);
  if (item.GetComponent<T3Fries>()) return own_kind(!fries_placed);
  return Contact::Other;
}

void T3EggPlate::Reset() {
  Plate::Reset();
  items_list.emplace_back(kBaseId);
  egg_placed = bread_placed = fries_placed = steak_placed = false;
}

void T3EggPlate::place(engine::GameObject& item, Part part, bool& flag, const char* id, const std::string& picture) {
  is_trigger = false;
  if (flag) return;
  kitchen::enable_area(item, false);
  // A slice is counted only after the duplicate check, so toast brought to a plate that already
  // has some does not use up the toaster's batch.
  if (part == Part::Toast) {
    if (auto* toast = item.GetComponent<T3Bread>()) toast->DescreseBreadNumber();
  } else {
    Reset_Original_Size();  // toast leaves the plate at its current scale
  }
  settle(item);
  kitchen::set_sprite(item, picture);
  if (part != Part::Egg) remove_source(item);
  plate_attach::native_size(item);
  engine::tween::jump(item, transform().position(), kJumpHeight, kJumpSeconds);
  if (part == Part::Egg)
    if (auto* egg = item.GetComponent<CookingItem>()) egg->ResetStoveType();  // the pan is free at once
  add_component(id, flag);
  StartCoroutine(part == Part::Egg ? DelayTimeEgg() : DelayTimeAddons());
  FindID(items_list);
}

void T3EggPlate::PlaceBreadOnPlate(engine::GameObject& item) {
  const auto* toast = item.GetComponent<T3Bread>();
  const std::string picture = toast ? kitchen::picture_name(toast->bread_in_egg_plate_sp, toast->item_level()) : "";
  place(item, Part::Toast, bread_placed, "bread", picture);
}

void T3EggPlate::PlaceSteakOnPlate(engine::GameObject& item) {
  const auto* steak = item.GetComponent<T3Steak>();
  const std::string picture = steak ? kitchen::picture_name(steak->plate_sp, steak->item_level()) : "";
  place(item, Part::Side, steak_placed, "steak", picture);
}

void T3EggPlate::PlaceFriesOnPlate(engine::GameObject& item) {
  const auto* fries = item.GetComponent<T3Fries>();
  const std::string picture = fries ? kitchen::picture_name(fries->plate_sp, fries->item_level()) : "";
  place(item, Part::Side, fries_placed, "fries", picture);
}

void T3EggPlate::PlaceEggOnPlate(engine::GameObject& item) {
  // The egg already carries the picture for its level, set by apply_level, whereas the sides look
  // theirs up in a list by their own level.
  const auto* egg = item.GetComponent<CookingItem>();
  place(item, Part::Egg, egg_placed, "egg", egg ? egg->in_plate_sp : "");
}

engine::Routine T3EggPlate::DelayTimeEgg() { return draggable_after(kLandingSeconds); }

// A side added to a finished plate freezes it for the length of its jump.
engine::Routine T3EggPlate::DelayTimeAddons() {
  // A plate still waiting for its egg is not draggable, and the egg's own delay will open it.
  // Without this test, a side laid first would make an eggless plate draggable after half a
  // second.
  if (!drag_able) co_return;
  drag_able = false;
  kitchen::enable_area(gameObject(), false);
  co_await engine::wait(kLandingSeconds);
  drag_able = true;
  kitchen::enable_area(gameObject(), true);
}

}  // namespace game
