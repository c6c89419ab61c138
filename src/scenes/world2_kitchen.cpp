// The world-2 kitchen of the "PizzaTable" scene: four ovens over four pizza places, the two
// base sources and six toppings, the donut fryers and plates, the soup maker with its bowls,
// three drink barrels, the ice cream and the bin. The kitchen stands on a world-space canvas,
// so its sizes and offsets are canvas units (a 1920 x 1080 screen); the layout lives in the
// tables below and small builders make one station each.
#include "scenes/world2_kitchen.h"

#include <array>
#include <string>
#include <vector>

#include "customers/customer.h"
#include "kitchen/bin.h"
#include "kitchen/item_manager.h"
#include "kitchen/kitchen_rules.h"
#include "kitchen/plate_manager.h"
#include "kitchen/stove_manager.h"
#include "kitchen_world2/place_holder_manager.h"
#include "kitchen_world2/t2_capsicum.h"
#include "kitchen_world2/t2_cheese.h"
#include "kitchen_world2/t2_donut.h"
#include "kitchen_world2/t2_drink.h"
#include "kitchen_world2/t2_drink_maker.h"
#include "kitchen_world2/t2_ice_cream.h"
#include "kitchen_world2/t2_ketchup.h"
#include "kitchen_world2/t2_mushroom.h"
#include "kitchen_world2/t2_olives.h"
#include "kitchen_world2/t2_plate_donut.h"
#include "kitchen_world2/t2_plate_rect_pizza.h"
#include "kitchen_world2/t2_plate_round_pizza.h"
#include "kitchen_world2/t2_rect_pizza_place.h"
#include "kitchen_world2/t2_round_pizza_place.h"
#include "kitchen_world2/t2_sausage.h"
#include "kitchen_world2/t2_soop.h"
#include "kitchen_world2/t2_soop_maker.h"
#include "kitchen_world2/t2_stove_donut.h"
#include "kitchen_world2/t2_stove_pizza.h"
#include "kitchen_world2/world2_item_table.h"
#include "kitchen_world2/world2_rules.h"
#include "level/restaurant_manager.h"
#include "platform/animator.h"
#include "platform/box_area.h"
#include "platform/button.h"
#include "platform/canvas.h"
#include "platform/image.h"
#include "platform/runtime.h"
#include "platform/text.h"
#include "progression/temp.h"
#include "scenes/kitchen_prefabs.h"
#include "scenes/object_builders.h"

