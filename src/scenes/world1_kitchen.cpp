// The world-1 kitchen of the "GamePlay" scene: the room, kebab and BBQ lines with their
// stoves, plates and sides, keep-warm burners, coffee machines, bread ovens and the bin. The
// layout lives in the tables below; the shared prefabs make the stations.
#include "scenes/world1_kitchen.h"

#include <array>
#include <string>
#include <vector>

#include "kitchen/bin.h"
#include "kitchen/burner.h"
#include "kitchen/burner_manager.h"
#include "kitchen/item_manager.h"
#include "kitchen/kitchen_rules.h"
#include "kitchen/plate_manager.h"
#include "kitchen/stove_manager.h"
#include "kitchen_world1/bread.h"
#include "kitchen_world1/bread_btn.h"
#include "kitchen_world1/bread_maker.h"
#include "kitchen_world1/coffee.h"
#include "kitchen_world1/coffee_maker.h"
#include "kitchen_world1/customer_table1.h"
#include "kitchen_world1/kebab1.h"
#include "kitchen_world1/kebab2.h"
#include "kitchen_world1/plate_bbq.h"
#include "kitchen_world1/plate_kabab.h"
#include "kitchen_world1/salad1.h"
#include "kitchen_world1/salad2.h"
#include "kitchen_world1/sause1.h"
#include "kitchen_world1/sause2.h"
#include "kitchen_world1/stove1.h"
#include "kitchen_world1/stove2.h"
#include "kitchen_world1/world1_item_table.h"
#include "kitchen_world1/world1_rules.h"
#include "level/restaurant_manager.h"
#include "platform/animator.h"
#include "platform/box_area.h"
#include "platform/button.h"
#include "platform/scene.h"
#include "platform/sprite_renderer.h"
#include "platform/text.h"
#include "scenes/kitchen_prefabs.h"
#include "scenes/object_builders.h"

