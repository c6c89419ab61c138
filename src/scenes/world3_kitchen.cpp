// The breakfast kitchen of the "Table3" scene: the room, egg, pancake and pie lines with
// their stoves, plates and toppings, the toaster, the pie oven, the blender, the fridge and
// the bin. Its objects are interface pictures under a world-space canvas whose scale makes one
// canvas unit one pixel of the virtual screen, so sizes and positions below are in pixels with
// the origin at the screen's centre and y up. The layout lives in the tables below; the shared
// prefabs and small builders make the stations.
#include <array>
#include <string>
#include <type_traits>
#include <vector>

#include "customers/customer.h"
#include "kitchen/bin.h"
#include "kitchen/item_manager.h"
#include "kitchen/kitchen_rules.h"
#include "kitchen/plate_manager.h"
#include "kitchen/stove_manager.h"
#include "kitchen_world3/t3_bread.h"
#include "kitchen_world3/t3_bread_maker.h"
#include "kitchen_world3/t3_cake.h"
#include "kitchen_world3/t3_cake_ice_cream.h"
#include "kitchen_world3/t3_cake_plate.h"
#include "kitchen_world3/t3_cake_stove.h"
#include "kitchen_world3/t3_cream.h"
#include "kitchen_world3/t3_drink.h"
#include "kitchen_world3/t3_drink_maker.h"
#include "kitchen_world3/t3_egg.h"
#include "kitchen_world3/t3_egg_plate.h"
#include "kitchen_world3/t3_fries.h"
#include "kitchen_world3/t3_fruits.h"
#include "kitchen_world3/t3_honey.h"
#include "kitchen_world3/t3_ice_cream.h"
#include "kitchen_world3/t3_ice_cream_maker.h"
#include "kitchen_world3/t3_item_table.h"
#include "kitchen_world3/t3_m_egg_stove.h"
#include "kitchen_world3/t3_mango.h"
#include "kitchen_world3/t3_pie.h"
#include "kitchen_world3/t3_pie_maker.h"
#include "kitchen_world3/t3_pie_plate.h"
#include "kitchen_world3/t3_steak.h"
#include "kitchen_world3/t3_strawberry.h"
#include "kitchen_world3/t3_support.h"
#include "kitchen_world3/world3_rules.h"
#include "level/restaurant_manager.h"
#include "platform/box_area.h"
#include "platform/button.h"
#include "platform/canvas.h"
#include "platform/image.h"
#include "platform/particle_effect.h"
#include "platform/runtime.h"
#include "platform/scene.h"
#include "scenes/kitchen_prefabs.h"
#include "scenes/object_builders.h"
#include "scenes/world3_kitchen.h"

