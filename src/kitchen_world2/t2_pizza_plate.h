#pragma once
// What the round and the rect pizza share. A pizza is one object from start to end: a base
// source hands out copies onto free places, toppings are laid on it there, cheese makes it
// movable, an oven bakes it and counts down to burning, and a baked pizza waits on a place
// without burning until a customer or the bin takes it; then it is destroyed.
#include <string>

#include "kitchen/plate.h"
#include "kitchen/plate_recipe.h"
#include "kitchen_world2/t2_adds_on.h"

namespace game {

class Stove;
class T2PlaceHolder;

class T2PizzaPlate : public Plate {
 public:
  // Pizzas have no lock rule of their own; the recipe names the base and the four toppings.
  explicit T2PizzaPlate(const PlateRecipe& recipe) : recipe_(&recipe) { is_locked = false; }

  engine::Ref<engine::GameObject> top_layer_obj;  // drawn above the kitchen; parent while held
  engine::Ref<engine::GameObject> temp;           // display parent when picked up
  bool dough_placed = false;                      // kept for the scene; nothing sets it
  bool cheese_placed = false;
  bool ketchup_placed = false;
  bool is_baked = false;
  bool is_burn = false;
  engine::Ref<T2PlaceHolder> place_holder;  // the place it stands on; empty in an oven
  engine::Ref<Stove> stovetype;             // the oven that holds it
  std::string plate_sp;       // raw base
  std::string cook_sp_pizza;  // baked base
  std::string burn_sp_pizza;  // burnt base
  engine::Ref<engine::GameObject> cheese_obj;
  engine::Ref<engine::GameObject> ketchup_obj;

  void Start() override;
  void on_pointer_down() override;
  void on_pointer_up() override;
  bool FollowsPointer() const override { return !ignores_pointer() && Plate::FollowsPointer(); }
  void Reset() override;
  void UpgardeItself() override;
  virtual void ResetStoveType();
  void OnDestroy() override;

  void PauseBurnTimer();
  void ResumeBurnTimer();

  void PlaceCheeseOnPlate(engine::GameObject& topping);
  void PlaceKetchupOnPlate(engine::GameObject& topping);
  void SortAllLayers();

  void OnTriggerEnter(engine::BoxArea& other) override;
  void OnTriggerExit(engine::BoxArea& other) override;

  virtual bool is_rect() const = 0;
  const PlateRecipe& recipe() const { return *recipe_; }
  // A base source in the kitchen: a tap makes a copy.
  bool is_base_source() const { return tapp_able && !drag_able; }
  // True when `kind` is one of this shape's four toppings and it lies on the pizza already.
  bool has_topping(T2AddsOn::Kind kind) const;
  // Whether a released topping copy can be laid on this pizza now.
  bool takes_topping(T2AddsOn::Kind kind) const;

  // The oven's switches: the base and every topping on it show their baked or burnt pictures.
  void show_baked_pictures();
  void show_burnt_pictures();

 protected:
  struct ToppingSlot {
    bool* placed = nullptr;
    engine::Ref<engine::GameObject>* object = nullptr;
  };
  // The fields of one of the pizza's four toppings; empty for a topping of the other shape.
  virtual ToppingSlot slot_for(T2AddsOn::Kind kind);
  ToppingSlot slot_of(T2AddsOn::Kind kind) const { return const_cast<T2PizzaPlate*>(this)->slot_for(kind); }
  // The placing steps every topping shares.
  void place_topping(engine::GameObject& topping);
  // Lesson steps of the round pizza: after a tap on its base source, after a topping.
  virtual void after_source_tap() {}
  virtual void after_topping_placed(T2AddsOn::Kind /*kind*/) {}
  // A locked rect pizza ignores the pointer.
  virtual bool ignores_pointer() const { return false; }
  virtual const IntPref& working_space_key() const = 0;

 private:
  void hand_on_copy();
  void release_held();
  void restore_display_parent();
  void show_topping_pictures(const std::vector<std::string>& (T2AddsOn::*list)(bool) const);

  const PlateRecipe* recipe_;
};

namespace world2 {

// The round pizza ("round_pizza": cheese, ketchup, olives, sausage) and the rect pizza
// ("rect_pizza": cheese_rect, ketchup_rect, mushroom, capsicum).
extern const PlateRecipe kRoundPizza;
extern const PlateRecipe kRectPizza;

}  // namespace world2

}  // namespace game
