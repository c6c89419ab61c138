/*
 * Builds the shared pieces of a kitchen as scene objects with components and joins them by plain
 * pointers. The managers come first, because dressing a stove or plate stores its manager and
 * appends the station to that manager's list. The bin must also exist before wire_kitchen, which
 * hands the managers, bin and rules to the level driver. Pictures go through picture_object, where
 * KitchenSpace decides between sprites and interface images. The two finders at the end return
 * functions that look up the stations' state anew at each call.
 */
#include "scenes/kitchen_prefabs.h"

#include <array>

#include "kitchen/bin.h"
#include "kitchen/burner_manager.h"
#include "kitchen/item_manager.h"
#include "kitchen/kitchen_rules.h"
#include "kitchen/stove_manager.h"
#include "kitchen/cooking_item.h"
#include "kitchen/plate.h"
#include "kitchen/plate_manager.h"
#include "kitchen/stove.h"
#include "level/restaurant_manager.h"
#include "platform/animator.h"
#include "platform/box_area.h"
#include "platform/image.h"
#include "platform/sprite_renderer.h"
#include "platform/text.h"
#include "scenes/object_builders.h"

namespace game::prefabs {

// Numbering starts at 0, so the stem "pan_" with count 3 gives pan_0, pan_1, pan_2. A count of
// zero or less gives an empty list, which a caller must not index.
std::vector<std::string> levels(const std::string& stem, int count) {
  std::vector<std::string> list;
  for (int i = 0; i < count; ++i) list.push_back(stem + std::to_string(i));
  return list;
}

namespace {

// The name serves twice in room(): as the object's name and as its picture's.
struct Doorway {
  const char* name;
  engine::Vec3 at;
};
constexpr std::array<Doorway, 2> kDoorways = {{{"entrance_door", {-7.4f, 2.1f, 0}}, {"exit_door", {7.45f, 2.1f, 0}}}};
constexpr engine::Vec2 kDoorwaySize{3.0f, 3.0f};
constexpr int kDoorwayOrder = 70;

}  // namespace

void room(engine::Scene& scene, const RoomLook& look) {
  build::sprite(build::object(scene, "background", nullptr, {0, 0, 0}), look.background, look.size, 0);
  for (const Doorway& door : kDoorways)
    build::sprite(build::object(scene, door.name, nullptr, door.at), door.name, kDoorwaySize, kDoorwayOrder).color =
        look.doorway_tint;
}

namespace {

// T must have a restaurant_manager field that accepts this pointer. A null restaurant is stored as
// it is.
template <class T>
T& manager_of(engine::Scene& scene, engine::GameObject& parent, const char* name, RestaurantManager* restaurant) {
  T& m = scene.CreateObject(name, &parent).AddComponent<T>();
  m.restaurant_manager = restaurant;
  return m;
}

}  // namespace

KitchenManagers managers(engine::Scene& scene, engine::GameObject& parent, RestaurantManager* restaurant,
                         Burners burners) {
  KitchenManagers m;
  m.items = &manager_of<ItemManager>(scene, parent, "item_manager", restaurant);
  m.stoves = &manager_of<StoveManager>(scene, parent, "stove_manager", restaurant);
  m.plates = &manager_of<PlateManager>(scene, parent, "plate_manager", restaurant);
  // With Burners::None the pointer stays null, and wire_kitchen reads that as a kitchen without
  // burners.
  if (burners == Burners::Some) m.burners = &manager_of<BurnerManager>(scene, parent, "burner_manager", restaurant);
  return m;
}

// Does nothing without a level driver. The driver keeps the bin's address, so the bin must outlive
// its use there. The rules go in last, when the driver already holds its managers and bin.
void wire_kitchen(RestaurantManager* restaurant, const KitchenManagers& m, Bin& bin, const KitchenRules& rules) {
  if (!restaurant) return;
  restaurant->item_manager = m.items;
  restaurant->stove_manager = m.stoves;
  restaurant->plate_manager = m.plates;
  // A kitchen without burners leaves the driver's existing burner_manager untouched instead of
  // overwriting it with null.
  if (m.burners) restaurant->burner_manager = m.burners;
  restaurant->bin = &bin;
  set_kitchen_rules(rules, *restaurant);
}

// Taking element 0 of each list relies on the default count of levels(), which is 3. A raw stem
// "x" gives x0, x1, x2, and rawSprite starts as x0.
void dress_food(CookingItem& food, const FoodPictures& stems) {
  food.raw_sp_list = levels(stems.raw);
  food.cook_sp_list = levels(stems.cooked);
  food.burn_sp_list = levels(stems.burnt);
  food.in_plate_sp_list = levels(stems.on_plate);
  food.rawSprite = food.raw_sp_list[0];
  food.cookedSprite = food.cook_sp_list[0];
  food.burnSprite = food.burn_sp_list[0];
  food.in_plate_sp = food.in_plate_sp_list[0];
}

// A null parent means the kitchen's root, and the position is local to whichever parent is used.
// The order reaches sprites only; for interface pictures it is ignored, so creation order matters
// there.
engine::GameObject& picture_object(KitchenSpace& k, const std::string& name, engine::GameObject* parent,
                                   engine::Vec3 local, engine::Vec2 size, const std::string& picture, int order,
                                   bool with_area) {
  engine::GameObject& object = k.scene.CreateObject(name, parent ? parent : &k.root);
  object.transform().setLocalPosition(local);
  if (k.pictures == Pictures::Sprites) {
    auto& sprite = object.AddComponent<engine::SpriteRenderer>();
    sprite.sprite = picture;
    sprite.size = size;
    sprite.sortingOrder = order;
  } else {
    auto& image = object.AddComponent<engine::Image>();
    image.sprite = picture;
    image.size = size;
  }
  if (with_area) object.AddComponent<engine::BoxArea>().size = size;
  return object;
}

// Centred on the station and built without a touch area of its own. The name derives from the
// station's, so that must be set beforehand.
engine::GameObject& lock_over(KitchenSpace& k, engine::GameObject& station, const LockLook& look) {
  engine::GameObject& lock = picture_object(k, station.name + "_lock", &station, {0, 0, 0}, look.size, "lock", look.order, false);
  lock.SetActive(false);
  return lock;
}

engine::ParticleEffect& effect(KitchenSpace& k, engine::GameObject& parent, const std::string& look) {
  engine::GameObject& object = k.scene.CreateObject(parent.name + "_" + look, &parent);
  auto& particles = object.AddComponent<engine::ParticleEffect>();
  particles.effect = look;
  particles.loop = true;
  return particles;
}

// The stove must already sit on its object, whose name prefixes those of the timer and effects.
// Call this once per stove: each call builds another timer and appends another entry to the
// manager's list.
void dress_stove(KitchenSpace& k, Stove& stove, StoveManager& manager, const StoveLook& look, const StoveSpot& spot) {
  engine::GameObject& object = stove.gameObject();
  stove.stove_manager = &manager;
  stove.stove_number = spot.stove_number;
  stove.cooking_time = spot.cooking_time;
  stove.burning_time = spot.burning_time;
  stove.stov_pos = look.item_position;
  // A sprite kitchen draws the countdown fill as an interface picture of the timer's size
  // over a dim back; an interface-picture kitchen's timer picture is the fill itself.
  const bool sprites = k.pictures == Pictures::Sprites;
  engine::GameObject& timer = picture_object(k, object.name + "_timer", &object, look.timer_offset, look.timer_size,
                                             sprites ? "stove_timer_back" : "stove_timer", look.timer_order, false);
  // Null in a sprite kitchen, where picture_object added a SpriteRenderer instead; the fill image
  // is then added to the same object. Otherwise the timer's own image is reused.
  engine::Image* fill = timer.GetComponent<engine::Image>();
  if (!fill) {
    fill = &timer.AddComponent<engine::Image>();
    fill->sprite = "stove_timer";
    fill->size = look.timer_size;
  }
  fill->fillMethod = engine::FillMethod::Radial360;
  // The countdown starts empty.
  fill->fillAmount = 0;
  for (int i = 0; i < 3; ++i) {
    const std::string n = std::to_string(i + 1);
    // Index 0 takes the picture timer_cook_1 and index 2 takes timer_cook_3. One order above the
    // timer keeps the pieces in front of its back in a sprite kitchen.
    engine::GameObject& piece = picture_object(k, timer.name + "_" + n, &timer, {0, 0, 0}, look.timer_size,
                                               "timer_cook_" + n, look.timer_order + 1, false);
    stove.timer_pieces[static_cast<std::size_t>(i)] = &piece;
    stove.cook_timer[static_cast<std::size_t>(i)] = "timer_cook_" + n;
    stove.burn_timer[static_cast<std::size_t>(i)] = "timer_burn_" + n;
  }
  // The pieces are children of the timer, so this hides them along with it.
  timer.SetActive(false);
  stove.timer_obj = &timer;
  stove.smoke_par = &effect(k, object, "smoke");
  stove.burn_par = &effect(k, object, "fire");
  stove.lock_sprite = &lock_over(k, object, look.lock);
  manager.stoves.emplace_back(&stove);
}

// The anchor is a bare child object without a picture, so items placed at it follow the plate. As
// with stoves, a second call would list the plate twice.
void dress_plate(KitchenSpace& k, Plate& plate, PlateManager& manager, RestaurantManager* restaurant,
                 const PlateLook& look, const Spot& spot) {
  engine::GameObject& object = plate.gameObject();
  engine::GameObject& anchor = k.scene.CreateObject(object.name + "_items", &object);
  anchor.transform().setLocalPosition(look.anchor);
  plate.restaurant_manager = restaurant;
  plate.plate_manager = &manager;
  plate.pos_obj = &anchor;
  plate.plate_number = spot.rank;
  plate.lock_sprite = &lock_over(k, object, look.lock);
  manager.plates.emplace_back(&plate);
}

namespace {

// The position keys are local to the bin and include the text's offset, since the track sets the
// position itself: an offset y of 2 and a rise of 0.5 run from 2 to 2.5. Opacity uses just the
// first component of its keys, from 1 to 0.
engine::AnimationClip loss_clip(const BinLook& look) {
  engine::AnimationClip clip;
  clip.name = "loss";
  clip.length = 1.0f;
  clip.tracks.push_back({engine::AnimatedProperty::LocalPosition,
                         {{0, look.text_offset}, {1, look.text_offset + engine::Vec3{0, look.text_rise, 0}}}});
  clip.tracks.push_back({engine::AnimatedProperty::Opacity, {{0, {1, 0, 0}}, {1, {0, 0, 0}}}});
  return clip;
}

}  // namespace

Bin& bin(KitchenSpace& k, RestaurantManager* restaurant, const BinLook& look) {
  engine::GameObject& object = picture_object(k, "bin", nullptr, look.position, look.size, "bin_close", look.order, true);
  engine::GameObject& label = k.scene.CreateObject("bin_txt", &object);
  label.transform().setLocalPosition(look.text_offset);
  auto& text = label.AddComponent<engine::Text>();
  // Zero alpha keeps the label unseen until something raises its opacity, as the loss clip does at
  // its start.
  text.color = {0.9f, 0.1f, 0.1f, 0};
  text.fontSize = look.font_size;
  // A zero width leaves the text component's own default size in place.
  if (look.text_size.x > 0) text.size = look.text_size;
  label.AddComponent<engine::Animator>().clips.push_back(loss_clip(look));
  auto& b = object.AddComponent<Bin>();
  b.restaurant_manager = restaurant;
  b.bin_txt = &text;
  b.bin_open_sp = "bin_open";
  b.bin_close_sp = "bin_close";
  return b;
}

// The returned function holds its own list of refs, so the vector passed in may go away. It
// returns null when no stove has usable food.
std::function<engine::GameObject*()> food_on(const std::vector<Stove*>& stoves) {
  std::vector<engine::Ref<Stove>> refs(stoves.begin(), stoves.end());
  return [refs]() -> engine::GameObject* {
    engine::GameObject* cooking = nullptr;
    for (const auto& stove : refs) {
      engine::GameObject* item = stove ? stove->ItemOnStove.get() : nullptr;
      const auto* food = item ? item->GetComponent<CookingItem>() : nullptr;
      // Burnt is tested before cooked, so food with both flags set is skipped.
      if (!food || food->isBurned) continue;
      if (food->isCooked) return item;
      // Remembers the first uncooked food but keeps looking: stoves holding raw, burnt, cooked
      // yield the cooked one, while raw, burnt, raw yield the first raw.
      if (!cooking) cooking = item;
    }
    return cooking;
  };
}

// Returns the plate's object, not the dish on it, and null when every plate is locked or gone.
std::function<engine::GameObject*()> plate_for(const std::vector<Plate*>& plates) {
  std::vector<engine::Ref<Plate>> refs(plates.begin(), plates.end());
  return [refs]() -> engine::GameObject* {
    for (const auto& plate : refs)
      if (plate && !plate->is_locked && plate->ItemOnPlate) return &plate->gameObject();
    // Reached only when no open plate holds a dish, so the first open plate found here is empty.
    for (const auto& plate : refs)
      if (plate && !plate->is_locked) return &plate->gameObject();
    return nullptr;
  };
}

}  // namespace game::prefabs