namespace game {

namespace {

using namespace prefabs::names;

// --- layout (canvas units; the canvas is 1920 x 1080 over the 1280 x 720 screen) -----------

constexpr float kCanvasScale = 10.0f / 1080.0f;  // world units per canvas unit
// The parlour (world units) and the tint of its doorways.
constexpr prefabs::RoomLook kRoom{"pizza_room", {17.78f, 10.0f}, {0.75f, 0.25f, 0.2f, 1}};
// At y = -240 the counter spans 60 down to -540, which is the canvas's lower edge, and covers its
// full width of 1920.
constexpr Vec2 kCounterSize{1920, 600};
constexpr Vec3 kCounterAt{0, -240, 0};

// The three rows leave room for their tallest stations: ovens end at -107.5, places span -160 to
// -350, and the base sources begin at -385.
constexpr float kRowOvens = -20;
constexpr float kRowPlaces = -255;
constexpr float kRowSources = -445;

constexpr Vec2 kOvenSize{210, 175};
constexpr Vec2 kPlaceSize{230, 190};
constexpr Vec2 kBaseSourceSize{150, 120};
constexpr Vec2 kToppingSize{105, 105};
// Smaller than the container, so the touch area of a topping lies inside its box.
constexpr Vec2 kToppingHeldSize{90, 90};
constexpr Vec2 kFryerSize{130, 100};
constexpr Vec2 kDonutPlateSize{130, 90};
constexpr Vec2 kDonutSourceSize{120, 100};
constexpr Vec2 kSoupMakerSize{200, 150};
constexpr Vec2 kBowlSize{110, 80};
constexpr Vec2 kBarrelSize{120, 160};
constexpr Vec2 kGlassSize{70, 100};
constexpr Vec2 kIceCreamSize{110, 130};
constexpr Vec2 kBinSize{140, 170};
constexpr Vec2 kTimerSize{70, 70};
// Timer offsets run from the station's centre: at the upper right for ovens and fryers, straight
// above for the soup maker.
constexpr Vec3 kOvenTimerOffset{80, 70, 0};
constexpr Vec3 kFryerTimerOffset{55, 45, 0};
constexpr Vec3 kSoupTimerOffset{0, 95, 0};
constexpr Vec3 kGlassOffset{0, -75, 0};
constexpr Vec3 kBinTextOffset{0, 110, 0};
constexpr Vec3 kOvenItemAt{0, 0, 0};
// Draw orders are 0 throughout this kitchen; what covers what is settled by the order in which the
// pictures are created on the canvas.
constexpr prefabs::LockLook kLock{{60, 70}, 0};
constexpr prefabs::StoveLook kOvenLook{kOvenSize, "pizza_oven", 0, kOvenItemAt, kTimerSize, kOvenTimerOffset, 0, kLock};
constexpr prefabs::StoveLook kFryerLook{kFryerSize, "donut_fryer", 0, {0, 0, 0}, kTimerSize, kFryerTimerOffset, 0, kLock};

// Oven times are set by the oven's own upgrade level; these stand only if it is unknown.
constexpr float kOvenCookSeconds = 7;
constexpr float kOvenBurnSeconds = 4;
// Only the burning time is set here; the cooking time of a fryer comes from the world's rules.
constexpr float kFryerBurnSeconds = 6;

// Ovens stand 240 apart and are 210 wide, which leaves gaps of 30. Their x values are repeated by
// the four places below, so the two tables should move together.
constexpr std::array<StoveSpot, 4> kOvens{{
    {"pizza_oven_0", {-830, kRowOvens, 0}, 0, kOvenCookSeconds, kOvenBurnSeconds},
    {"pizza_oven_1", {-590, kRowOvens, 0}, 1, kOvenCookSeconds, kOvenBurnSeconds},
    {"pizza_oven_2", {-350, kRowOvens, 0}, 2, kOvenCookSeconds, kOvenBurnSeconds},
    {"pizza_oven_3", {-110, kRowOvens, 0}, 3, kOvenCookSeconds, kOvenBurnSeconds},
}};

constexpr std::array<Spot, 2> kRoundPlaces{{{"round_place_0", {-830, kRowPlaces, 0}, 0},
                                            {"round_place_1", {-590, kRowPlaces, 0}, 1}}};
// Ranks start at 0 again for the rectangular places, so place_number alone doesn't tell the two
// kinds apart.
constexpr std::array<Spot, 2> kRectPlaces{{{"rect_place_0", {-350, kRowPlaces, 0}, 0},
                                           {"rect_place_1", {-110, kRowPlaces, 0}, 1}}};
constexpr Vec3 kRoundSource{-875, kRowSources, 0};
constexpr Vec3 kRectSource{-715, kRowSources, 0};

struct ToppingSpot {
  const char* stem;  // picture stem of the topping ("cheese")
  Vec3 position;
};
// Toppings stand 120 apart with boxes 105 wide, leaving gaps of 15. The last box ends at 82.5,
// just short of the first donut plate at 105.
constexpr ToppingSpot kCheese{"cheese", {-570, kRowSources, 0}};
constexpr ToppingSpot kKetchup{"ketchup", {-450, kRowSources, 0}};
constexpr ToppingSpot kOlives{"olives", {-330, kRowSources, 0}};
constexpr ToppingSpot kSausage{"sausage", {-210, kRowSources, 0}};
constexpr ToppingSpot kMushroom{"mushroom", {-90, kRowSources, 0}};
constexpr ToppingSpot kCapsicum{"capsicum", {30, kRowSources, 0}};

// Fryers, donut plates and drink barrels share the columns 170, 310 and 450.
constexpr std::array<StoveSpot, 3> kFryers{{
    {"donut_fryer_0", {170, kRowPlaces, 0}, 0, world2::kFryerCookSeconds, kFryerBurnSeconds},
    {"donut_fryer_1", {310, kRowPlaces, 0}, 1, world2::kFryerCookSeconds, kFryerBurnSeconds},
    {"donut_fryer_2", {450, kRowPlaces, 0}, 2, world2::kFryerCookSeconds, kFryerBurnSeconds},
}};
constexpr std::array<Spot, 3> kDonutPlates{{{"donut_plate_0", {170, kRowSources, 0}, 0},
                                            {"donut_plate_1", {310, kRowSources, 0}, 1},
                                            {"donut_plate_2", {450, kRowSources, 0}, 2}}};
constexpr Vec3 kDonutSource{600, kRowSources, 0};

constexpr std::array<Spot, 3> kBarrels{{{"drink_barrel_0", {170, kRowOvens, 0}, 0},
                                        {"drink_barrel_1", {310, kRowOvens, 0}, 1},
                                        {"drink_barrel_2", {450, kRowOvens, 0}, 2}}};
constexpr Vec3 kSoupMaker{650, kRowOvens, 0};
// The bowls are 110 wide and 110 apart, so they touch without overlapping. The loop in
// build_soup_maker uses this array's length to fill the maker's slots.
constexpr std::array<Vec3, 3> kBowls{{{590, kRowPlaces, 0}, {700, kRowPlaces, 0}, {810, kRowPlaces, 0}}};
constexpr Vec3 kIceCream{855, kRowOvens, 0};
// Raised by 15 from its row: with a height of 170 it ends at -515, inside the canvas edge at -540.
constexpr Vec3 kBin{850, kRowSources + 15, 0};
const prefabs::BinLook kBinLook{kBin, kBinSize, 0, kBinTextOffset, 90, 44, {220, 60}};

// Order ids of the ready-made items (the catalogue's).
constexpr const char* kDrinkOrderId = "T2_C1";
constexpr const char* kSoupOrderId = "T2_E1";
constexpr const char* kIceCreamOrderId = "T2_F1";

using Pictures = std::vector<std::string>;

// --- stations -----------------------------------------------------------------------------

struct Kitchen {
  // What the station builders share, filled in stages. The three members with defaults are still
  // empty after construction, so build_world2_kitchen must set them before it calls a builder that
  // uses them.
  KitchenSpace space;
  LevelSceneParts& parts;
  GameObject* top_layer = nullptr;
  prefabs::KitchenManagers managers = {};
  PlaceHolderManager* place_holder_manager = nullptr;
};

// Passes a draw order of 0 for every picture, which leaves the layering to creation order.
GameObject& picture(Kitchen& k, const std::string& name, GameObject* parent, Vec3 local, Vec2 size,
                    const std::string& look, bool with_area) {
  return prefabs::picture_object(k.space, name, parent, local, size, look, 0, with_area);
}

// Switches off only the picture: the object stays active and its touch area still takes presses.
// The object must carry an Image.
void hide_picture(GameObject& object) { object.GetComponent<engine::Image>()->enabled = false; }

// The size a picture takes when an item is set to its native size: pizzas on their places,
// the toppings over them (their pictures share the pizza's box), donuts on fryers and plates.
constexpr Vec2 kRoundPizzaPicture{190, 190};
constexpr Vec2 kRectPizzaPicture{200, 200};
constexpr Vec2 kDonutPicture{100, 100};

// Tells the runtime what size each food picture takes at its native size. Without a current
// runtime there is nowhere to store the sizes, so it returns at once.
void register_native_sizes() {
  engine::Runtime* runtime = engine::Runtime::current();
  if (!runtime) return;
  // Applies one size to a whole list of pictures, such as the list that levels() makes from a
  // prefix.
  const auto set = [runtime](const Pictures& pictures, Vec2 size) {
    for (const std::string& picture : pictures) runtime->set_native_size(picture, size);
  };
  // These suffixes give the same names that build_base_source stores in the pizza:
  // "round_pizza_0", "round_pizza_baked" and "round_pizza_burnt". A renamed state has to change in
  // both places.
  for (const char* state : {"_0", "_baked", "_burnt"}) {
    runtime->set_native_size(std::string("round_pizza") + state, kRoundPizzaPicture);
    runtime->set_native_size(std::string("rect_pizza") + state, kRectPizzaPicture);
  }
  // Toppings for the round pizza get the round pizza's size so that they line up with it. The
  // state is put between stem and level: "cheese" and "_baked_" make the prefix "cheese_baked_".
  for (const char* stem : {"cheese", "ketchup", "olives", "sausage"})
    for (const char* state : {"_", "_baked_", "_burnt_"}) set(levels(std::string(stem) + state), kRoundPizzaPicture);
  // The rectangular pizza's toppings. Cheese and ketchup go on both shapes and so have a second
  // set of pictures under their own stems.
  for (const char* stem : {"cheese_rect", "ketchup_rect", "mushroom", "capsicum"})
    for (const char* state : {"_", "_baked_", "_burnt_"}) set(levels(std::string(stem) + state), kRectPizzaPicture);
  for (const char* state : {"donut_", "donut_raw_", "donut_cooked_", "donut_burnt_"}) set(levels(state), kDonutPicture);
}

// Makes the pizza base that stands on the counter. The empty child object becomes pos_obj, and the
// two flags make the source react to a tap and not to a drag.
template <class PizzaT>
PizzaT& build_base_source(Kitchen& k, const char* name, Vec3 at, const std::string& stem) {
  GameObject& object = picture(k, name, nullptr, at, kBaseSourceSize, stem + "_0", true);
  GameObject& anchor = k.space.scene.CreateObject(std::string(name) + "_toppings", &object);
  auto& pizza = object.AddComponent<PizzaT>();
  pizza.restaurant_manager = k.parts.restaurant_manager;
  pizza.plate_manager = k.managers.plates;
  pizza.pos_obj = &anchor;
  // Copied now, so the top layer must exist before a source is built.
  pizza.top_layer_obj = k.top_layer;
  pizza.tapp_able = true;
  pizza.drag_able = false;
  // The stem must be one that register_native_sizes covers, or the baked and burnt pictures would
  // lack the pizza's size.
  pizza.plate_sp = stem + "_0";
  pizza.cook_sp_pizza = stem + "_baked";
  pizza.burn_sp_pizza = stem + "_burnt";
  return pizza;
}

// Makes one waiting place from four objects: the board, the place itself, an anchor under it for
// the pizza and a lock. They are created in that order, which puts the lock on top.
template <class PlaceT>
PlaceT& build_place(Kitchen& k, const Spot& spot, const char* board) {
  // The counter board is drawn apart from the place, which hides its own picture when open.
  picture(k, std::string(spot.name) + "_board", nullptr, spot.position, kPlaceSize, board, false);
  GameObject& object = picture(k, spot.name, nullptr, spot.position, kPlaceSize, board, true);
  GameObject& anchor = k.space.scene.CreateObject(std::string(spot.name) + "_pos", &object);
  // The lock is not a child of the place but stands beside it at the same position, with a picture
  // of its own.
  GameObject& lock = picture(k, std::string(spot.name) + "_lock", nullptr, spot.position, kLock.size, "lock", false);
  lock.SetActive(false);
  auto& place = object.AddComponent<PlaceT>();
  place.pos = &anchor;
  place.place_number = spot.rank;
  place.lock_obj = &lock;
  // The list follows the order of building. Round places are built first, so they take entries 0
  // and 1 and the rectangular ones 2 and 3.
  k.place_holder_manager->placeHolders.emplace_back(&place);
  return place;
}

// An oven needs nothing beyond the shared stove prefab; the look and the row of the table carry
// the differences.
T2StovePizza& build_oven(Kitchen& k, const StoveSpot& spot) {
  return prefabs::stove<T2StovePizza>(k.space, *k.managers.stoves, kOvenLook, spot);
}

// A topping: its container, and over it the hidden draggable source.
template <class ToppingT>
ToppingT& build_topping(Kitchen& k, const ToppingSpot& spot) {
  // One stem gives the names of the objects and of the pictures: "olives" makes "olives_box",
  // "olives_source" and the picture prefixes below.
  const std::string s = spot.stem;
  GameObject& box = picture(k, s + "_box", nullptr, spot.position, kToppingSize, s + "_box_0", false);
  GameObject& object = picture(k, s + "_source", nullptr, spot.position, kToppingHeldSize, s + "_0", true);
  // The box shows the topping on the counter, while the source above it only takes the touch.
  hide_picture(object);
  auto& topping = object.AddComponent<ToppingT>();
  topping.item_manager = k.managers.items;
  topping.drag_able = true;
  topping.top_layer_obj = k.top_layer;
  topping.sp_list = levels(s + "_");
  topping.back_sp_list = levels(s + "_box_");
  topping.back_sp = &box;
  topping.lock_sp = "lock";
  topping.raw_sp = levels(s + "_");  // on a pizza: the catalogue's own picture of the topping
  // The prefixes must agree with those in register_native_sizes, which gives these pictures the
  // pizza's size.
  topping.cook_sp = levels(s + "_baked_");
  topping.burn_sp = levels(s + "_burnt_");
  return topping;
}

// Cheese and ketchup lie on both pizza shapes, so they need a second set of pictures. There are
// two overloads because the two classes name these fields differently.
void add_rect_pictures(T2Cheese& cheese) {
  cheese.raw_sp_rect = levels("cheese_rect_");
  cheese.cook_sp_rect = levels("cheese_rect_baked_");
  cheese.burn_sp_rect = levels("cheese_rect_burnt_");
}

void add_rect_pictures(T2Ketchup& ketchup) {
  ketchup.raw_sp_list_rect = levels("ketchup_rect_");
  ketchup.cook_sp_list_rect = levels("ketchup_rect_baked_");
  ketchup.burn_sp_list_rect = levels("ketchup_rect_burnt_");
}

// The box is created before the source and so lies under it.
T2Donut& build_donut_source(Kitchen& k) {
  GameObject& box = picture(k, "donut_box", nullptr, kDonutSource, kDonutSourceSize, "donut_box_0", false);
  auto& donut = prefabs::source<T2Donut>(k.space, *k.managers.items, "donut_source", kDonutSource, kDonutSourceSize,
                                         "donut_raw_0", 0);
  hide_picture(donut.gameObject());  // the box shows the source; copies show their own picture
  donut.back_img = &box;
  donut.back_sp_list = levels("donut_box_");
  // The prefixes go in the order raw, cooked, burnt, on the plate; the last is the plain "donut_".
  prefabs::dress_food(donut, {"donut_raw_", "donut_cooked_", "donut_burnt_", "donut_"});
  return donut;
}

// The filled picture is the same as the first bare one, so a donut on the plate has to be drawn by
// the donut's own picture.
T2PlateDonut& build_donut_plate(Kitchen& k, const Spot& spot) {
  const prefabs::PlateLook look{kDonutPlateSize, 0, {0, 0, 0}, kLock};
  auto& plate = prefabs::plate<T2PlateDonut>(k.space, *k.managers.plates, k.parts.restaurant_manager.get(), look, spot,
                                             "donut_plate_0");
  plate.donut_plate_sp = levels("donut_plate_");
  plate.plate_with_esperices = "donut_plate_0";
  return plate;
}

// One maker serves three bowls. The maker takes presses from the start, while the bowls begin both
// unseen and untouchable.
T2SoopMaker& build_soup_maker(Kitchen& k) {
  GameObject& object = picture(k, "soup_maker", nullptr, kSoupMaker, kSoupMakerSize, "soup_maker_0", true);
  GameObject& timer = picture(k, "soup_maker_timer", &object, kSoupTimerOffset, kTimerSize, "stove_timer", false);
  auto& fill = *timer.GetComponent<engine::Image>();
  // The timer is a ring that fills around its centre. It starts empty and inactive.
  fill.fillMethod = engine::FillMethod::Radial360;
  fill.fillAmount = 0;
  timer.SetActive(false);
  auto& maker = object.AddComponent<T2SoopMaker>();
  maker.soop_sp_list = levels("soup_");
  maker.back_sp_list = levels("soup_maker_");
  maker.timer_obj = &timer;
  for (std::size_t i = 0; i < kBowls.size(); ++i) {
    GameObject& bowl =
        picture(k, "soup_bowl_" + std::to_string(i), nullptr, kBowls[i], kBowlSize, "soup_0", true);
    hide_picture(bowl);
    // Hiding the picture leaves the touch area working, so that is switched off separately;
    // otherwise an empty bowl could be pressed.
    bowl.GetComponent<engine::BoxArea>()->enabled = false;
    auto& soup = bowl.AddComponent<T2Soop>();
    soup.restaurant_manager = k.parts.restaurant_manager;
    soup.ID = kSoupOrderId;
    soup.top_layer_obj = k.top_layer;
    // Bowl and maker point at each other, and the slot index is the bowl's place in kBowls.
    soup.maker = &maker;
    maker.ready_to_serve_soop[i] = &soup;
  }
  // The listener copies a pointer to a component of the same object as the button, so the two
  // share a lifetime.
  T2SoopMaker* target = &maker;
  object.AddComponent<engine::Button>().AddListener([target] { target->Make_Soop(); });
  return maker;
}

// Nests three objects: the barrel, the glass under it and the drink inside the glass. Only the
// glass has a touch area, so that is where a press lands.
T2DrinkMaker& build_barrel(Kitchen& k, const Spot& spot) {
  GameObject& object = picture(k, spot.name, nullptr, spot.position, kBarrelSize, "drink_barrel_0", false);
  GameObject& glass = picture(k, std::string(spot.name) + "_glass", &object, kGlassOffset, kGlassSize,
                              "drink_glass_0", true);
  // Has the size of the glass and no offset, so the drink covers the glass exactly.
  GameObject& drink = picture(k, std::string(spot.name) + "_drink", &glass, {0, 0, 0}, kGlassSize, "drink_0", false);
  auto& level = *drink.GetComponent<engine::Image>();
  // The drink rises as fillAmount grows; at 0 the glass looks empty.
  level.fillMethod = engine::FillMethod::Vertical;
  level.fillAmount = 0;
  auto& cup = glass.AddComponent<T2Drink>();
  cup.restaurant_manager = k.parts.restaurant_manager;
  cup.ID = kDrinkOrderId;
  cup.fill_layer = &drink;
  cup.top_layer_obj = k.top_layer;
  auto& barrel = object.AddComponent<T2DrinkMaker>();
  barrel.ready_to_serve_drink = &cup;
  barrel.drink_par = &prefabs::effect(k.space, object, "sparkle");
  barrel.barrel_number = spot.rank;
  barrel.barrel_sp = levels("drink_barrel_");
  barrel.drink_sp_list = levels("drink_");
  barrel.empty_glass = levels("drink_glass_");
  // Closes the link between cup and barrel, which is possible only now that the barrel component
  // exists.
  cup.maker = &barrel;
  return barrel;
}

// The ice cream has no maker and no timer: the visible box stays on the counter and the hidden
// item over it can be dragged at once.
T2IceCream& build_ice_cream(Kitchen& k) {
  GameObject& box = picture(k, "sweet_box", nullptr, kIceCream, kIceCreamSize, "sweet_box_0", false);
  GameObject& object = picture(k, "ice_cream", nullptr, kIceCream, kIceCreamSize, "sweet_0", true);
  hide_picture(object);  // drawn only while held
  auto& sweet = object.AddComponent<T2IceCream>();
  sweet.restaurant_manager = k.parts.restaurant_manager;
  sweet.ID = kIceCreamOrderId;
  sweet.drag_able = true;
  sweet.Back_Img = &box;
  sweet.back_sp_list = levels("sweet_box_");
  sweet.sp_list = levels("sweet_");
  return sweet;
}

// The pizza kitchen's own manager: the places where baked pizzas wait.
void add_place_holder_manager(Kitchen& k) {
  // Has to run after the managers are made, because it copies the plate manager, and before the
  // first build_place, which adds to its list.
  k.place_holder_manager = &k.space.scene.CreateObject("place_holder_manager", &k.space.root).AddComponent<PlaceHolderManager>();
  k.place_holder_manager->plate_manager = k.managers.plates;
  // The restaurant manager is optional; without one the kitchen still gets its place manager.
  if (RestaurantManager* rm = k.parts.restaurant_manager.get()) rm->place_holder_manager = k.place_holder_manager;
}

// The kitchen canvas and, as its last child, the layer that held items are drawn on.
GameObject& make_canvas(Scene& scene, GameObject& root) {
  // The scale turns canvas units into world units: 1920 * 10 / 1080 is about 17.78, the width of
  // the room, so canvas and background line up.
  GameObject& canvas = scene.CreateObject("kitchen_canvas", &root);
  canvas.transform().setLocalScale({kCanvasScale, kCanvasScale, 1});
  canvas.AddComponent<engine::Canvas>().screenSpace = false;
  return canvas;
}

// The round pizza being made, for the lesson's hand: one out of the ovens (on a place or
// held), else one baking; nothing while there is none.
T2PlateRoundPizza* round_pizza(Scene& scene, bool in_oven) {
  // Returns the first match. The source on the counter is of the same class and must be skipped,
  // or the hand would point at it; a set stovetype marks a pizza that is in an oven.
  for (T2PlateRoundPizza* pizza : scene.FindObjectsOfType<T2PlateRoundPizza>())
    if (!pizza->is_base_source() && static_cast<bool>(pizza->stovetype) == in_oven) return pizza;
  return nullptr;
}

// Makes a target that is worked out anew whenever it is asked for. It prefers a round pizza
// outside the ovens, then the first unlocked place in building order, and gives null if there is
// neither.
AnchorTarget pizza_out_of_oven_or_place(Scene& scene, const std::vector<T2PlaceHolder*>& places) {
  // Raw pointers become Refs, so a place that has since been destroyed is passed over rather than
  // read.
  std::vector<engine::Ref<T2PlaceHolder>> refs(places.begin(), places.end());
  return [&scene, refs]() -> GameObject* {
    if (T2PlateRoundPizza* pizza = round_pizza(scene, false)) return &pizza->gameObject();
    for (const auto& place : refs)
      if (place && !place->is_locked) return &place->gameObject();
    return nullptr;
  };
}

// The counterpart for baking: a round pizza in an oven, else the first oven that is unlocked and
// has nothing on it. With none free the answer is null.
AnchorTarget pizza_in_oven_or_oven(Scene& scene, const std::vector<T2StovePizza*>& ovens) {
  std::vector<engine::Ref<T2StovePizza>> refs(ovens.begin(), ovens.end());
  return [&scene, refs]() -> GameObject* {
    if (T2PlateRoundPizza* pizza = round_pizza(scene, true)) return &pizza->gameObject();
    for (const auto& oven : refs)
      if (oven && !oven->is_locked && !oven->ItemOnStove) return &oven->gameObject();
    return nullptr;
  };
}

// --- the builder --------------------------------------------------------------------------

void build_room(Scene& scene) {
  scene.CreateObject("temp").AddComponent<temp>();  // the parlour is the second table
  prefabs::room(scene, kRoom);
}

// Customers of this world use the plain Customer component.
Customer& add_customer(GameObject& figure) { return figure.AddComponent<Customer>(); }

}  // namespace

void build_world2_kitchen(Scene& scene, LevelSceneParts& parts) {
  // Uses the root that the level supplies, or creates one when there is none.
  GameObject* root = parts.kitchen_root ? parts.kitchen_root.get() : &scene.CreateObject("kitchen");
  register_native_sizes();
  // The canvas, not the root, becomes the parent of the stations, which is what lets the tables
  // above be written in canvas units.
  GameObject& canvas = make_canvas(scene, *root);
  Kitchen k{{scene, canvas, prefabs::Pictures::InterfacePictures}, parts};
  // Created ahead of the stations, so it lies behind them.
  picture(k, "counter", nullptr, kCounterAt, kCounterSize, "pizza_counter", false);
  // Created early because the sources, toppings, bowls and glasses store a pointer to it while
  // they are built.
  k.top_layer = &scene.CreateObject("top_layer_obj", &canvas);  // moved above all at the end
  k.managers = prefabs::managers(scene, canvas, parts.restaurant_manager.get());
  add_place_holder_manager(k);

  // Places first, so their counter boards lie under everything else.
  std::vector<T2PlaceHolder*> round_places, rect_places;
  for (const Spot& spot : kRoundPlaces) round_places.push_back(&build_place<T2RoundPizzaPlace>(k, spot, "round_place"));
  for (const Spot& spot : kRectPlaces) rect_places.push_back(&build_place<T2RectPizzaPlace>(k, spot, "rect_place"));
  // Kept for the tutorial, which looks through the ovens for a free one. The fryers and donut
  // plates below are not needed again, so their results are dropped.
  std::vector<T2StovePizza*> ovens;
  for (const StoveSpot& spot : kOvens) ovens.push_back(&build_oven(k, spot));
  for (const StoveSpot& spot : kFryers) prefabs::stove<T2StoveDonut>(k.space, *k.managers.stoves, kFryerLook, spot);
  for (const Spot& spot : kDonutPlates) build_donut_plate(k, spot);
  std::vector<T2DrinkMaker*> barrels;
  for (const Spot& spot : kBarrels) barrels.push_back(&build_barrel(k, spot));
  build_soup_maker(k);
  build_ice_cream(k);
  Bin& bin = prefabs::bin(k.space, parts.restaurant_manager.get(), kBinLook);

  // Sources and toppings above the stations; the held layer above all.
  auto& round_source = build_base_source<T2PlateRoundPizza>(k, "round_pizza_source", kRoundSource, "round_pizza");
  // Not kept, because the lesson follows only the round pizza.
  build_base_source<T2PlateRectPizza>(k, "rect_pizza_source", kRectSource, "rect_pizza");
  // Kept for two uses: the pictures for the rectangular pizza, added next, and the tutorial's
  // second target.
  auto& cheese = build_topping<T2Cheese>(k, kCheese);
  add_rect_pictures(cheese);
  add_rect_pictures(build_topping<T2Ketchup>(k, kKetchup));
  build_topping<T2Olives>(k, kOlives);
  build_topping<T2Sausage>(k, kSausage);
  build_topping<T2Mushroom>(k, kMushroom);
  build_topping<T2Capsicum>(k, kCapsicum);
  build_donut_source(k);
  // Being last makes the layer draw over the stations created since, so a held item is never
  // hidden behind one. An object added to the canvas after this would lie above it.
  k.top_layer->transform().SetAsLastSibling();
  // Wiring follows the stations, so the managers' lists are filled by the time the rules and the
  // restaurant manager are joined to them.
  prefabs::wire_kitchen(parts.restaurant_manager.get(), k.managers, bin, world2_rules());

  // The pizza lesson points at the pizza wherever it is, the oven that takes it and the
  // customer who ordered it.
  add_tutorial_anchors(scene, parts, {
      follow(round_source.gameObject()), follow(cheese.gameObject()), pizza_out_of_oven_or_place(scene, round_places),
      pizza_in_oven_or_oven(scene, ovens), customer_wanting(parts, "T2_A1"),
      follow(barrels[0]->ready_to_serve_drink->gameObject()), customer_wanting(parts, "T2_C1"),
  });
}

// The table is created on the first call and shared by later ones. Its entries are the room, the
// customer and the kitchen builders, in that order.
const KitchenBuilder& world2_kitchen() {
  static const KitchenBuilder builder{&build_room, &add_customer, &build_world2_kitchen};
  return builder;
}

}  // namespace game
