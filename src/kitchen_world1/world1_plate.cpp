/*
 * Implements the plate shared by the kebab and BBQ dishes, with a recipe supplying the ids and the
 * accepted kinds. Touching items switch the highlight and is_trigger; placing an item then goes
 * through begin_placing, settle_item and add_component before FindID gets the updated items_list.
 * The placed flags and items_list change together, and Reset brings both back to an empty plate.
 */
#include "kitchen_world1/world1_plate.h"

#include <array>

#include "kitchen/cooking_item.h"
#include "kitchen/kitchen_support.h"
#include "kitchen/tap_drag.h"
#include "kitchen_world1/kebab1.h"
#include "kitchen_world1/kebab2.h"
#include "kitchen_world1/salad1.h"
#include "kitchen_world1/salad2.h"
#include "kitchen_world1/sause1.h"
#include "kitchen_world1/sause2.h"
#include "platform/box_area.h"
#include "state/preferences.h"

namespace game {

namespace {

// Salad at 22 lies under the skewer at 23, and sauce at 24 lies over both, whatever order they are
// placed in.
constexpr int kMainOrder = 23;
constexpr int kSaladOrder = 22;
constexpr int kSauseOrder = 24;
constexpr float kHighlightGrowth = 0.1f;
// Components in recipe order.
constexpr std::size_t kSalad = 1;
constexpr std::size_t kSause = 2;

template <class T>
bool is(engine::GameObject& item) {
  return item.GetComponent<T>() != nullptr;
}

// The order must match kSalad and kSause, because placing looks up the side ids by index.
constexpr std::array<PlateComponent, 3> kKebabComponents{{
    {"kebab", &is<Kebab1>}, {"salad1", &is<Salad1>}, {"sause1", &is<Sause1>},
}};
constexpr std::array<PlateComponent, 3> kBbqComponents{{
    {"bbq", &is<Kebab2>}, {"salad2", &is<Salad2>}, {"sause2", &is<Sause2>},
}};

}  // namespace

namespace world1 {

const PlateRecipe kKebabPlate{"plate", &Preferences::kababPlateUpdate, kKebabComponents};
const PlateRecipe kBbqPlate{"plate2", &Preferences::bbqPlateUpdate, kBbqComponents};

}  // namespace world1

void World1Plate::UpgardeItself() {
  is_locked = !recipe_->is_open(plate_number);
  kitchen::set_active(lock_sprite, is_locked);
  kitchen::enable_area(gameObject(), !is_locked);
}

void World1Plate::Reset() {
  Plate::Reset();
  // The base id goes in before any component, so an empty plate is already listed under its own
  // id.
  items_list.emplace_back(recipe_->base_id);
  kitchen::set_sprite(gameObject(), plate_sp);
  main_placed() = false;
  salad_placed = false;
  sause_placed = false;
}

void World1Plate::OnTriggerEnter(engine::BoxArea& other) {
  // Items of the other dish are ignored: a BBQ skewer does not highlight the kebab plate.
  if (is_locked || !recipe_->component_of(other.gameObject())) return;
  is_trigger = true;
  // Both axes grow from the x scale, so a plate at 1 becomes 1.1 by 1.1.
  const float sx = transform().localScale().x + kHighlightGrowth;
  transform().setLocalScale({sx, sx, 1});
}

void World1Plate::OnTriggerExit(engine::BoxArea& other) {
  if (is_locked || !recipe_->component_of(other.gameObject())) return;
  is_trigger = false;
  Reset_Original_Size();
}

bool World1Plate::begin_placing(bool already_placed) {
  is_trigger = false;
  // A second item of the same kind is refused here, before the item or items_list is touched.
  if (already_placed) return false;
  Reset_Original_Size();
  return true;
}

// Turns a dragged item into a fixed part of the plate: without touch flags and area it can no
// longer be picked up separately.
void World1Plate::settle_item(engine::GameObject& item, int draw_order) {
  ItemOnPlate = &item;
  kitchen::set_sorting_order(item, draw_order);
  item.transform().setLocalScale({1, 1, 1});
  if (auto* touchable = item.GetComponent<TapDrag>()) {
    touchable->drag_able = false;
    touchable->tapp_able = false;
  }
  kitchen::enable_area(item, false);
}

void World1Plate::add_component(const char* id, bool& flag) {
  items_list.emplace_back(id);
  flag = true;
}

void World1Plate::PlaceKebabOnPlate(engine::GameObject& item) {
  if (!begin_placing(main_placed())) return;
  kitchen::set_sprite(gameObject(), plate_with_esperices);
  // The plated picture was chosen for the upgrade level in World1Kebab::apply_level.
  if (auto* cooking = item.GetComponent<CookingItem>()) kitchen::set_sprite(item, cooking->in_plate_sp);
  settle_item(item, kMainOrder);
  add_component(recipe_->main().id, main_placed());
  // The skewer is what makes the plate draggable; adding a salad or sauce leaves drag_able as it
  // was.
  drag_able = true;
  FindID(items_list);
  after_main_placed();
}

void World1Plate::PlaceSaladOnPlate(engine::GameObject& item) {
  if (!begin_placing(salad_placed)) return;
  settle_item(item, kSaladOrder);
  add_component(recipe_->components[kSalad].id, salad_placed);
  FindID(items_list);
}

void World1Plate::PlaceSauseOnPlate(engine::GameObject& item) {
  if (!begin_placing(sause_placed)) return;
  settle_item(item, kSauseOrder);
  add_component(recipe_->components[kSause].id, sause_placed);
  FindID(items_list);
}

}  // namespace game
