/*
 * Carries a pizza from raw base to its end. A base source hands copies to the plate manager;
 * toppings are recorded in pairs of flag and object, which later also tell which baked or burnt
 * pictures to show. Picking a pizza up pauses its oven's countdown and lifts it to the top layer;
 * a release resumes the countdown, lets the plate manager route the pizza and only then restores
 * the parent. Reset frees the oven and the place before the object is destroyed.
 */
#include "kitchen_world2/t2_pizza_plate.h"

#include <algorithm>
#include <array>

#include "kitchen/kitchen_support.h"
#include "kitchen/plate_manager.h"
#include "kitchen_world2/t2_capsicum.h"
#include "kitchen_world2/t2_cheese.h"
#include "kitchen_world2/t2_ketchup.h"
#include "kitchen_world2/t2_mushroom.h"
#include "kitchen_world2/t2_olives.h"
#include "kitchen_world2/t2_place_holder.h"
#include "kitchen_world2/t2_sausage.h"
#include "kitchen_world2/t2_stove_pizza.h"
#include "platform/box_area.h"
#include "platform/image.h"
#include "platform/scene.h"

namespace game {

namespace {

constexpr float kTouchGrowth = 0.1f;

void native_size(engine::GameObject& object) {
  if (auto* image = object.GetComponent<engine::Image>()) image->SetNativeSize();
}

// A world-2 topping that is neither a cooking item nor a plate, as the contact rules ask.
T2AddsOn* topping_of(engine::BoxArea& other) {
  engine::GameObject& object = other.gameObject();
  if (object.GetComponent<Plate>()) return nullptr;
  return object.GetComponent<T2AddsOn>();
}

// Gives each topping class a test with the same signature, so the tables below can store its
// address.
template <class T>
bool is(engine::GameObject& item) {
  return item.GetComponent<T>() != nullptr;
}

constexpr std::array<PlateComponent, 4> kRoundToppings{{
    {"cheese", &is<T2Cheese>}, {"ketchup", &is<T2Ketchup>}, {"olives", &is<T2Olives>}, {"sausage", &is<T2Sausage>},
}};
// Cheese and ketchup use the same tests as above under other ids: a T2Cheese counts as "cheese" on
// a round pizza and as "cheese_rect" here.
constexpr std::array<PlateComponent, 4> kRectToppings{{
    {"cheese_rect", &is<T2Cheese>}, {"ketchup_rect", &is<T2Ketchup>}, {"mushroom", &is<T2Mushroom>},
    {"capsicum", &is<T2Capsicum>},
}};

}  // namespace

namespace world2 {

// Opened by their places, not by a plate level.
const PlateRecipe kRoundPizza{"round_pizza", nullptr, kRoundToppings};
const PlateRecipe kRectPizza{"rect_pizza", nullptr, kRectToppings};

}  // namespace world2

void T2PizzaPlate::Start() {
  // Not the plate start: an empty pizza is not reset (a pizza's reset ends it).
  old_position = transform().position();
  UpgardeItself();
  original_plate_size = transform().localScale();
  // The base id goes only into an empty list, so a list that already has entries does not get a
  // second base.
  if (items_list.empty()) items_list.emplace_back(recipe_->base_id);
}

void T2PizzaPlate::UpgardeItself() {
  // The second argument is the last index of kPizzaBasePrice, the table that the level indexes
  // next.
  const int level = kitchen::level_of(working_space_key(), static_cast<int>(world2::kPizzaBasePrice.size()) - 1);
  price = world2::kPizzaBasePrice[static_cast<std::size_t>(level)];
  xp = world2::kPizzaBaseXp;
}

// --- holding ------------------------------------------------------------------------------

void T2PizzaPlate::on_pointer_down() {
  if (ignores_pointer()) return;
  // Pairs with release_held, which also runs only for a drag_able pizza and resumes the countdown.
  if (drag_able && stovetype) PauseBurnTimer();
  if (!tapp_able) {
    // Stored before the move; afterwards the parent would be the top layer itself and the way back
    // would be lost.
    temp = transform().parent();
    if (top_layer_obj) transform().SetParent(top_layer_obj.get(), true);
  }
  TapDrag::on_pointer_down();
}

void T2PizzaPlate::on_pointer_up() {
  if (ignores_pointer()) return;
  // A source stays where it is and only its copy travels, so it returns before the steps for a
  // held pizza.
  if (is_base_source()) {
    TapDrag::on_pointer_up();
    hand_on_copy();
    after_source_tap();
    return;
  }
  if (drag_able) release_held();
  // Outside the drag_able test because a press also lifts a pizza that has no cheese yet and
  // cannot be dragged.
  restore_display_parent();
}

void T2PizzaPlate::hand_on_copy() {
  engine::GameObject& copy = scene().Instantiate(gameObject(), transform().position(), transform().parent());
  if (plate_manager) {
    plate_manager->SendItemUP(copy);
  } else {
    // With no manager nothing would take the copy over, and it would be left lying on the source.
    scene().Destroy(copy);
  }
}

void T2PizzaPlate::release_held() {
  TapDrag::on_pointer_up();
  // Position and countdown are put right before the routing, so a pizza that nothing takes is
  // already back in order. SendItemUP comes last because it may move the pizza elsewhere or end
  // it.
  place_on_org_pos();
  if (stovetype) ResumeBurnTimer();
  if (plate_manager) plate_manager->SendItemUP(gameObject());
}

// Back under the parent it had when picked up, unless the router has put it somewhere else
// (an oven or a place) or ended it (served or thrown away).
void T2PizzaPlate::restore_display_parent() {
  if (gameObject().is_destroying() || !top_layer_obj) return;
  if (transform().parent() != top_layer_obj.get()) return;
  transform().SetParent(temp.get(), true);
}

// The oven's countdown is paused and resumed only when the pizza has one: a pizza baked
// during the first lesson never gets a burn countdown.
void T2PizzaPlate::PauseBurnTimer() {
  // The cast gives null for an empty stovetype as well as for a stove of another class; both cases
  // do nothing.
  auto* oven = dynamic_cast<T2StovePizza*>(stovetype.get());
  if (oven && oven->has_burn_countdown()) oven->PauseBurnTimer();
}

void T2PizzaPlate::ResumeBurnTimer() {
  auto* oven = dynamic_cast<T2StovePizza*>(stovetype.get());
  if (oven && oven->has_burn_countdown()) oven->ResumeBurnTimer();
}

// --- ending -------------------------------------------------------------------------------

void T2PizzaPlate::Reset() {
  Plate::Reset();
  if (stovetype) stovetype->ResetStove();
  // Only the touch area is opened here; is_busy is cleared in OnDestroy.
  if (place_holder) kitchen::enable_area(place_holder->gameObject(), true);
  // Taken out before the destruction, so the manager's list does not keep an entry for an ended
  // pizza.
  if (plate_manager) std::erase(plate_manager->plates, engine::Ref<Plate>(this));
  scene().Destroy(gameObject());
}

void T2PizzaPlate::OnDestroy() {
  // A pizza in an oven has no place, so there is nothing to free.
  if (!place_holder) return;
  place_holder->is_busy = false;
  place_holder.reset();
}

void T2PizzaPlate::ResetStoveType() {
  if (!stovetype) return;
  stovetype->ResetStove();
  // The link must go too: a stale one would block toppings, and a later Reset would empty an oven
  // that may hold another pizza by then.
  stovetype.reset();
}

// --- toppings -----------------------------------------------------------------------------

T2PizzaPlate::ToppingSlot T2PizzaPlate::slot_for(T2AddsOn::Kind kind) {
  switch (kind) {
    case T2AddsOn::Kind::Cheese: return {&cheese_placed, &cheese_obj};
    case T2AddsOn::Kind::Ketchup: return {&ketchup_placed, &ketchup_obj};
    // Null pointers make has_topping and takes_topping answer false and place_topping return,
    // unless a derived class supplies a slot of its own.
    default: return {};
  }
}

bool T2PizzaPlate::has_topping(T2AddsOn::Kind kind) const {
  const ToppingSlot slot = slot_of(kind);
  return slot.placed && *slot.placed;
}

bool T2PizzaPlate::takes_topping(T2AddsOn::Kind kind) const {
  const ToppingSlot slot = slot_of(kind);
  // A second ketchup is refused because its flag is set, and a first one is refused in an oven
  // through stovetype, even before is_baked is true.
  return slot.placed && !*slot.placed && !is_locked && !is_baked && !stovetype;
}

void T2PizzaPlate::PlaceCheeseOnPlate(engine::GameObject& topping) { place_topping(topping); }
void T2PizzaPlate::PlaceKetchupOnPlate(engine::GameObject& topping) { place_topping(topping); }

void T2PizzaPlate::place_topping(engine::GameObject& topping) {
  auto* t = topping.GetComponent<T2AddsOn>();
  if (!t) return;
  // Cleared ahead of the checks, so a refused topping ends the touch as well.
  is_trigger = false;
  const ToppingSlot slot = slot_for(t->kind());
  const PlateComponent* component = recipe_->component_of(topping);
  // The slot and the recipe must both know the topping. Flags, list and layers are still untouched
  // when it is refused here.
  if (!slot.placed || !component || *slot.placed || is_baked) return;
  Reset_Original_Size();
  ItemOnPlate = &topping;
  *slot.object = &topping;
  // Needs the slot's object set first, or a new ketchup or cheese would be left out of the
  // sorting.
  SortAllLayers();
  t->drag_able = false;
  t->tapp_able = false;
  t->mark_placed();
  kitchen::enable_area(topping, false);
  if (auto p = kitchen::picture_for(t->raw_list(is_rect()), t->row().item.level()))
    kitchen::set_sprite(topping, *p);
  // Follows the sprite change because the native size comes from the picture shown.
  native_size(topping);
  items_list.emplace_back(component->id);
  *slot.placed = true;
  if (t->kind() == T2AddsOn::Kind::Cheese) drag_able = true;
  // Runs after the new id is in the list. Ketchup and then cheese on a round base give
  // round_pizza, ketchup, cheese.
  FindID(items_list);
  after_topping_placed(t->kind());
}

// Ketchup lowest, cheese above it, the other toppings above both in the order they came.
void T2PizzaPlate::SortAllLayers() {
  // With olives, cheese and ketchup laid in that order, ketchup moves to 0, cheese to 1, and the
  // olives end up at 2.
  if (ketchup_obj) ketchup_obj->transform().SetSiblingIndex(0);
  if (cheese_obj) cheese_obj->transform().SetSiblingIndex(ketchup_obj ? 1 : 0);
}

// The member pointer selects cook_list or burn_list and still calls virtually, so cheese and
// ketchup can answer with their rect pictures.
void T2PizzaPlate::show_topping_pictures(const std::vector<std::string>& (T2AddsOn::*list)(bool) const) {
  for (const world2::ToppingRow* row : world2::kToppings) {
    const ToppingSlot slot = slot_for(row->kind);
    if (!slot.placed || !*slot.placed || !*slot.object) continue;
    engine::GameObject& topping = **slot.object;
    const auto* t = topping.GetComponent<T2AddsOn>();
    if (!t) continue;
    if (auto p = kitchen::picture_for((t->*list)(is_rect()), t->row().item.level()))
      kitchen::set_sprite(topping, *p);
  }
}

void T2PizzaPlate::show_baked_pictures() {
  kitchen::set_sprite(gameObject(), cook_sp_pizza);
  show_topping_pictures(&T2AddsOn::cook_list);
}

void T2PizzaPlate::show_burnt_pictures() {
  kitchen::set_sprite(gameObject(), burn_sp_pizza);
  show_topping_pictures(&T2AddsOn::burn_list);
}

// --- contacts -----------------------------------------------------------------------------

void T2PizzaPlate::OnTriggerEnter(engine::BoxArea& other) {
  if (is_locked || tapp_able) return;
  const T2AddsOn* topping = topping_of(other);
  if (!topping || !takes_topping(topping->kind())) return;
  is_trigger = true;
  // A pizza at scale 1 grows to 1.1 as a sign that it would take the topping; leaving or placing
  // restores the original size.
  const float s = transform().localScale().x + kTouchGrowth;
  transform().setLocalScale({s, s, 1});
}

void T2PizzaPlate::OnTriggerExit(engine::BoxArea& other) {
  if (is_locked || tapp_able || !topping_of(other)) return;
  // A rect pizza in an oven keeps its scale and is_trigger here, while a round one is reset in an
  // oven too.
  if (is_rect() && stovetype) return;
  is_trigger = false;
  Reset_Original_Size();
}

}  // namespace game
