#include "kitchen/plate_manager.h"

#include <array>
#include <span>
#include <type_traits>

#include "kitchen/add_on.h"
#include "kitchen/burner.h"
#include "kitchen/cooking_item.h"
#include "kitchen/kebab1.h"
#include "kitchen/kebab2.h"
#include "kitchen/kitchen_support.h"
#include "kitchen/plate_bbq.h"
#include "kitchen/plate_kabab.h"
#include "kitchen/salad1.h"
#include "kitchen/salad2.h"
#include "kitchen/sause1.h"
#include "kitchen/sause2.h"
#include "level/game_manager_old.h"
#include "level/restaurant_manager.h"
#include "platform/box_area.h"
#include "platform/log.h"
#include "platform/scene.h"
#include "presentation/sounds_manager.h"

namespace game {

namespace {

using engine::GameObject;

// What happens to an item that no plate takes: real cooked items stay where their release
// left them, copies and single-use items are destroyed.
enum class NoPlate { Keep, Destroy };

// One row per kind of object: the first row whose kind the object has decides. A row
// without a plate class takes no plate (its no-plate action applies at once).
struct PlateRow {
  bool (*is_kind)(GameObject& item);
  bool (*is_plate)(Plate& plate);
  bool (*already_placed)(Plate& plate);  // the plate's flag for this component
  void (*on_success)(GameObject& item, Plate& plate);
  NoPlate no_plate;
  bool needs_touch = true;
};

// --- type tests ---------------------------------------------------------------------------

template <class T>
bool has(GameObject& item) {
  return item.GetComponent<T>() != nullptr;
}

template <class T>
bool cooked(GameObject& item) {
  const T* t = item.GetComponent<T>();
  return t && t->isCooked;
}

bool anything(GameObject& /*item*/) { return true; }

template <class P>
bool is(Plate& plate) {
  return dynamic_cast<P*>(&plate) != nullptr;
}

template <class P, auto Flag>
bool flag(Plate& plate) {
  return static_cast<P&>(plate).*Flag;
}

// --- attach steps -------------------------------------------------------------------------

SoundsManager* sounds() { return SoundsManager::find(); }

void drop_sound() {
  if (auto* s = sounds()) s->Drop_Sound();
}

void stop_cooking_sound() {
  if (auto* s = sounds()) SoundsManager::stop(s->cooking);
}

void onto_anchor(GameObject& item, Plate& plate) {
  if (!plate.pos_obj) return;
  item.transform().SetParent(plate.pos_obj.get(), true);
  item.transform().setPosition(plate.pos_obj->transform().position());
}

// Step B: a side copy.
void step_b(GameObject& item, Plate& plate) {
  kitchen::enable_area(item, false);
  onto_anchor(item, plate);
  if (const auto* side = item.GetComponent<AddOn>()) plate.add_value(side->price, side->xp);
}

// Step C: a cooked main item.
void step_c(GameObject& item, Plate& plate) {
  onto_anchor(item, plate);
  if (const auto* main = item.GetComponent<CookingItem>()) plate.add_value(main->price, main->xp);
}

// Steps A, D and E belong to the world-2 and world-3 rows and arrive with them.

void free_stove_and_burner(GameObject& item) {
  auto* main = item.GetComponent<CookingItem>();
  if (!main) return;
  main->ResetStoveType();
  if (main->BurnerType) main->BurnerType->ResetBurner();
}

// --- success actions ----------------------------------------------------------------------

template <class P>
void place_world1_main(GameObject& item, Plate& plate) {
  auto& world1_plate = static_cast<P&>(plate);
  drop_sound();
  stop_cooking_sound();
  if constexpr (std::is_same_v<P, PlateKabab>) world1_plate.Reset_Original_Size();
  step_c(item, plate);
  world1_plate.PlaceKebabOnPlate(item);
  free_stove_and_burner(item);
}

template <class P, void (World1Plate::*Place)(GameObject&)>
void place_world1_side(GameObject& item, Plate& plate) {
  drop_sound();
  step_b(item, plate);
  // The placed copy is no longer a source.
  if (auto* source = item.GetComponent<World1Side>()) item.scene().Destroy(*source);
  (static_cast<P&>(plate).*Place)(item);
  kitchen::show_sprite(item, true);
}

// --- tables -------------------------------------------------------------------------------

// Worlds 1 and 2. The world-2 rows (donut, olives, sausage, mushroom, capsicum, cheese,
// ketchup) go beside the world-1 rows, before the catch-all rows.
const std::array<PlateRow, 8> kWorld12Rows{{
    {&cooked<Kebab1>, &is<PlateKabab>, &flag<PlateKabab, &PlateKabab::kabab_placed>,
     &place_world1_main<PlateKabab>, NoPlate::Keep},
    {&cooked<Kebab2>, &is<PlateBBQ>, &flag<PlateBBQ, &PlateBBQ::bbq_placed>, &place_world1_main<PlateBBQ>,
     NoPlate::Keep},
    {&has<CookingItem>, nullptr, nullptr, nullptr, NoPlate::Keep},
    {&has<Salad1>, &is<PlateKabab>, &flag<PlateKabab, &World1Plate::salad_placed>,
     &place_world1_side<PlateKabab, &World1Plate::PlaceSaladOnPlate>, NoPlate::Destroy},
    {&has<Sause1>, &is<PlateKabab>, &flag<PlateKabab, &World1Plate::sause_placed>,
     &place_world1_side<PlateKabab, &World1Plate::PlaceSauseOnPlate>, NoPlate::Destroy},
    {&has<Salad2>, &is<PlateBBQ>, &flag<PlateBBQ, &World1Plate::salad_placed>,
     &place_world1_side<PlateBBQ, &World1Plate::PlaceSaladOnPlate>, NoPlate::Destroy},
    {&has<Sause2>, &is<PlateBBQ>, &flag<PlateBBQ, &World1Plate::sause_placed>,
     &place_world1_side<PlateBBQ, &World1Plate::PlaceSauseOnPlate>, NoPlate::Destroy},
    {&anything, nullptr, nullptr, nullptr, NoPlate::Destroy},
}};

// World 3. Its rows (bread, steak, fries, egg, pie, mango, strawberry, cream, cake, honey,
// fruits, ice cream) go before the catch-all row.
const std::array<PlateRow, 1> kWorld3Rows{{
    {&anything, nullptr, nullptr, nullptr, NoPlate::Keep},
}};

constexpr int kWorld3Table = 2;

std::span<const PlateRow> rows_for_current_world() {
  if (GameManager_old::Instance().current_table == kWorld3Table) return kWorld3Rows;
  return kWorld12Rows;
}

const PlateRow& row_for(GameObject& item) {
  const auto rows = rows_for_current_world();
  for (const PlateRow& row : rows)
    if (row.is_kind(item)) return row;
  return rows.back();
}

Plate* first_plate_for(const PlateRow& row, const std::vector<engine::Ref<Plate>>& plates) {
  if (!row.is_plate) return nullptr;
  for (const auto& ref : plates) {
    Plate* plate = ref.get();
    if (!plate || plate->is_locked || !row.is_plate(*plate)) continue;
    if (row.needs_touch && !plate->is_trigger) continue;
    if (row.already_placed && row.already_placed(*plate)) continue;
    return plate;
  }
  return nullptr;
}

}  // namespace

void PlateManager::SendItemUP(GameObject& object) {
  if (restaurant_manager) restaurant_manager->ReceiveItem(object);
}

void PlateManager::SendItemDown(GameObject& object) {
  const PlateRow& row = row_for(object);
  if (Plate* plate = first_plate_for(row, plates)) {
    row.on_success(object, *plate);
    return;
  }
  engine::log_debug("plates: no plate takes {}", object.name);
  if (row.no_plate == NoPlate::Destroy) scene().Destroy(object);
}

void PlateManager::Level4Call() {
  if (restaurant_manager) restaurant_manager->Level4Starting();
}

}  // namespace game
