#pragma once
// The contract between the level scene and a world's kitchen builder: what the level scene
// has built when it hands over (its managers and where the customers sit), and what a world
// brings (its kind of customer and its room and kitchen).
#include <functional>
#include <string>
#include <vector>

#include "platform/game_object.h"
#include "platform/math.h"
#include "platform/scene.h"

namespace game {

class RestaurantManager;
class CustomerManager;
class Customer;
class UIManager;
class Tutorial;
class SoundsManager;
struct WorldFacts;

struct LevelSceneParts {
  const WorldFacts* world = nullptr;
  engine::Ref<RestaurantManager> restaurant_manager;
  engine::Ref<CustomerManager> customer_manager;
  engine::Ref<UIManager> ui_manager;
  engine::Ref<Tutorial> tutorial;
  engine::Ref<SoundsManager> sounds;
  engine::Ref<engine::GameObject> kitchen_root;  // parent of every kitchen object
  std::vector<engine::Vec3> seat_positions;      // world positions of the four seats
};

struct KitchenBuilder {
  // The world's room (background and decor) before anything else is drawn over it; may be null.
  void (*build_room)(engine::Scene& scene);
  // Puts the world's kind of customer on a figure (world 1: `CustomerTable1`).
  Customer& (*add_customer)(engine::GameObject& figure);
  // Builds the world's room and kitchen and wires them to the level's managers: the
  // restaurant manager's kitchen references and, with `set_kitchen_rules`, the rows.
  void (*build)(engine::Scene& scene, LevelSceneParts& parts);
};

// What a lesson anchor stands for, looked up whenever the hand points at it: the object a step
// names as it is now, or null while there is none.
using AnchorTarget = std::function<engine::GameObject*()>;
// The object itself, wherever it goes.
AnchorTarget follow(engine::GameObject& object);
// The seated customer whose order holds `order_id`.
AnchorTarget customer_wanting(const LevelSceneParts& parts, std::string order_id);

// Adds the lesson anchors, in the order the lesson table refers to them, as children of the
// kitchen root.
void add_tutorial_anchors(engine::Scene& scene, LevelSceneParts& parts, const std::vector<AnchorTarget>& targets);

}  // namespace game