namespace game {

namespace {

using namespace prefabs::names;

// --- layout -------------------------------------------------------------------------------

// 72 pixels of the virtual screen make one world unit at the level camera's size.
constexpr float kCanvasScale = 1.0f / 72.0f;
constexpr int kKitchenCanvasOrder = 10;
constexpr int kTopLayerOrder = 1000;  // a held item draws above the customers


constexpr Vec2 kStoveSize{76, 58};
constexpr Vec2 kPlateSize{76, 76};
constexpr Vec2 kPlateLayerSize{76, 76};  // every picture on a plate shares the plate's box
constexpr Vec2 kFoodSize{50, 40};
constexpr Vec2 kSourceSize{60, 50};
constexpr Vec2 kContainerSize{70, 52};
constexpr Vec2 kDishSize{80, 30};
constexpr Vec2 kTimerSize{30, 30};
constexpr Vec2 kLockSize{28, 32};
constexpr Vec2 kToasterSize{70, 56};
constexpr Vec2 kOvenSize{140, 84};
constexpr Vec2 kPieSize{40, 30};
constexpr Vec2 kBlenderSize{66, 92};
constexpr Vec2 kFridgeSize{92, 104};
constexpr Vec2 kServingSize{38, 50};
constexpr Vec2 kSpotSize{40, 12};
constexpr Vec2 kBinSize{68, 80};
constexpr Vec3 kPlateAnchor{0, 4, 0};
constexpr Vec3 kTimerOffset{30, 30, 0};
constexpr prefabs::LockLook kLock{kLockSize, 0};
constexpr prefabs::LockLook kLargeLock{{44, 50}, 0};
const prefabs::StoveLook kPanLook{kStoveSize, "t3_pan", 0, {0, 2, 0}, kTimerSize, kTimerOffset, 0, kLock};
const prefabs::StoveLook kGriddleLook{kStoveSize, "t3_griddle", 0, {0, 2, 0}, kTimerSize, kTimerOffset, 0, kLock};
constexpr prefabs::PlateLook kPlateLook{kPlateSize, 0, kPlateAnchor, kLock};
constexpr Vec3 kDishOffset{0, -20, 0};
constexpr Vec3 kBinTextOffset{0, 60, 0};
constexpr float kLossRise = 50;
constexpr float kBinFontSize = 30;
constexpr float kInsideScale = 0.43f;

// The pans take their times from their upgrade; these are the times at level 0.
constexpr std::array<StoveSpot, 3> kEggPans{{{"egg_pan_0", {-500, -60, 0}, 0, 7, 7},
                                             {"egg_pan_1", {-420, -60, 0}, 1, 7, 7},
                                             {"egg_pan_2", {-340, -60, 0}, 2, 7, 7}}};
constexpr std::array<Spot, 3> kEggPlates{{
    {"egg_plate_0", {-500, -165, 0}, 0}, {"egg_plate_1", {-420, -165, 0}, 1}, {"egg_plate_2", {-340, -165, 0}, 2}}};
constexpr std::array<StoveSpot, 3> kGriddles{{{"griddle_0", {-160, -60, 0}, 0, t3::kGriddleCookSeconds, t3::kGriddleBurnSeconds},
                                              {"griddle_1", {-80, -60, 0}, 1, t3::kGriddleCookSeconds, t3::kGriddleBurnSeconds},
                                              {"griddle_2", {0, -60, 0}, 2, t3::kGriddleCookSeconds, t3::kGriddleBurnSeconds}}};
constexpr std::array<Spot, 3> kCakePlates{{
    {"cake_plate_0", {-160, -165, 0}, 0}, {"cake_plate_1", {-80, -165, 0}, 1}, {"cake_plate_2", {0, -165, 0}, 2}}};
constexpr std::array<Spot, 3> kPiePlates{{
    {"pie_plate_0", {100, -165, 0}, 0}, {"pie_plate_1", {180, -165, 0}, 1}, {"pie_plate_2", {260, -165, 0}, 2}}};
constexpr std::array<Vec3, 3> kPieSlots{{{-42, -4, 0}, {0, -4, 0}, {42, -4, 0}}};  // inside the oven
constexpr std::array<Vec3, 3> kShakeSpots{{{345, -160, 0}, {392, -160, 0}, {439, -160, 0}}};
constexpr std::array<Vec3, 3> kCupSpots{{{490, -160, 0}, {540, -160, 0}, {590, -160, 0}}};

constexpr Vec3 kEggSource{-590, -60, 0};
constexpr Vec3 kCakeSource{-245, -60, 0};
constexpr Vec3 kToaster{-590, -165, 0};
constexpr Vec3 kToastSource{-590, -275, 0};
constexpr Vec3 kSteakSource{-495, -275, 0};
constexpr Vec3 kFriesSource{-400, -275, 0};
constexpr Vec3 kHoneySource{-175, -275, 0};
constexpr Vec3 kFruitsSource{-85, -275, 0};
constexpr Vec3 kScoopSource{5, -275, 0};
constexpr Vec3 kOven{180, -60, 0};
constexpr Vec3 kMangoSource{100, -275, 0};
constexpr Vec3 kStrawberrySource{180, -275, 0};
constexpr Vec3 kCreamSource{260, -275, 0};
constexpr Vec3 kBlender{392, -55, 0};
constexpr Vec3 kFridge{540, -55, 0};
constexpr Vec3 kBin{590, -280, 0};
const prefabs::BinLook kBinLook{kBin, kBinSize, 0, kBinTextOffset, kLossRise, kBinFontSize, {}};

// Pictures per upgrade level.
using Pictures = std::vector<std::string>;
Pictures same(const std::string& picture) { return {picture, picture, picture}; }

// The toast stack shows three, two and one slice, for each toast level.
Pictures toast_stack(int level) {
  const std::string stem = "toast_stack_" + std::to_string(level) + "_";
  return {stem + "3", stem + "2", stem + "1"};
}

// Servable ids of the ready-made items (order ids of the catalogue).
constexpr const char* kShakeOrderId = "T3_D1";
constexpr const char* kIceCreamOrderId = "T3_E1";

// --- prefab builders ----------------------------------------------------------------------

struct Kitchen {
  Scene& scene;
  LevelSceneParts& parts;
  prefabs::KitchenSpace space;  // the canvas: every station's parent
  GameObject* canvas = nullptr;
  GameObject* top_layer = nullptr;
  prefabs::KitchenManagers managers = {};
};

GameObject& object_at(Kitchen& k, const std::string& name, GameObject* parent, Vec3 at) {
  return build::object(k.scene, name, parent ? parent : k.canvas, at);
}

GameObject& picture(Kitchen& k, const std::string& name, GameObject* parent, Vec3 at, Vec2 size,
                    const std::string& id, bool with_area = false) {
  return prefabs::picture_object(k.space, name, parent, at, size, id, 0, with_area);
}

// A draggable object sits alone under a holder of its own, so going back there after being
// held restores its place in the drawing order.
GameObject& holder(Kitchen& k, const std::string& name, Vec3 at) { return object_at(k, name + "_spot", nullptr, at); }

engine::ParticleEffect& effect(Kitchen& k, GameObject& parent, const std::string& look) {
  return prefabs::effect(k.space, parent, look);
}

// The oven and the fridge stay in view while the level counter keeps them shut, and the
// pancake tray is empty: a padlock says so. Their classes open them with the same numbers.
bool still_shut(int opens_at) { return t3::level_counter() < opens_at; }

void padlock_until(Kitchen& k, GameObject& station, int opens_at) {
  if (still_shut(opens_at)) prefabs::lock_over(k.space, station, kLargeLock).SetActive(true);
}

// A tap source of raw food over its tray; each tap cooks a copy on the first free stove.
template <class FoodT>
FoodT& build_food_source(Kitchen& k, const char* name, Vec3 at, const std::string& stem, int opens_at) {
  GameObject& tray =
      picture(k, std::string(name) + "_tray", nullptr, at + Vec3{0, -6, 0}, kContainerSize, stem + "_tray");
  if (still_shut(opens_at)) tray.SetActive(false);
  prefabs::KitchenSpace own{k.scene, holder(k, name, at), prefabs::Pictures::InterfacePictures};
  auto& food = prefabs::source<FoodT>(own, *k.managers.items, name, {0, 0, 0}, kFoodSize, name, 0);
  prefabs::dress_food(food, {stem + "_raw_", stem + "_cooked_", stem + "_burnt_", stem + "_"});
  return food;
}

template <class PlateT>
PlateT& build_plate(Kitchen& k, const Spot& spot, const std::string& look) {
  prefabs::KitchenSpace own{k.scene, holder(k, spot.name, spot.position), prefabs::Pictures::InterfacePictures};
  auto& plate = prefabs::plate<PlateT>(own, *k.managers.plates, k.parts.restaurant_manager.get(), kPlateLook,
                                       {spot.name, {0, 0, 0}, spot.rank}, look);
  plate.plate_sp = look;
  plate.plate_with_esperices = look;
  plate.top_layer_obj = k.top_layer;
  return plate;
}

// A side or topping: its container picture, and over it the invisible draggable source.
template <class ToppingT>
ToppingT& build_topping(Kitchen& k, const char* name, Vec3 at, const std::string& container) {
  const std::string n = name;
  GameObject& back = picture(k, n + "_container", nullptr, at, kContainerSize, container);
  GameObject& object = picture(k, n, &holder(k, n, at), {0, 0, 0}, kSourceSize, n + "_0", true);
  object.GetComponent<engine::Image>()->enabled = false;  // drawn only while held
  auto& topping = object.AddComponent<ToppingT>();
  topping.item_manager = k.managers.items;
  topping.drag_able = true;
  topping.sp_list = levels(n + "_");
  topping.back_img = &back;
  topping.top_layer_obj = k.top_layer;
  topping.lock_sp = "lock";
  return topping;
}

template <class ToppingT>
ToppingT& build_plate_topping(Kitchen& k, const char* name, Vec3 at, const std::string& on_plate) {
  const std::string n = name;
  auto& topping = build_topping<ToppingT>(k, name, at, n + "_box_0");
  topping.back_img_sp = levels(n + "_box_");
  topping.plate_sp = levels(on_plate + "_");
  return topping;
}

// Pancake toppings: the picture on the plate follows the pancake's shape, then their level.
template <class ToppingT>
ToppingT& build_cake_topping(Kitchen& k, const char* name, Vec3 at) {
  const std::string n = name;
  auto& topping = build_plate_topping<ToppingT>(k, name, at, "cake_" + n + "_1");
  topping.plate_sp_shape_1 = levels("cake_" + n + "_1_");
  topping.plate_sp_shape_2 = levels("cake_" + n + "_2_");
  topping.plate_sp_shape_3 = levels("cake_" + n + "_3_");
  return topping;
}

GameObject& side_dish(Kitchen& k, const std::string& name, Vec3 at) {
  return picture(k, name + "_dish", nullptr, at + kDishOffset, kDishSize, "t3_side_dish");
}

// The toaster, and the toast source with its stack of slices on a dish.
void build_toast(Kitchen& k) {
  GameObject& dish = side_dish(k, "toast", kToastSource);
  GameObject& stack = picture(k, "toast_stack", nullptr, kToastSource, kContainerSize, "toast_stack_0_3");
  GameObject& source = picture(k, "toast", &holder(k, "toast", kToastSource), {0, 0, 0}, kSourceSize, "toast_0", true);
  source.GetComponent<engine::Image>()->enabled = false;
  auto& toast = source.AddComponent<T3Bread>();
  toast.item_manager = k.managers.items;
  toast.drag_able = true;
  toast.sp_list = levels("toast_");
  toast.bread_in_egg_plate_sp = levels("egg_bread_");
  toast.bread_plate = &dish;
  toast.back_img = &stack;
  toast.top_layer_obj = k.top_layer;
  toast.lock_sp = "lock";

  GameObject& object = picture(k, "toaster", nullptr, kToaster, kToasterSize, "t3_toaster", true);
  GameObject& slice = picture(k, "toaster_toast", &object, {0, 18, 0}, {36, 24}, "toast_in_toaster");
  auto& toaster = object.AddComponent<T3BreadMaker>();
  toaster.egg_bread = &toast;
  toaster.toast = &slice;
  toaster.cook_par = &effect(k, object, "smoke");
  toaster.back_img = &stack;
  toaster.back_img_sp_lst_1 = toast_stack(0);
  toaster.back_img_sp_lst_2 = toast_stack(1);
  toaster.back_img_sp_lst_3 = toast_stack(2);
  toaster.back_img_sp = toaster.back_img_sp_lst_1;
  toast.BreadMaker = &toaster;
  T3BreadMaker* target = &toaster;
  object.AddComponent<engine::Button>().AddListener([target] { target->Make_Bread(); });
}

// Under the canvas what is made later draws on top: the plates come before the stoves, so
// food dragged from a stove is seen over the plate it goes to.
void build_egg_line(Kitchen& k) {
  for (const Spot& spot : kEggPlates) build_plate<T3EggPlate>(k, spot, "egg_plate");
  build_food_source<T3Egg>(k, "egg_source", kEggSource, "egg", t3::kEgg.open_from);
  for (const StoveSpot& spot : kEggPans) prefabs::stove<T3MEggStove>(k.space, *k.managers.stoves, kPanLook, spot);
  build_toast(k);
  GameObject& steak_dish = side_dish(k, "steak", kSteakSource);
  build_plate_topping<T3Steak>(k, "steak", kSteakSource, "egg_steak").steak_plate = &steak_dish;
  GameObject& fries_dish = side_dish(k, "fries", kFriesSource);
  build_plate_topping<T3Fries>(k, "fries", kFriesSource, "egg_fries").fries_plate = &fries_dish;
}

void build_pancake_line(Kitchen& k) {
  for (const Spot& spot : kCakePlates) build_plate<T3CakePlate>(k, spot, "cake_plate");
  build_food_source<T3Cake>(k, "cake_source", kCakeSource, "cake", t3::kPancakesFrom);
  for (const StoveSpot& spot : kGriddles) prefabs::stove<T3CakeStove>(k.space, *k.managers.stoves, kGriddleLook, spot);
  auto& honey = build_cake_topping<T3Honey>(k, "honey", kHoneySource);
  honey.sp_list = same("honey_0");  // one honey pot whatever the level
  honey.back_img_sp = same("honey_box_0");
  honey.plate_sp_shape_1 = same("cake_honey_0");
  honey.plate_sp_shape_2 = same("cake_honey_1");
  honey.plate_sp_shape_3 = same("cake_honey_2");
  honey.plate_sp = honey.plate_sp_shape_1;
  auto& fruits = build_cake_topping<T3Fruits>(k, "fruits", kFruitsSource);
  fruits.plate_sp = fruits.plate_sp_shape_1;
  auto& scoop = build_cake_topping<T3CakeIceCream>(k, "icecream", kScoopSource);
  scoop.plate_sp = scoop.plate_sp_shape_1;
}

void build_pie_line(Kitchen& k) {
  GameObject& object = picture(k, "pie_oven", nullptr, kOven, kOvenSize, "t3_oven_open", true);
  auto& oven = object.AddComponent<T3PieMaker>();
  oven.item_manager = k.managers.items;
  oven.ready_time = t3::kOvenSeconds;
  oven.pie_sp_list_raw = levels("pie_raw_");
  oven.pie_sp_list_cook = levels("pie_baked_");
  oven.oven_door_open = "t3_oven_open";
  oven.oven_door_close = "t3_oven_closed";
  oven.oven_par = &effect(k, object, "smoke");
  padlock_until(k, object, t3::kPiesFrom);
  // The slots hold templates: no touch area, so only their copies can be touched or routed.
  for (std::size_t i = 0; i < kPieSlots.size(); ++i) {
    GameObject& slot = picture(k, "pie_slot_" + std::to_string(i), &object, kPieSlots[i], kPieSize, "pie_raw_0");
    slot.GetComponent<engine::Image>()->enabled = false;
    auto& pie = slot.AddComponent<T3Pie>();
    pie.restaurant_manager = k.parts.restaurant_manager;
    pie.maker = &oven;
    pie.plate_sp = levels("pie_");
    pie.top_layer_obj = k.top_layer;
    oven.pies.emplace_back(&pie);
  }
  T3PieMaker* target = &oven;
  object.AddComponent<engine::Button>().AddListener([target] { target->BakePies(); });
  for (const Spot& spot : kPiePlates) build_plate<T3PiePlate>(k, spot, "pie_plate");
  build_plate_topping<T3Mango>(k, "mango", kMangoSource, "pie_mango");
  build_plate_topping<T3Strawberry>(k, "strawberry", kStrawberrySource, "pie_strawberry");
  build_plate_topping<T3Cream>(k, "cream", kCreamSource, "pie_cream");
}

// A serving item waiting small and hidden inside its maker, and the spot it jumps out to.
template <class ItemT>
ItemT& build_serving_item(Kitchen& k, GameObject& maker, const std::string& name, Vec3 spot_at, const char* order_id,
                          const std::string& look) {
  picture(k, name + "_coaster", nullptr, spot_at + Vec3{0, -26, 0}, kSpotSize, "t3_coaster");
  GameObject& object = picture(k, name, &maker, {0, 0, 0}, kServingSize, look, true);
  object.transform().setLocalScale({kInsideScale, kInsideScale, 1});
  object.GetComponent<engine::Image>()->enabled = false;
  object.GetComponent<engine::BoxArea>()->enabled = false;
  auto& item = object.AddComponent<ItemT>();
  item.restaurant_manager = k.parts.restaurant_manager;
  item.ID = order_id;
  item.top_layer_obj = k.top_layer;
  GameObject& stand = object_at(k, name + "_stand", nullptr, spot_at);
  if constexpr (std::is_same_v<ItemT, T3Drink>) {
    item.drink_pos = &stand;
  } else {
    item.ice_pos = &stand;
  }
  return item;
}

void build_blender(Kitchen& k) {
  GameObject& object = picture(k, "blender", nullptr, kBlender, kBlenderSize, "t3_blender_0", true);
  auto& blender = object.AddComponent<T3DrinkMaker>();
  blender.drink_sp_list = levels("t3_shake_");
  blender.back_img_list = levels("t3_blender_");
  GameObject& timer = picture(k, "blender_timer", &object, {28, 40, 0}, kTimerSize, "stove_timer");
  auto& fill = *timer.GetComponent<engine::Image>();
  fill.fillMethod = engine::FillMethod::Radial360;
  fill.fillAmount = 0;
  timer.SetActive(false);
  blender.timer = &timer;
  for (std::size_t i = 0; i < kShakeSpots.size(); ++i) {
    auto& shake = build_serving_item<T3Drink>(k, object, "shake_" + std::to_string(i), kShakeSpots[i], kShakeOrderId,
                                              "t3_shake_0");
    shake.maker = &blender;
    blender.ready_to_serve_drink.emplace_back(&shake);
    blender.drink_positions.emplace_back(shake.drink_pos);
  }
  T3DrinkMaker* target = &blender;
  object.AddComponent<engine::Button>().AddListener([target] { target->Make_Drink(); });
}

void build_fridge(Kitchen& k) {
  GameObject& object = picture(k, "fridge", nullptr, kFridge, kFridgeSize, "t3_fridge_open", true);
  auto& fridge = object.AddComponent<T3IceCreamMaker>();
  fridge.ice_cream_sp_list = levels("t3_icecream_");
  fridge.door_open = "t3_fridge_open";
  fridge.door_close = "t3_fridge_closed";
  fridge.fridge_par = &effect(k, object, "sparkle");
  padlock_until(k, object, t3::kFridgeFrom);
  for (std::size_t i = 0; i < kCupSpots.size(); ++i) {
    auto& cup = build_serving_item<T3IceCream>(k, object, "ice_cream_" + std::to_string(i), kCupSpots[i],
                                               kIceCreamOrderId, "t3_icecream_0");
    cup.maker = &fridge;
    fridge.ready_to_serve_ice_cream.emplace_back(&cup);
    fridge.ice_cream_positions.emplace_back(cup.ice_pos);
  }
  T3IceCreamMaker* target = &fridge;
  object.AddComponent<engine::Button>().AddListener([target] { target->Make_IceCream(); });
}

GameObject& make_canvas(Scene& scene, GameObject& root) {
  GameObject& canvas = scene.CreateObject("kitchen_canvas", &root);
  canvas.transform().setLocalScale({kCanvasScale, kCanvasScale, 1});
  auto& c = canvas.AddComponent<engine::Canvas>();
  c.screenSpace = false;
  c.sortingOrder = kKitchenCanvasOrder;
  return canvas;
}

// Made first so every station can refer to it; moved to the end once the kitchen is built.
GameObject& make_top_layer(Scene& scene, GameObject& canvas) {
  GameObject& top = scene.CreateObject("top_layer_obj", &canvas);
  auto& layer = top.AddComponent<engine::Canvas>();
  layer.screenSpace = false;
  layer.sortingOrder = kTopLayerOrder;
  return top;
}

// The pictures of placed components are layers drawn in the plate's box; food on a stove is
// drawn at the food's size. Images take these sizes when they are sized to their pictures.
void register_native_sizes(Scene& scene) {
  engine::Runtime& runtime = scene.runtime();
  const auto each_level = [](const std::string& stem, auto&& use) {
    for (const std::string& id : levels(stem)) use(id);
  };
  const auto layer = [&runtime](const std::string& id) { runtime.set_native_size(id, kPlateLayerSize); };
  const auto food = [&runtime](const std::string& id) { runtime.set_native_size(id, kFoodSize); };
  for (const char* stem : {"egg_", "egg_bread_", "egg_steak_", "egg_fries_", "cake_", "cake_honey_", "pie_", "pie_mango_",
                           "pie_strawberry_", "pie_cream_"})
    each_level(stem, layer);
  for (const char* shape : {"1_", "2_", "3_"}) {
    each_level(std::string("cake_fruits_") + shape, layer);
    each_level(std::string("cake_icecream_") + shape, layer);
  }
  for (const char* stem : {"egg_raw_", "egg_cooked_", "egg_burnt_", "cake_raw_", "cake_cooked_", "cake_burnt_"})
    each_level(stem, food);
}

AnchorTarget station(Kitchen& k, const char* name) {
  GameObject* found = k.scene.Find(name, true);
  return found ? follow(*found) : AnchorTarget{};
}

// World 3 has no hints; its anchors mark the stations a lesson would point at.
void add_anchors(Kitchen& k) {
  add_tutorial_anchors(k.scene, k.parts, {station(k, "egg_source"), station(k, "egg_pan_0"), station(k, "egg_plate_0"),
                                          station(k, "blender"), station(k, "bin")});
}

// The diner behind the kitchen and the tint of its doorways.
constexpr prefabs::RoomLook kRoom{"table3_background", {17.78f, 10.0f}, {0.36f, 0.62f, 0.58f, 1}};

void build_room(Scene& scene) { prefabs::room(scene, kRoom); }

Customer& add_customer(GameObject& figure) { return figure.AddComponent<Customer>(); }

}  // namespace

void build_world3_kitchen(Scene& scene, LevelSceneParts& parts) {
  if (!parts.kitchen_root) parts.kitchen_root = &scene.CreateObject("kitchen");
  GameObject& canvas = make_canvas(scene, *parts.kitchen_root);
  Kitchen k{scene, parts, {scene, canvas, prefabs::Pictures::InterfacePictures}, &canvas, &make_top_layer(scene, canvas)};
  k.managers = prefabs::managers(scene, *parts.kitchen_root, parts.restaurant_manager.get());
  register_native_sizes(scene);
  build_egg_line(k);
  build_pancake_line(k);
  build_pie_line(k);
  build_blender(k);
  build_fridge(k);
  Bin& bin = prefabs::bin(k.space, k.parts.restaurant_manager.get(), kBinLook);
  k.top_layer->transform().SetAsLastSibling();
  prefabs::wire_kitchen(parts.restaurant_manager.get(), k.managers, bin, world3_rules());
  add_anchors(k);
}

const KitchenBuilder& world3_kitchen() {
  static const KitchenBuilder builder{&build_room, &add_customer, &build_world3_kitchen};
  return builder;
}

}  // namespace game
