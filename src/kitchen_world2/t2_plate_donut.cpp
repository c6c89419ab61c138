/*
 * Lets a plate hold one donut and then be dragged as a whole. A touching donut swells the plate
 * and sets is_trigger; PlaceDonutOnPlate takes the donut in, and donut_placed turns further ones
 * away until Reset clears it. A locked plate ignores touches.
 */
#include "kitchen_world2/t2_plate_donut.h"

#include <array>

#include "kitchen/kitchen_support.h"
#include "kitchen_world2/t2_donut.h"
#include "kitchen_world2/world2_item_table.h"
#include "platform/box_area.h"
#include "platform/game_object.h"

namespace game {

namespace {

constexpr float kTouchGrowth = 0.1f;

// An object that is itself a plate does not count as a donut, even if it also carries T2Donut.
bool is_donut(engine::GameObject& item) { return item.GetComponent<T2Donut>() && !item.GetComponent<Plate>(); }

constexpr std::array<PlateComponent, 1> kDonut{{{"donut", &is_donut}}};

}  // namespace

namespace world2 {

const PlateRecipe kDonutPlate{nullptr, &Preferences::t2_donut_fryer_update, kDonut};

}  // namespace world2

T2PlateDonut::T2PlateDonut() : recipe_(&world2::kDonutPlate) {}

void T2PlateDonut::show_plate_picture() {
  if (auto p = kitchen::picture_for(donut_plate_sp, kitchen::level_of(Preferences::t2_donut_fryer_update)))
    kitchen::set_sprite(gameObject(), *p);
}

void T2PlateDonut::UpgardeItself() {
  // Both must hold: world-2 level 17 or higher (above 16), and a recipe that opens this
  // plate_number.
  const bool open = Preferences::T2Level_Locking > world2::kDonutsAbove && recipe_->is_open(plate_number);
  is_locked = !open;
  kitchen::show_sprite(gameObject(), open);
  kitchen::enable_area(gameObject(), open);
  if (Preferences::T2Level_Locking > world2::kDonutsAbove) show_plate_picture();
}

void T2PlateDonut::Reset() {
  Plate::Reset();
  show_plate_picture();
  donut_placed = false;
}

void T2PlateDonut::PlaceDonutOnPlate(engine::GameObject& donut) {
  is_trigger = false;
  // A full plate has its touch flag cleared and nothing else changed, so items_list gets no second
  // id here.
  if (donut_placed) return;
  Reset_Original_Size();
  ItemOnPlate = &donut;
  if (auto* food = donut.GetComponent<CookingItem>()) {
    kitchen::set_sprite(donut, food->in_plate_sp);
    food->drag_able = false;
    food->tapp_able = false;
  }
  donut.transform().setLocalScale({1, 1, 1});
  kitchen::enable_area(donut, false);
  // The id has to be in items_list before FindID below is given the list.
  items_list.emplace_back(recipe_->main().id);
  donut_placed = true;
  drag_able = true;
  FindID(items_list);
}

void T2PlateDonut::OnTriggerEnter(engine::BoxArea& other) {
  if (is_locked || !recipe_->component_of(other.gameObject())) return;
  is_trigger = true;
  // A plate at scale 1 grows to 1.1; Reset_Original_Size undoes this on exit or when the donut is
  // placed.
  const float s = transform().localScale().x + kTouchGrowth;
  transform().setLocalScale({s, s, 1});
}

void T2PlateDonut::OnTriggerExit(engine::BoxArea& other) {
  if (is_locked || !recipe_->component_of(other.gameObject())) return;
  is_trigger = false;
  Reset_Original_Size();
}

}  // namespace game
