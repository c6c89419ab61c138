#pragma once
// What the level scene builder hands to the kitchen builder of a world: the level's managers
// made so far and where the customers sit, so the kitchen can wire itself to them.
#include <vector>

#include "platform/game_object.h"
#include "platform/math.h"

namespace game {

class RestaurantManager;
class CustomerManager;
class UIManager;
class Tutorial;
class SoundsManager;

struct LevelSceneParts {
  engine::Ref<RestaurantManager> restaurant_manager;
  engine::Ref<CustomerManager> customer_manager;
  engine::Ref<UIManager> ui_manager;
  engine::Ref<Tutorial> tutorial;
  engine::Ref<SoundsManager> sounds;
  engine::Ref<engine::GameObject> kitchen_root;  // parent of every kitchen object
  std::vector<engine::Vec3> seat_positions;      // world positions of the four seats
};

// Builds the world-1 kitchen into a level scene and wires it to the level's managers.
void build_world1_kitchen(engine::Scene& scene, LevelSceneParts& parts);

}  // namespace game
