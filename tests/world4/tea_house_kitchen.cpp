/*
 * Builds a kitchen of two kettles, each with a cup that fills again by itself. A kettle brews when
 * it starts, and its cup can be dragged only once the brewing time is over; resetting the cup
 * starts the next brew. For this, cup and kettle hold links to each other, which build() sets in
 * both directions. The tea upgrade selects one table row that gives price, XP and brewing time
 * together. Callers reach the room, customer and build functions through kitchen_builder().
 */
#include "world4/tea_house_kitchen.h"

#include "kitchen/bin.h"
#include "kitchen/bin_rows.h"
#include "kitchen/kitchen_rules.h"
#include "kitchen/kitchen_support.h"
#include "kitchen/route_steps.h"
#include "kitchen/row_tests.h"
#include "level/restaurant_manager.h"
#include "scenes/kitchen_prefabs.h"

namespace game::tea_house {

// --- the stations ------------------------------------------------------------------------

void Cup::Reset() {
  ReadyToServeItem::Reset();
  drag_able = false;
  // If the maker is not set or is no Kettle, the cast gives null and the cup simply stays
  // undraggable.
  if (auto* kettle = dynamic_cast<Kettle*>(maker.get())) kettle->brew();
}

void Kettle::Start() {
  // The upgrade goes first: it sets brew_seconds, which the brew waits for, and may switch the
  // kettle off, in which case brew() does nothing.
  UpgradeItself();
  brew();
}

void Kettle::UpgradeItself() {
  // Kettle 0 stays on from upgrade 0, while kettle 1 is switched off until the upgrade reaches 1.
  if (kKettleUpgrade < rank) gameObject().SetActive(false);
  const TeaRow& row = kTeaRows[static_cast<std::size_t>(kitchen::level_of(kTeaUpgrade))];
  brew_seconds = row.brew_seconds;
  if (cup) {
    cup->price = row.price;
    cup->xp = row.xp;
  }
}

void Kettle::brew() {
  if (gameObject().activeSelf()) StartCoroutine(brew_cup());
}

engine::Routine Kettle::brew_cup() {
  if (cup) cup->drag_able = false;
  // The wait spans many frames, so the cup is tested again afterwards and not assumed to be there
  // still.
  co_await engine::wait(brew_seconds);
  if (cup) cup->drag_able = true;
}

std::optional<int> top_price_of(std::string_view component_id) {
  if (component_id == "tea") return kTeaRows.back().price;
  return std::nullopt;
}

std::span<const KitchenComponent> kitchen_components() {
  // Static storage keeps the array alive after the return, since the span only points at it.
  static constexpr std::array<KitchenComponent, 1> kComponents{{{"tea", 1, kTeaRows.back().brew_seconds}}};
  return kComponents;
}

namespace {

using engine::GameObject;
using engine::Vec3;

// --- rules: cups go to the customers or into the bin ------------------------------------

constexpr std::array<RouteRow, 3> kRoutes{{
    {&route::servable, &route::over_bin, {&route::throw_away}},
    {&route::servable, &route::always, {&route::to_customers}},
    {&route::any_kind, &route::always, {&route::nothing}},
}};

constexpr std::array<BinRow, 1> kBinRows{{{&rows::has<Cup>, &bin_rows::dispose_ready_made, true}}};

const KitchenRules& rules() {
  static const KitchenRules rules{kRoutes, {}, {}, kBinRows};
  return rules;
}

// --- layout --------------------------------------------------------------------------------

constexpr std::array<Vec3, 2> kKettles{{{-2.0f, -1.5f, 0}, {0.5f, -1.5f, 0}}};
constexpr Vec3 kCupOffset{0, -1.2f, 0};
const prefabs::BinLook kBinLook{{4.0f, -1.5f, 0}, {1.0f, 1.2f}, 10, {0, 1.0f, 0}, 0.8f, 0.45f, {}};

constexpr prefabs::RoomLook kRoom{"gameplay_background", {17.78f, 10.0f}, {0.4f, 0.5f, 0.35f, 1}};

void build_room(engine::Scene& scene) { prefabs::room(scene, kRoom); }

Customer& add_customer(GameObject& figure) { return figure.AddComponent<TeaCustomer>(); }

void build(engine::Scene& scene, LevelSceneParts& parts) {
  prefabs::KitchenSpace space{scene, *parts.kitchen_root, prefabs::Pictures::Sprites};
  RestaurantManager& rm = *parts.restaurant_manager;
  const prefabs::KitchenManagers managers = prefabs::managers(scene, *parts.kitchen_root, &rm);
  // The index serves twice: it makes the names kettle_0 and kettle_1, and it becomes the rank
  // compared with the upgrade.
  for (std::size_t i = 0; i < kKettles.size(); ++i) {
    const std::string name = "kettle_" + std::to_string(i);
    GameObject& object = prefabs::picture_object(space, name, nullptr, kKettles[i], {0.9f, 1.2f}, "coffee_machine_0",
                                                 10, false);
    GameObject& glass = prefabs::picture_object(space, name + "_cup", &object, kCupOffset, {0.5f, 0.7f},
                                                "coffee_full_0", 21, true);
    auto& cup = glass.AddComponent<Cup>();
    cup.restaurant_manager = &rm;
    cup.ID = kTeaOrder;
    auto& kettle = object.AddComponent<Kettle>();
    kettle.cup = &cup;
    kettle.rank = static_cast<int>(i);
    // Without this back link Cup::Reset would find no kettle, and the cup would never fill a
    // second time.
    cup.maker = &kettle;
  }
  prefabs::wire_kitchen(&rm, managers, prefabs::bin(space, &rm, kBinLook), rules());
}

}  // namespace

const KitchenBuilder& kitchen_builder() {
  static const KitchenBuilder builder{&build_room, &add_customer, &build};
  return builder;
}

}  // namespace game::tea_house
