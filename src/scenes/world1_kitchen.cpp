// The world-1 kitchen of the "GamePlay" scene: kebab and BBQ lines with their stoves, plates
// and sides, keep-warm burners, coffee machines, bread ovens and the bin. The layout lives in
// the tables below; small builders make one station each.
#include <array>
#include <string>
#include <vector>

#include "kitchen/bin.h"
#include "kitchen/bread.h"
#include "kitchen/bread_btn.h"
#include "kitchen/bread_maker.h"
#include "kitchen/burner.h"
#include "kitchen/burner_manager.h"
#include "kitchen/coffee.h"
#include "kitchen/coffee_maker.h"
#include "kitchen/item_manager.h"
#include "kitchen/kebab1.h"
#include "kitchen/kebab2.h"
#include "kitchen/plate_bbq.h"
#include "kitchen/plate_kabab.h"
#include "kitchen/plate_manager.h"
#include "kitchen/salad1.h"
#include "kitchen/salad2.h"
#include "kitchen/sause1.h"
#include "kitchen/sause2.h"
#include "kitchen/stove1.h"
#include "kitchen/stove2.h"
#include "kitchen/stove_manager.h"
#include "level/restaurant_manager.h"
#include "level/tutorial.h"
#include "platform/animator.h"
#include "platform/box_area.h"
#include "platform/button.h"
#include "platform/image.h"
#include "platform/particle_effect.h"
#include "platform/scene.h"
#include "platform/sprite_renderer.h"
#include "platform/text.h"
#include "scenes/level_scene_parts.h"