namespace game {

namespace {

using namespace prefabs::names;

// --- layout -------------------------------------------------------------------------------

// Draw orders: counter 1-5, stations 10-19, items 20-30.
constexpr int kStationOrder = 10;
// Within the station band, plates lie over stoves, timers over plates and locks over them.
constexpr int kPlateOrder = 12;
constexpr int kTimerOrder = 15;
// The top of the station band: a lock covers its station and the timer, yet stays under items,
// which start at 21.
constexpr int kLockOrder = 19;
constexpr int kItemOrder = 21;

// Sizes are in world units, in a room 17.78 wide and 10 high.
constexpr Vec2 kSkewerSize{0.8f, 0.35f};
constexpr Vec2 kBowlSize{1.2f, 0.8f};
constexpr Vec2 kSideSize{0.7f, 0.45f};
constexpr Vec2 kBurnerSize{0.9f, 0.7f};
constexpr Vec2 kMachineSize{0.9f, 1.2f};
constexpr Vec2 kGlassSize{0.5f, 0.7f};
constexpr Vec2 kOvenSize{1.0f, 0.9f};
constexpr Vec2 kLoafSize{0.7f, 0.45f};
constexpr Vec2 kOvenButtonSize{0.9f, 0.9f};
constexpr Vec2 kBinSize{1.0f, 1.2f};
// One look shared by the stoves, plates, burners and ovens.
constexpr prefabs::LockLook kLock{{0.4f, 0.45f}, kLockOrder};
// Relative to the machine, whose child the glass is: a machine at y = -1.3 has its glass at -2.45.
constexpr Vec3 kGlassOffset{0, -1.15f, 0};  // glass under its machine
constexpr Vec3 kBinTextOffset{0, 1.0f, 0};
constexpr float kBinTextSize = 0.45f;  // world units: the "-$" reads at a glance over the bin

// Stove: picture, where a placed skewer lies, the timer's size and offset above the stove.
const prefabs::StoveLook kStoveLook{{1.1f, 0.8f}, "stove", kStationOrder, {0, 0.05f, 0}, {0.5f, 0.5f},
                                    {0, 0.65f, 0},  kTimerOrder,  kLock};
constexpr prefabs::PlateLook kPlateLook{{1.1f, 0.7f}, kPlateOrder, {0, 0.05f, 0}, kLock};

// The room: its background and the tint of its doorways.
constexpr prefabs::RoomLook kRoom{"gameplay_background", {17.78f, 10.0f}, {0.55f, 0.36f, 0.22f, 1}};

constexpr std::array<StoveSpot, 3> kKebabStoves{{
    {"kebab_stove_0", {-6.9f, -1.2f, 0}, 0, world1::kKebabCookSeconds, world1::kKebabBurnSeconds},
    {"kebab_stove_1", {-5.7f, -1.2f, 0}, 1, world1::kKebabCookSeconds, world1::kKebabBurnSeconds},
    {"kebab_stove_2", {-4.5f, -1.2f, 0}, 2, world1::kKebabCookSeconds, world1::kKebabBurnSeconds},
}};

// Ranks start again at 0 for this line, so a rank identifies a stove only together with its class.
constexpr std::array<StoveSpot, 3> kBbqStoves{{
    {"bbq_stove_0", {-2.4f, -1.2f, 0}, 0, world1::kBbqCookSeconds, world1::kBbqBurnSeconds},
    {"bbq_stove_1", {-1.2f, -1.2f, 0}, 1, world1::kBbqCookSeconds, world1::kBbqBurnSeconds},
    {"bbq_stove_2", {0.0f, -1.2f, 0}, 2, world1::kBbqCookSeconds, world1::kBbqBurnSeconds},
}};

// Plates share the x of the stoves in their line and lie 1.5 below them.
constexpr std::array<Spot, 3> kKebabPlates{{
    {"kebab_plate_0", {-6.9f, -2.7f, 0}, 0},
    {"kebab_plate_1", {-5.7f, -2.7f, 0}, 1},
    {"kebab_plate_2", {-4.5f, -2.7f, 0}, 2},
}};

constexpr std::array<Spot, 3> kBbqPlates{{
    {"bbq_plate_0", {-2.4f, -2.7f, 0}, 0},
    {"bbq_plate_1", {-1.2f, -2.7f, 0}, 1},
    {"bbq_plate_2", {0.0f, -2.7f, 0}, 2},
}};

// Burner ranks start at 1, unlike those of the other stations here; the rank becomes
// steamer_number.
constexpr std::array<Spot, 2> kBurners{{
    {"burner_1", {1.3f, -1.2f, 0}, 1},
    {"burner_2", {2.4f, -1.2f, 0}, 2},
}};

constexpr std::array<Spot, 3> kCoffeeMachines{{
    {"coffee_machine_0", {3.7f, -1.3f, 0}, 0},
    {"coffee_machine_1", {4.8f, -1.3f, 0}, 1},
    {"coffee_machine_2", {5.9f, -1.3f, 0}, 2},
}};

constexpr std::array<Spot, 3> kOvens{{
    {"oven_0", {3.7f, -3.9f, 0}, 0},
    {"oven_1", {4.8f, -3.9f, 0}, 1},
    {"oven_2", {5.9f, -3.9f, 0}, 2},
}};
// The loaf's centre is at -3.9 + 0.85 = -3.05 and its top at -2.825. The glass above reaches down
// to -2.45 - 0.35 = -2.8, so only 0.025 separates them.
constexpr Vec3 kLoafOffset{0, 0.85f, 0};  // loaf above its oven, clear of the glass above it

// Its right edge, -7.95 + 0.4 = -7.55, also stays clear of the first stove, which begins at -7.45.
constexpr Vec3 kKebabSource{-7.95f, -1.2f, 0};  // clear of the left wall
constexpr Vec3 kBbqSource{-3.5f, -1.2f, 0};
constexpr Vec3 kSalad1Bowl{-7.6f, -4.2f, 0};
constexpr Vec3 kSause1Bowl{-5.9f, -4.2f, 0};
constexpr Vec3 kSalad2Bowl{-2.9f, -4.2f, 0};
constexpr Vec3 kSause2Bowl{-1.2f, -4.2f, 0};
constexpr Vec3 kOvenButton{7.2f, -3.9f, 0};
constexpr Vec3 kBin{7.6f, -1.4f, 0};
const prefabs::BinLook kBinLook{kBin, kBinSize, kStationOrder, kBinTextOffset, 0.8f, kBinTextSize, {}};


// The two faces of a plate: bare, and with its main dish on it.
struct PlatePictures {
  const char* empty;
  const char* with_main;
};

constexpr PlatePictures kKebabPlatePictures{"plate", "plate_with_kebab"};
constexpr PlatePictures kBbqPlatePictures{"plate2", "plate2_with_bbq"};

// Servable ids of the ready-made items (order ids of the catalogue).
constexpr const char* kCoffeeOrderId = "T1_C1";
constexpr const char* kBreadOrderId = "T1_D1";

// --- stations -----------------------------------------------------------------------------

struct Kitchen {
  // What the station builders share. The level's parts are held by reference, so a Kitchen must
  // not outlive them; it lives only while the kitchen is being built.
  KitchenSpace space;
  LevelSceneParts& parts;
  prefabs::KitchenManagers managers;
};

// Stations pass a null parent and the position from their table; pieces of a station pass the
// station as parent and an offset from it.
GameObject& picture(Kitchen& k, const std::string& name, GameObject* parent, Vec3 local, Vec2 size,
                    const std::string& look, int order, bool with_area) {
  return prefabs::picture_object(k.space, name, parent, local, size, look, order, with_area);
}

// Serves both plate classes. The bare picture is given twice, once for the object as it is first
// drawn and once as plate_sp, which the plate keeps beside its filled picture.
template <class PlateT>
PlateT& build_plate(Kitchen& k, const Spot& spot, const PlatePictures& pictures) {
  auto& plate = prefabs::plate<PlateT>(k.space, *k.managers.plates, k.parts.restaurant_manager.get(), kPlateLook, spot,
                                       pictures.empty);
  plate.plate_sp = pictures.empty;
  plate.plate_with_esperices = pictures.with_main;
  return plate;
}

// Burners have no shared prefab call here, so the picture, lock and registration are done by hand.
// The manager's list follows the order of kBurners.
Burner& build_burner(Kitchen& k, const Spot& spot) {
  GameObject& object = picture(k, spot.name, nullptr, spot.position, kBurnerSize, "burner", kStationOrder, true);
  auto& burner = object.AddComponent<Burner>();
  burner.steamer_number = spot.rank;
  burner.lock_sprite = &prefabs::lock_over(k.space, object, kLock);
  k.managers.burners->burners_list.emplace_back(&burner);
  return burner;
}

// The stem fixes the picture names: "kebab1" gives "kebab1_raw_0" for the source itself and the
// prefixes for its later states.
template <class KebabT>
KebabT& build_skewer_source(Kitchen& k, const char* name, Vec3 position, const std::string& stem) {
  auto& kebab =
      prefabs::source<KebabT>(k.space, *k.managers.items, name, position, kSkewerSize, stem + "_raw_0", kItemOrder);
  // The prefixes go in the order raw, cooked, burnt, on the plate.
  prefabs::dress_food(kebab, {stem + "_raw_", stem + "_cooked_", stem + "_burnt_", stem + "_plate_"});
  return kebab;
}

// A side: the bowl picture, and over it the invisible draggable source.
template <class SideT>
SideT& build_side(Kitchen& k, const char* stem, Vec3 position) {
  const std::string s = stem;
  // The bowl gets no touch area, since presses belong to the source lying over it. Its order of 10
  // keeps it beneath a held side at 21.
  GameObject& bowl = picture(k, s + "_bowl", nullptr, position, kBowlSize, s + "_bowl_0", kStationOrder, false);
  GameObject& object = picture(k, s, nullptr, position, kSideSize, s + "_0", kItemOrder, true);
  object.GetComponent<engine::SpriteRenderer>()->enabled = false;  // drawn only while held
  auto& side = object.AddComponent<SideT>();
  side.item_manager = k.managers.items;
  side.drag_able = true;
  // Two picture lists with different uses: one for the side as it is held, one for the bowl that
  // stays on the counter.
  side.sp_list = levels(s + "_");
  side.back_sp_list = levels(s + "_bowl_");
  side.back_sp = &bowl;
  side.lock_sp = "lock";
  return side;
}

// The machine's picture has no touch area; the glass below it has one, so presses land on the
// glass.
CoffeeMaker& build_coffee_machine(Kitchen& k, const Spot& spot) {
  GameObject& object =
      picture(k, spot.name, nullptr, spot.position, kMachineSize, "coffee_machine_0", kStationOrder, false);
  GameObject& glass = picture(k, spot.name + std::string("_glass"), &object, kGlassOffset, kGlassSize,
                              "coffee_empty_0", kItemOrder, true);
  auto& coffee = glass.AddComponent<Coffee>();
  coffee.restaurant_manager = k.parts.restaurant_manager;
  coffee.ID = kCoffeeOrderId;
  auto& machine = object.AddComponent<CoffeeMaker>();
  // Machine and coffee point at each other. The coffee's half of the link is set last, once the
  // machine component exists.
  machine.ready_to_serve_coffee = &coffee;
  machine.drink_par = &prefabs::effect(k.space, object, "sparkle");
  machine.coffe_machine_number = spot.rank;
  machine.coffee_sp_list = levels("coffee_full_");
  machine.empty_glass = levels("coffee_empty_");
  machine.machine_sp = levels("coffee_machine_");
  coffee.maker = &machine;
  return machine;
}

// Builds the oven in layers, with the light one order above it and the bread inside two above, and
// a separate loaf outside that is the item to be served.
BreadMaker& build_oven(Kitchen& k, const Spot& spot) {
  GameObject& object = picture(k, spot.name, nullptr, spot.position, kOvenSize, "oven", kStationOrder, false);
  GameObject& light = picture(k, spot.name + std::string("_light"), &object, {0, 0, 0}, kOvenSize, "oven_light",
                              kStationOrder + 1, false);
  GameObject& inside = picture(k, spot.name + std::string("_bread"), &object, {0, 0, 0}, kLoafSize, "bread_0",
                               kStationOrder + 2, false);
  // An oven starts dark and empty.
  light.SetActive(false);
  inside.SetActive(false);
  // The loaf has no parent, so the oven's position is added to the offset here; as a child it
  // would need the offset alone.
  GameObject& loaf = picture(k, spot.name + std::string("_loaf"), nullptr, spot.position + kLoafOffset, kLoafSize,
                             "bread_0", kItemOrder, true);
  loaf.GetComponent<engine::SpriteRenderer>()->enabled = false;  // shown once baked
  auto& bread = loaf.AddComponent<Bread>();
  bread.restaurant_manager = k.parts.restaurant_manager;
  bread.ID = kBreadOrderId;
  auto& oven = object.AddComponent<BreadMaker>();
  oven.ready_to_serve_pie = &bread;
  oven.oven_light = &light;
  oven.oven_pie = &inside;
  oven.oven_numnber = spot.rank;
  oven.pie_sp_list = levels("bread_");
  oven.lock_sprite = &prefabs::lock_over(k.space, object, kLock);
  // Ovens start with the lock shown.
  oven.lock_sprite->SetActive(true);
  bread.maker = &oven;
  return oven;
}

// One button works the three ovens, so they have to be built first. The array's fixed size matches
// the maker_1 to maker_3 fields.
BreadBtn& build_oven_button(Kitchen& k, const std::array<BreadMaker*, 3>& ovens) {
  GameObject& object =
      picture(k, "oven_button", nullptr, kOvenButton, kOvenButtonSize, "oven_button", kStationOrder, true);
  GameObject& open =
      picture(k, "oven_door_open", &object, {0, 0, 0}, kOvenButtonSize, "oven_door_open", kStationOrder + 1, false);
  GameObject& close =
      picture(k, "oven_door_close", &object, {0, 0, 0}, kOvenButtonSize, "oven_door_close", kStationOrder + 1, false);
  // The button starts with the open door showing.
  close.SetActive(false);
  auto& button = object.AddComponent<BreadBtn>();
  button.maker_1 = ovens[0];
  button.maker_2 = ovens[1];
  button.maker_3 = ovens[2];
  button.door_open = &open;
  button.door_close = &close;
  // The listener copies this pointer. Its target is a component of the same object as the button
  // that calls it, so the two share a lifetime.
  BreadBtn* target = &button;
  object.AddComponent<engine::Button>().AddListener([target] { target->press(); });
  return button;
}

// --- the builder --------------------------------------------------------------------------

void build_room(Scene& scene) { prefabs::room(scene, kRoom); }

// Customers of this world carry the CustomerTable1 component rather than the plain Customer.
Customer& add_customer(GameObject& figure) { return figure.AddComponent<CustomerTable1>(); }

}  // namespace

void build_world1_kitchen(Scene& scene, LevelSceneParts& parts) {
  // Uses the root that the level supplies, or creates one when there is none.
  GameObject* root = parts.kitchen_root ? parts.kitchen_root.get() : &scene.CreateObject("kitchen");
  // The stations are drawn as sprites. Burners::Some asks for a burner manager too, which
  // build_burner uses without a null test.
  Kitchen k{{scene, *root, prefabs::Pictures::Sprites},
            parts,
            prefabs::managers(scene, *root, parts.restaurant_manager.get(), prefabs::Burners::Some)};

  auto& kebab_source = build_skewer_source<Kebab1>(k, "kebab_source", kKebabSource, "kebab1");
  auto& bbq_source = build_skewer_source<Kebab2>(k, "bbq_source", kBbqSource, "kebab2");
  // Kept for the tutorial, which looks for food across a whole line of stoves and for a free plate
  // in a whole line of plates.
  std::vector<Stove*> kebab_stoves, bbq_stoves;
  for (const StoveSpot& spot : kKebabStoves)
    kebab_stoves.push_back(&prefabs::stove<Stove1>(k.space, *k.managers.stoves, kStoveLook, spot));
  for (const StoveSpot& spot : kBbqStoves)
    bbq_stoves.push_back(&prefabs::stove<Stove2>(k.space, *k.managers.stoves, kStoveLook, spot));
  std::vector<Plate*> kebab_plates, bbq_plates;
  for (const Spot& spot : kKebabPlates) kebab_plates.push_back(&build_plate<PlateKabab>(k, spot, kKebabPlatePictures));
  for (const Spot& spot : kBbqPlates) bbq_plates.push_back(&build_plate<PlateBBQ>(k, spot, kBbqPlatePictures));
  for (const Spot& spot : kBurners) build_burner(k, spot);

  // The sides are kept because the tutorial follows their bowls through back_sp; the sources
  // themselves are invisible until held.
  auto& salad1 = build_side<Salad1>(k, "salad1", kSalad1Bowl);
  auto& sause1 = build_side<Sause1>(k, "sause1", kSause1Bowl);
  auto& salad2 = build_side<Salad2>(k, "salad2", kSalad2Bowl);
  auto& sause2 = build_side<Sause2>(k, "sause2", kSause2Bowl);

  std::vector<CoffeeMaker*> machines;
  for (const Spot& spot : kCoffeeMachines) machines.push_back(&build_coffee_machine(k, spot));
  std::array<BreadMaker*, 3> ovens{};
  // Filled by index so that ovens[i] matches kOvens[i]; build_oven_button then takes the pointers
  // in that order.
  for (std::size_t i = 0; i < kOvens.size(); ++i) ovens[i] = &build_oven(k, kOvens[i]);
  auto& oven_button = build_oven_button(k, ovens);
  Bin& bin = prefabs::bin(k.space, k.parts.restaurant_manager.get(), kBinLook);
  // Wiring follows the stations, so the managers' lists are filled by the time the rules and the
  // restaurant manager are joined to them.
  prefabs::wire_kitchen(parts.restaurant_manager.get(), k.managers, bin, world1_rules());

  // Each step points at what it names, wherever it is: the skewer on whichever stove it
  // cooks, the plate that takes it, the customer who ordered it.
  add_tutorial_anchors(scene, parts, {
      follow(kebab_source.gameObject()), prefabs::food_on(kebab_stoves), prefabs::plate_for(kebab_plates),
      customer_wanting(parts, "T1_A1"), follow(machines[0]->ready_to_serve_coffee->gameObject()),
      follow(bbq_source.gameObject()), prefabs::food_on(bbq_stoves), prefabs::plate_for(bbq_plates),
      follow(*salad1.back_sp), follow(*sause1.back_sp), follow(*salad2.back_sp), follow(*sause2.back_sp),
      follow(oven_button.gameObject()), follow(bin.gameObject()),
  });
}

// The table is created on the first call, and later calls return the same one. Its entries are the
// room, the customer and the kitchen builders, in that order.
const KitchenBuilder& world1_kitchen() {
  static const KitchenBuilder builder{&build_room, &add_customer, &build_world1_kitchen};
  return builder;
}

}  // namespace game
