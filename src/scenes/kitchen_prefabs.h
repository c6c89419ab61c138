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
#include "scenes/object_builders.h"

namespace game {

struct KitchenRules;
class BurnerManager;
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

// The pictures of a thing by upgrade level: "<stem>0" … "<stem><count - 1>".
std::vector<std::string> levels(const std::string& stem, int count = 3);

// The room behind a kitchen: its background, drawn first, and doorways at both ends (the same
// places in every room) that hide the figures waiting at the entrance and those that have left.
struct RoomLook {
  const char* background;
  engine::Vec2 size;
  engine::Color doorway_tint;
};
void room(engine::Scene& scene, const RoomLook& look);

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
  engine::Vec2 text_size;    // the text's box; zero: as large as the text
};

// The bin with its lid pictures and the floating "-$" text that rises and fades each time it
// shows a loss.
Bin& bin(KitchenSpace& k, RestaurantManager* restaurant, const BinLook& look);

// The managers every kitchen has, each told the level driver: items, stoves, plates and, in a
// kitchen with keep-warm burners, the burners'.
struct KitchenManagers {
  ItemManager* items = nullptr;
  StoveManager* stoves = nullptr;
  PlateManager* plates = nullptr;
  BurnerManager* burners = nullptr;
};
enum class Burners { None, Some };
KitchenManagers managers(engine::Scene& scene, engine::GameObject& parent, RestaurantManager* restaurant,
                         Burners burners = Burners::None);
// Hands the level driver its kitchen: the managers, the bin and the world's rows.
void wire_kitchen(RestaurantManager* restaurant, const KitchenManagers& managers, Bin& bin, const KitchenRules& rules);

// The picture lists of a raw food by upgrade level ("<stem>0" …), raw, cooked, burnt and on a
// plate, and its first pictures.
struct FoodPictures {
  std::string raw, cooked, burnt, on_plate;
};
void dress_food(CookingItem& food, const FoodPictures& stems);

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

// The names a kitchen builder writes its layout in: the engine's and the prefabs' places.
namespace names {
using namespace build::names;
using prefabs::KitchenSpace;
using prefabs::levels;
using prefabs::Spot;
using prefabs::StoveSpot;
}  // namespace names

}  // namespace prefabs
}  // namespace game
