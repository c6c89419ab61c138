#pragma once
// Prefab builders every kitchen shares: a picture object, a padlock, an effect, a stove with
// its timer, an assembly plate with its anchor, a tappable source. A kitchen drawn in world
// units uses sprites; one under a world-space canvas uses interface pictures sized in canvas
// pixels (see ARCHITECTURE.md). Looks and places come from the kitchen's layout tables.
#include <functional>
#include <string>
#include <vector>

#include "platform/game_object.h"
#include "platform/math.h"
#include "platform/particle_effect.h"
#include "platform/scene.h"

namespace game {

class Bin;
class Stove;
class StoveManager;
class Plate;
class PlateManager;
class CookingItem;
class ItemManager;
class RestaurantManager;

namespace prefabs {

enum class Pictures { Sprites, InterfacePictures };

// Where a kitchen's objects go: their scene, the parent of its top-level objects and how
// they are drawn.
struct KitchenSpace {
  engine::Scene& scene;
  engine::GameObject& root;
  Pictures pictures = Pictures::Sprites;
};

// An object with a picture (a sprite with `order`, or an interface picture drawn in
// hierarchy order) and, when asked, a touch area of the picture's size.
engine::GameObject& picture_object(KitchenSpace& k, const std::string& name, engine::GameObject* parent,
                                   engine::Vec3 local, engine::Vec2 size, const std::string& picture, int order,
                                   bool with_area);

struct LockLook {
  engine::Vec2 size;
  int order;
};
// A hidden padlock over a station; the station shows it while locked.
engine::GameObject& lock_over(KitchenSpace& k, engine::GameObject& station, const LockLook& look);

// A looping effect (smoke, fire, sparkle) on `parent`.
engine::ParticleEffect& effect(KitchenSpace& k, engine::GameObject& parent, const std::string& look);

struct StoveLook {
  engine::Vec2 size;
  std::string picture;
  int order;
  engine::Vec3 item_position;  // stov_pos: where a placed item lies
  engine::Vec2 timer_size;
  engine::Vec3 timer_offset;
  int timer_order;
  LockLook lock;
};

struct StoveSpot {
  const char* name;
  engine::Vec3 position;
  int stove_number;
  float cooking_time;
  float burning_time;
};

struct PlateLook {
  engine::Vec2 size;
  int order;
  engine::Vec3 anchor;  // pos_obj on the plate
  LockLook lock;
};

struct Spot {
  const char* name;
  engine::Vec3 position;
  int rank;  // plate_number, steamer_number, machine number ...
};

// Dresses a stove component: timer with its fill and three pieces, smoke, fire, padlock, and
// appends it to the stove manager's list.
void dress_stove(KitchenSpace& k, Stove& stove, StoveManager& manager, const StoveLook& look, const StoveSpot& spot);
// Dresses a plate component: its anchor, padlock and managers, appended to the plate list.
void dress_plate(KitchenSpace& k, Plate& plate, PlateManager& manager, RestaurantManager* restaurant,
                 const PlateLook& look, const Spot& spot);

template <class StoveT>
StoveT& stove(KitchenSpace& k, StoveManager& manager, const StoveLook& look, const StoveSpot& spot) {
  engine::GameObject& object =
      picture_object(k, spot.name, nullptr, spot.position, look.size, look.picture, look.order, true);
  auto& s = object.AddComponent<StoveT>();
  dress_stove(k, s, manager, look, spot);
  return s;
}

template <class PlateT>
PlateT& plate(KitchenSpace& k, PlateManager& manager, RestaurantManager* restaurant, const PlateLook& look,
              const Spot& spot, const std::string& picture) {
  engine::GameObject& object = picture_object(k, spot.name, nullptr, spot.position, look.size, picture, look.order, true);
  auto& p = object.AddComponent<PlateT>();
  dress_plate(k, p, manager, restaurant, look, spot);
  return p;
}

struct BinLook {
  engine::Vec3 position;
  engine::Vec2 size;
  int order;
  engine::Vec3 text_offset;  // where the floating "-$" text starts, above the bin
  float text_rise;           // how far it rises as it fades
  float font_size;           // in the kitchen's units
};

// The bin with its lid pictures and the floating "-$" text that rises and fades each time it
// shows a loss.
Bin& bin(KitchenSpace& k, RestaurantManager* restaurant, const BinLook& look);

// A tappable source of raw food: each tap hands a new copy to the item manager.
template <class ItemT>
ItemT& source(KitchenSpace& k, ItemManager& items, const std::string& name, engine::Vec3 position, engine::Vec2 size,
              const std::string& picture, int order) {
  engine::GameObject& object = picture_object(k, name, nullptr, position, size, picture, order, true);
  auto& item = object.AddComponent<ItemT>();
  item.item_manager = &items;
  item.tapp_able = true;
  item.drag_able = false;
  return item;
}

// What a lesson's hand points at among shared stations (see scenes/level_scene_parts.h):
// the food on these stoves, cooked before cooking; and the plate with a dish on it, else the
// first open empty one.
std::function<engine::GameObject*()> food_on(const std::vector<Stove*>& stoves);
std::function<engine::GameObject*()> plate_for(const std::vector<Plate*>& plates);

}  // namespace prefabs
}  // namespace game