namespace game {

namespace {

using engine::GameObject;
using engine::Scene;
using engine::Vec2;
using engine::Vec3;

// --- layout -------------------------------------------------------------------------------

// Draw orders: counter 1-5, stations 10-19, items 20-30.
constexpr int kStationOrder = 10;
constexpr int kPlateOrder = 12;
constexpr int kTimerOrder = 15;
constexpr int kLockOrder = 19;
constexpr int kItemOrder = 21;

// Countdowns of the world-1 stoves, in seconds. A cooked skewer waits 9 s before it burns.
constexpr float kKebabCookSeconds = 8;
constexpr float kKebabBurnSeconds = 9;
constexpr float kBbqCookSeconds = 8;
constexpr float kBbqBurnSeconds = 9;

constexpr Vec2 kStoveSize{1.1f, 0.8f};
constexpr Vec2 kPlateSize{1.1f, 0.7f};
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
constexpr Vec2 kLockSize{0.4f, 0.45f};
constexpr Vec2 kTimerSize{0.5f, 0.5f};
constexpr Vec3 kStovePos{0, 0.05f, 0};      // where a placed skewer lies on its stove
constexpr Vec3 kTimerOffset{0, 0.65f, 0};   // timer above its stove
constexpr Vec3 kPlateAnchor{0, 0.05f, 0};   // pos_obj on a plate
constexpr Vec3 kGlassOffset{0, -1.15f, 0};  // glass under its machine
constexpr Vec3 kBinTextOffset{0, 1.0f, 0};

struct StoveRow {
  const char* name;
  Vec3 position;
  int stove_number;
  float cooking_time;
  float burning_time;
};

constexpr std::array<StoveRow, 3> kKebabStoves{{
    {"kebab_stove_0", {-6.9f, -1.2f, 0}, 0, kKebabCookSeconds, kKebabBurnSeconds},
    {"kebab_stove_1", {-5.7f, -1.2f, 0}, 1, kKebabCookSeconds, kKebabBurnSeconds},
    {"kebab_stove_2", {-4.5f, -1.2f, 0}, 2, kKebabCookSeconds, kKebabBurnSeconds},
}};

constexpr std::array<StoveRow, 3> kBbqStoves{{
    {"bbq_stove_0", {-2.4f, -1.2f, 0}, 0, kBbqCookSeconds, kBbqBurnSeconds},
    {"bbq_stove_1", {-1.2f, -1.2f, 0}, 1, kBbqCookSeconds, kBbqBurnSeconds},
    {"bbq_stove_2", {0.0f, -1.2f, 0}, 2, kBbqCookSeconds, kBbqBurnSeconds},
}};

struct SpotRow {
  const char* name;
  Vec3 position;
  int rank;
};

constexpr std::array<SpotRow, 3> kKebabPlates{{
    {"kebab_plate_0", {-6.9f, -2.7f, 0}, 0},
    {"kebab_plate_1", {-5.7f, -2.7f, 0}, 1},
    {"kebab_plate_2", {-4.5f, -2.7f, 0}, 2},
}};

constexpr std::array<SpotRow, 3> kBbqPlates{{
    {"bbq_plate_0", {-2.4f, -2.7f, 0}, 0},
    {"bbq_plate_1", {-1.2f, -2.7f, 0}, 1},
    {"bbq_plate_2", {0.0f, -2.7f, 0}, 2},
}};

constexpr std::array<SpotRow, 2> kBurners{{
    {"burner_1", {1.3f, -1.2f, 0}, 1},
    {"burner_2", {2.4f, -1.2f, 0}, 2},
}};

constexpr std::array<SpotRow, 3> kCoffeeMachines{{
    {"coffee_machine_0", {3.7f, -1.3f, 0}, 0},
    {"coffee_machine_1", {4.8f, -1.3f, 0}, 1},
    {"coffee_machine_2", {5.9f, -1.3f, 0}, 2},
}};

constexpr std::array<SpotRow, 3> kOvens{{
    {"oven_0", {3.7f, -3.9f, 0}, 0},
    {"oven_1", {4.8f, -3.9f, 0}, 1},
    {"oven_2", {5.9f, -3.9f, 0}, 2},
}};
constexpr Vec3 kLoafOffset{0, 0.9f, 0};  // loaf above its oven

constexpr Vec3 kKebabSource{-7.95f, -1.2f, 0};  // clear of the left wall
constexpr Vec3 kBbqSource{-3.5f, -1.2f, 0};
constexpr Vec3 kSalad1Bowl{-7.6f, -4.2f, 0};
constexpr Vec3 kSause1Bowl{-5.9f, -4.2f, 0};
constexpr Vec3 kSalad2Bowl{-2.9f, -4.2f, 0};
constexpr Vec3 kSause2Bowl{-1.2f, -4.2f, 0};
constexpr Vec3 kOvenButton{7.2f, -3.9f, 0};
constexpr Vec3 kBin{7.6f, -1.4f, 0};

// Pictures per upgrade level.
using Pictures = std::vector<std::string>;

Pictures levels(const std::string& stem) { return {stem + "0", stem + "1", stem + "2"}; }

struct SkewerPictures {
  const char* stem;  // "kebab1" or "kebab2"
};

constexpr SkewerPictures kKebabPictures{"kebab1"};
constexpr SkewerPictures kBbqPictures{"kebab2"};

struct PlatePictures {
  const char* empty;
  const char* with_main;
};

constexpr PlatePictures kKebabPlatePictures{"plate", "plate_with_kebab"};
constexpr PlatePictures kBbqPlatePictures{"plate2", "plate2_with_bbq"};

// Servable ids of the ready-made items (order ids of the catalogue).
constexpr const char* kCoffeeOrderId = "T1_C1";
constexpr const char* kBreadOrderId = "T1_D1";

// --- prefab builders ----------------------------------------------------------------------

struct Kitchen {
  Scene& scene;
  LevelSceneParts& parts;
  GameObject* root;
  ItemManager* item_manager = nullptr;
  StoveManager* stove_manager = nullptr;
  PlateManager* plate_manager = nullptr;
  BurnerManager* burner_manager = nullptr;
};

GameObject& sprite_object(Kitchen& k, const std::string& name, GameObject* parent, Vec3 local, Vec2 size,
                          const std::string& picture, int order, bool with_area) {
  GameObject& object = k.scene.CreateObject(name, parent ? parent : k.root);
  object.transform().setLocalPosition(local);
  auto& sprite = object.AddComponent<engine::SpriteRenderer>();
  sprite.sprite = picture;
  sprite.size = size;
  sprite.sortingOrder = order;
  if (with_area) object.AddComponent<engine::BoxArea>().size = size;
  return object;
}

GameObject& lock_over(Kitchen& k, GameObject& station) {
  GameObject& lock = sprite_object(k, station.name + "_lock", &station, {0, 0, 0}, kLockSize, "lock", kLockOrder, false);
  lock.SetActive(false);
  return lock;
}

engine::ParticleEffect& effect(Kitchen& k, GameObject& parent, const std::string& look) {
  GameObject& object = k.scene.CreateObject(parent.name + "_" + look, &parent);
  auto& particles = object.AddComponent<engine::ParticleEffect>();
  particles.effect = look;
  particles.loop = true;
  return particles;
}

template <class StoveT>
StoveT& build_stove(Kitchen& k, const StoveRow& row) {
  GameObject& object = sprite_object(k, row.name, nullptr, row.position, kStoveSize, "stove", kStationOrder, true);
  auto& stove = object.AddComponent<StoveT>();
  stove.stove_manager = k.stove_manager;
  stove.stove_number = row.stove_number;
  stove.cooking_time = row.cooking_time;
  stove.burning_time = row.burning_time;
  stove.stov_pos = kStovePos;
  GameObject& timer = sprite_object(k, row.name + std::string("_timer"), &object, kTimerOffset, kTimerSize,
                                    "stove_timer_back", kTimerOrder, false);
  // The countdown fill, drawn in the world at the timer's own size over its dim back.
  auto& fill = timer.AddComponent<engine::Image>();
  fill.sprite = "stove_timer";
  fill.size = kTimerSize;
  fill.fillMethod = engine::FillMethod::Radial360;
  fill.fillAmount = 0;
  for (int i = 0; i < 3; ++i) {
    const std::string n = std::to_string(i + 1);
    GameObject& piece = sprite_object(k, timer.name + "_" + n, &timer, {0, 0, 0}, kTimerSize, "timer_cook_" + n,
                                      kTimerOrder + 1, false);
    stove.timer_pieces[static_cast<std::size_t>(i)] = &piece;
    stove.cook_timer[static_cast<std::size_t>(i)] = "timer_cook_" + n;
    stove.burn_timer[static_cast<std::size_t>(i)] = "timer_burn_" + n;
  }
  timer.SetActive(false);
  stove.timer_obj = &timer;
  stove.smoke_par = &effect(k, object, "smoke");
  stove.burn_par = &effect(k, object, "fire");
  stove.lock_sprite = &lock_over(k, object);
  k.stove_manager->stoves.emplace_back(&stove);
  return stove;
}

template <class PlateT>
PlateT& build_plate(Kitchen& k, const SpotRow& row, const PlatePictures& pictures) {
  GameObject& object =
      sprite_object(k, row.name, nullptr, row.position, kPlateSize, pictures.empty, kPlateOrder, true);
  GameObject& anchor = k.scene.CreateObject(row.name + std::string("_items"), &object);
  anchor.transform().setLocalPosition(kPlateAnchor);
  auto& plate = object.AddComponent<PlateT>();
  plate.restaurant_manager = k.parts.restaurant_manager;
  plate.plate_manager = k.plate_manager;
  plate.pos_obj = &anchor;
  plate.plate_number = row.rank;
  plate.plate_sp = pictures.empty;
  plate.plate_with_esperices = pictures.with_main;
  plate.lock_sprite = &lock_over(k, object);
  k.plate_manager->plates.emplace_back(&plate);
  return plate;
}

Burner& build_burner(Kitchen& k, const SpotRow& row) {
  GameObject& object = sprite_object(k, row.name, nullptr, row.position, kBurnerSize, "burner", kStationOrder, true);
  auto& burner = object.AddComponent<Burner>();
  burner.steamer_number = row.rank;
  burner.lock_sprite = &lock_over(k, object);
  k.burner_manager->burners_list.emplace_back(&burner);
  return burner;
}

template <class KebabT>
KebabT& build_skewer_source(Kitchen& k, const char* name, Vec3 position, const SkewerPictures& pictures) {
  const std::string stem = pictures.stem;
  GameObject& object = sprite_object(k, name, nullptr, position, kSkewerSize, stem + "_raw_0", kItemOrder, true);
  auto& kebab = object.AddComponent<KebabT>();
  kebab.item_manager = k.item_manager;
  kebab.tapp_able = true;
  kebab.drag_able = false;
  kebab.raw_sp_list = levels(stem + "_raw_");
  kebab.cook_sp_list = levels(stem + "_cooked_");
  kebab.burn_sp_list = levels(stem + "_burnt_");
  kebab.in_plate_sp_list = levels(stem + "_plate_");
  kebab.rawSprite = kebab.raw_sp_list[0];
  kebab.cookedSprite = kebab.cook_sp_list[0];
  kebab.burnSprite = kebab.burn_sp_list[0];
  kebab.in_plate_sp = kebab.in_plate_sp_list[0];
  return kebab;
}

// A side: the bowl picture, and over it the invisible draggable source.
template <class SideT>
SideT& build_side(Kitchen& k, const char* stem, Vec3 position) {
  const std::string s = stem;
  GameObject& bowl = sprite_object(k, s + "_bowl", nullptr, position, kBowlSize, s + "_bowl_0", kStationOrder, false);
  GameObject& object = sprite_object(k, s, nullptr, position, kSideSize, s + "_0", kItemOrder, true);
  object.GetComponent<engine::SpriteRenderer>()->enabled = false;  // drawn only while held
  auto& side = object.AddComponent<SideT>();
  side.item_manager = k.item_manager;
  side.drag_able = true;
  side.sp_list = levels(s + "_");
  side.back_sp_list = levels(s + "_bowl_");
  side.back_sp = &bowl;
  side.lock_sp = "lock";
  return side;
}

CoffeeMaker& build_coffee_machine(Kitchen& k, const SpotRow& row) {
  GameObject& object =
      sprite_object(k, row.name, nullptr, row.position, kMachineSize, "coffee_machine_0", kStationOrder, false);
  GameObject& glass = sprite_object(k, row.name + std::string("_glass"), &object, kGlassOffset, kGlassSize,
                                    "coffee_empty_0", kItemOrder, true);
  auto& coffee = glass.AddComponent<Coffee>();
  coffee.restaurant_manager = k.parts.restaurant_manager;
  coffee.ID = kCoffeeOrderId;
  auto& machine = object.AddComponent<CoffeeMaker>();
  machine.ready_to_serve_coffee = &coffee;
  machine.drink_par = &effect(k, object, "sparkle");
  machine.coffe_machine_number = row.rank;
  machine.coffee_sp_list = levels("coffee_full_");
  machine.empty_glass = levels("coffee_empty_");
  machine.machine_sp = levels("coffee_machine_");
  coffee.maker = &machine;
  return machine;
}

BreadMaker& build_oven(Kitchen& k, const SpotRow& row) {
  GameObject& object = sprite_object(k, row.name, nullptr, row.position, kOvenSize, "oven", kStationOrder, false);
  GameObject& light = sprite_object(k, row.name + std::string("_light"), &object, {0, 0, 0}, kOvenSize, "oven_light",
                                    kStationOrder + 1, false);
  GameObject& inside = sprite_object(k, row.name + std::string("_bread"), &object, {0, 0, 0}, kLoafSize, "bread_0",
                                     kStationOrder + 2, false);
  light.SetActive(false);
  inside.SetActive(false);
  GameObject& loaf = sprite_object(k, row.name + std::string("_loaf"), nullptr, row.position + kLoafOffset, kLoafSize,
                                   "bread_0", kItemOrder, true);
  loaf.GetComponent<engine::SpriteRenderer>()->enabled = false;  // shown once baked
  auto& bread = loaf.AddComponent<Bread>();
  bread.restaurant_manager = k.parts.restaurant_manager;
  bread.ID = kBreadOrderId;
  auto& oven = object.AddComponent<BreadMaker>();
  oven.ready_to_serve_pie = &bread;
  oven.oven_light = &light;
  oven.oven_pie = &inside;
  oven.oven_numnber = row.rank;
  oven.pie_sp_list = levels("bread_");
  oven.lock_sprite = &lock_over(k, object);
  oven.lock_sprite->SetActive(true);
  bread.maker = &oven;
  return oven;
}

BreadBtn& build_oven_button(Kitchen& k, const std::array<BreadMaker*, 3>& ovens) {
  GameObject& object =
      sprite_object(k, "oven_button", nullptr, kOvenButton, kOvenButtonSize, "oven_button", kStationOrder, true);
  GameObject& open = sprite_object(k, "oven_door_open", &object, {0, 0, 0}, kOvenButtonSize, "oven_door_open",
                                   kStationOrder + 1, false);
  GameObject& close = sprite_object(k, "oven_door_close", &object, {0, 0, 0}, kOvenButtonSize, "oven_door_close",
                                    kStationOrder + 1, false);
  close.SetActive(false);
  auto& button = object.AddComponent<BreadBtn>();
  button.maker_1 = ovens[0];
  button.maker_2 = ovens[1];
  button.maker_3 = ovens[2];
  button.door_open = &open;
  button.door_close = &close;
  BreadBtn* target = &button;
  object.AddComponent<engine::Button>().AddListener([target] { target->press(); });
  return button;
}

// The floating "-$" text rises and fades each time it is restarted.
engine::AnimationClip loss_clip() {
  engine::AnimationClip clip;
  clip.name = "loss";
  clip.length = 1.0f;
  clip.tracks.push_back({engine::AnimatedProperty::LocalPosition, {{0, kBinTextOffset}, {1, kBinTextOffset + Vec3{0, 0.8f, 0}}}});
  clip.tracks.push_back({engine::AnimatedProperty::Opacity, {{0, {1, 0, 0}}, {1, {0, 0, 0}}}});
  return clip;
}

Bin& build_bin(Kitchen& k) {
  GameObject& object = sprite_object(k, "bin", nullptr, kBin, kBinSize, "bin_close", kStationOrder, true);
  GameObject& label = k.scene.CreateObject("bin_txt", &object);
  label.transform().setLocalPosition(kBinTextOffset);
  auto& text = label.AddComponent<engine::Text>();
  text.color = {0.9f, 0.1f, 0.1f, 0};
  label.AddComponent<engine::Animator>().clips.push_back(loss_clip());
  auto& bin = object.AddComponent<Bin>();
  bin.restaurant_manager = k.parts.restaurant_manager;
  bin.bin_txt = &text;
  bin.bin_open_sp = "bin_open";
  bin.bin_close_sp = "bin_close";
  return bin;
}

template <class T>
T& manager(Kitchen& k, const char* name) {
  return k.scene.CreateObject(name, k.root).AddComponent<T>();
}

void make_managers(Kitchen& k) {
  k.item_manager = &manager<ItemManager>(k, "item_manager");
  k.stove_manager = &manager<StoveManager>(k, "stove_manager");
  k.plate_manager = &manager<PlateManager>(k, "plate_manager");
  k.burner_manager = &manager<BurnerManager>(k, "burner_manager");
  k.item_manager->restaurant_manager = k.parts.restaurant_manager;
  k.stove_manager->restaurant_manager = k.parts.restaurant_manager;
  k.plate_manager->restaurant_manager = k.parts.restaurant_manager;
  k.burner_manager->restaurant_manager = k.parts.restaurant_manager;
}

void wire_restaurant_manager(Kitchen& k, Bin& bin) {
  RestaurantManager* rm = k.parts.restaurant_manager.get();
  if (!rm) return;
  rm->item_manager = k.item_manager;
  rm->stove_manager = k.stove_manager;
  rm->plate_manager = k.plate_manager;
  rm->burner_manager = k.burner_manager;
  rm->bin = &bin;
}

Vec3 world_of(const GameObject& object) { return object.transform().position(); }

// Lesson anchors 0-13, in the order the lesson table refers to them.
void add_tutorial_anchors(Kitchen& k, const std::vector<Vec3>& positions) {
  for (std::size_t i = 0; i < positions.size(); ++i) {
    GameObject& anchor = k.scene.CreateObject("tutorial_anchor_" + std::to_string(i), k.root);
    anchor.transform().setPosition(positions[i]);
    if (k.parts.tutorial) k.parts.tutorial->tutorialItems.emplace_back(&anchor);
  }
}

}  // namespace

void build_world1_kitchen(Scene& scene, LevelSceneParts& parts) {
  GameObject* root = parts.kitchen_root ? parts.kitchen_root.get() : &scene.CreateObject("kitchen");
  Kitchen k{scene, parts, root};
  make_managers(k);

  auto& kebab_source = build_skewer_source<Kebab1>(k, "kebab_source", kKebabSource, kKebabPictures);
  auto& bbq_source = build_skewer_source<Kebab2>(k, "bbq_source", kBbqSource, kBbqPictures);
  std::vector<Stove*> kebab_stoves, bbq_stoves;
  for (const StoveRow& row : kKebabStoves) kebab_stoves.push_back(&build_stove<Stove1>(k, row));
  for (const StoveRow& row : kBbqStoves) bbq_stoves.push_back(&build_stove<Stove2>(k, row));
  std::vector<Plate*> kebab_plates, bbq_plates;
  for (const SpotRow& row : kKebabPlates) kebab_plates.push_back(&build_plate<PlateKabab>(k, row, kKebabPlatePictures));
  for (const SpotRow& row : kBbqPlates) bbq_plates.push_back(&build_plate<PlateBBQ>(k, row, kBbqPlatePictures));
  for (const SpotRow& row : kBurners) build_burner(k, row);

  auto& salad1 = build_side<Salad1>(k, "salad1", kSalad1Bowl);
  auto& sause1 = build_side<Sause1>(k, "sause1", kSause1Bowl);
  auto& salad2 = build_side<Salad2>(k, "salad2", kSalad2Bowl);
  auto& sause2 = build_side<Sause2>(k, "sause2", kSause2Bowl);

  std::vector<CoffeeMaker*> machines;
  for (const SpotRow& row : kCoffeeMachines) machines.push_back(&build_coffee_machine(k, row));
  std::array<BreadMaker*, 3> ovens{};
  for (std::size_t i = 0; i < kOvens.size(); ++i) ovens[i] = &build_oven(k, kOvens[i]);
  auto& oven_button = build_oven_button(k, ovens);
  Bin& bin = build_bin(k);
  wire_restaurant_manager(k, bin);

  const Vec3 first_seat = parts.seat_positions.empty() ? Vec3{-4.5f, 2.0f, 0} : parts.seat_positions[0];
  add_tutorial_anchors(k, {
      world_of(kebab_source.gameObject()), world_of(kebab_stoves[0]->gameObject()),
      world_of(kebab_plates[0]->gameObject()), first_seat,
      world_of(machines[0]->ready_to_serve_coffee->gameObject()), world_of(bbq_source.gameObject()),
      world_of(bbq_stoves[0]->gameObject()), world_of(bbq_plates[0]->gameObject()),
      world_of(*salad1.back_sp), world_of(*sause1.back_sp), world_of(*salad2.back_sp), world_of(*sause2.back_sp),
      world_of(oven_button.gameObject()), world_of(bin.gameObject()),
  });
}

}  // namespace game
