// Breakfast-kitchen invariants: shakes and cups inside their makers or out at their spots,
// plate flags against what lies on the plates, the toast stack, the scoop on top, and the
// oven's pies out of reach.
#include <algorithm>
#include <spdlog/fmt/fmt.h>

#include "kitchen/add_on.h"
#include "kitchen_world3/t3_bread_maker.h"
#include "kitchen_world3/t3_cake_plate.h"
#include "kitchen_world3/t3_egg_plate.h"
#include "kitchen_world3/t3_pie.h"
#include "kitchen_world3/t3_pie_plate.h"
#include "kitchen_world3/t3_serving_item.h"
#include "kitchen_world3/t3_support.h"
#include "level/pause_button.h"
#include "level/restaurant_manager.h"
#include "platform/box_area.h"
#include "sim/invariants.h"

namespace game::sim {

namespace {

using Problem = std::optional<std::string>;

// Tests the area's own switch and not whether the object is active; a caller that cares about that
// must ask separately.
bool area_on(const engine::GameObject& object) {
  const auto* area = object.GetComponent<engine::BoxArea>();
  return area && area->enabled;
}

bool recorded(const std::vector<engine::Ref<engine::BoxArea>>& list, const engine::BoxArea* area) {
  return std::any_of(list.begin(), list.end(), [area](const auto& ref) { return ref.get() == area; });
}

// Switched on, or switched off only while input is frozen (level start and result, pause).
bool area_live(const engine::GameObject& object, const FrameView& view) {
  // An enabled area settles it without searching the scene.
  if (area_on(object)) return true;
  const auto* area = object.GetComponent<engine::BoxArea>();
  if (!area) return false;
  const auto* driver = view.scene.FindObjectOfType<RestaurantManager>(true);
  const auto* pause = view.scene.FindObjectOfType<PauseButton>(true);
  // A disabled area still counts as live when the level's or the pause button's list holds it,
  // since it is off just for the freeze. Either object may be absent from the scene, hence the
  // null tests.
  return (driver && recorded(driver->temp_list_colliders, area)) || (pause && recorded(pause->temp_list, area));
}

// Compares x and y with a small tolerance for rounding; z is left out, so a difference in depth
// alone does not count as having moved.
bool near(engine::Vec3 a, engine::Vec3 b) { return std::abs(a.x - b.x) < 1e-3f && std::abs(a.y - b.y) < 1e-3f; }

// Out at its spot: draggable, touchable and shown. Otherwise inside its maker, untouchable.
Problem serving_items_in_or_out(const FrameView& view) {
  for (const T3ServingItem* item : view.scene.FindObjectsOfType<T3ServingItem>(true)) {
    const engine::GameObject& o = item->gameObject();
    // The ready side uses `area_live`, so a pause does not make a served cup look broken. The
    // other side uses `area_on`, because an item inside its maker must have its area off, frozen
    // or not.
    if (item->ready_to_serve) {
      // The message names one cause, in the order hidden, untouchable, not draggable: an item that
      // is both hidden and not draggable is reported as hidden.
      if (!item->drag_able || !area_live(o, view) || !t3::picture_shown(o))
        return fmt::format("\"{}\" is ready to serve but {}", o.name,
                           !t3::picture_shown(o) ? "hidden" : item->drag_able ? "cannot be touched" : "not draggable");
    } else if (item->drag_able || area_on(o) || !near(o.transform().position(), item->resting_position())) {
      return fmt::format("\"{}\" is not ready to serve but stands outside its maker or can be taken", o.name);
    }
  }
  return std::nullopt;
}

std::size_t count(const std::vector<std::string>& list, const char* id) {
  return static_cast<std::size_t>(std::count(list.begin(), list.end(), id));
}

struct Flag {
  const char* id;
  bool placed;
};

// Holds a plate's list of ids against its flags. `main_placed` is the flag of the item the plate
// is built around, such as the egg on an egg plate.
Problem flags_match(const Plate& plate, const char* base, std::initializer_list<Flag> flags, bool main_placed) {
  const auto& items = plate.items_list;
  const std::string& name = plate.gameObject().name;
  // Returns before the flags are looked at, so an empty list passes whenever the main item is
  // absent.
  if (items.empty() && !main_placed) return std::nullopt;  // built, not started yet
  // An empty list here means the main item is placed but nothing is listed; testing that first
  // also keeps `front()` off an empty list. ["egg_plate", "egg"] passes, while ["egg",
  // "egg_plate"] does not.
  if (items.empty() || items.front() != base || count(items, base) != 1)
    return fmt::format("plate \"{}\" lists [{}] without its one base id \"{}\" first", name, fmt::join(items, ", "), base);
  // Demands an exact count, so a repeated id fails as well: ["egg_plate", "egg", "egg"] with the
  // egg placed counts 2 against 1. Ids that have no flag here are not looked at.
  for (const Flag& flag : flags)
    if (count(items, flag.id) != (flag.placed ? 1u : 0u))
      return fmt::format("plate \"{}\" lists [{}] but says \"{}\" is {}on it", name, fmt::join(items, ", "), flag.id,
                         flag.placed ? "" : "not ");
  // Works one way: a plate that has its main item but cannot be dragged is accepted.
  if (plate.drag_able && !main_placed) return fmt::format("plate \"{}\" can be moved without its main item", name);
  return std::nullopt;
}

// The ids must match the strings the plates list; the scoop, for one, is listed as "cake_icecream"
// though its flag is `icecream_placed`. The first mismatch is returned.
Problem plate_flags_match_items(const FrameView& view) {
  for (const T3EggPlate* p : view.scene.FindObjectsOfType<T3EggPlate>(true))
    if (auto problem = flags_match(*p, "egg_plate", {{"egg", p->egg_placed}, {"bread", p->bread_placed},
                                                     {"steak", p->steak_placed}, {"fries", p->fries_placed}},
                                   p->egg_placed))
      return problem;
  for (const T3CakePlate* p : view.scene.FindObjectsOfType<T3CakePlate>(true))
    if (auto problem = flags_match(*p, "cake_plate", {{"cake", p->cake_placed}, {"honey", p->honey_placed},
                                                      {"fruits", p->fruits_placed}, {"cake_icecream", p->icecream_placed}},
                                   p->cake_placed))
      return problem;
  for (const T3PiePlate* p : view.scene.FindObjectsOfType<T3PiePlate>(true))
    if (auto problem = flags_match(*p, "pie_plate", {{"pie", p->pie_placed}, {"mango", p->mango_placed},
                                                     {"strawberry", p->strawberry_placed}, {"cream", p->cream_placed}},
                                   p->pie_placed))
      return problem;
  return std::nullopt;
}

Problem scoop_drawn_on_top(const FrameView& view) {
  for (const T3CakePlate* plate : view.scene.FindObjectsOfType<T3CakePlate>(true)) {
    const engine::GameObject* scoop = plate->cake_ice_cream_obj.get();
    // There is no order to judge without a placed scoop, its live object and the holder of the
    // toppings.
    if (!plate->icecream_placed || !scoop || scoop->is_destroying() || !plate->pos_obj) continue;
    const auto& children = plate->pos_obj->transform().children();
    // Later children are drawn over earlier ones, so the scoop has to be the last. An empty holder
    // fails too, as the scoop is then not under it at all.
    if (children.empty() || children.back() != scoop)
      return fmt::format("the scoop on \"{}\" is drawn below another topping", plate->gameObject().name);
  }
  return std::nullopt;
}

// The source can be taken exactly while the stack shows slices.
Problem toast_stack_shows_the_source(const FrameView& view) {
  for (const T3BreadMaker* toaster : view.scene.FindObjectsOfType<T3BreadMaker>(true)) {
    // A locked toaster, or one without its source or stack picture, has nothing to compare.
    if (toaster->is_locked || !toaster->egg_bread || !toaster->back_img) continue;
    // Valid counts are 0, 1 and 2; a count of 3 would be a batch used up, and is already reported.
    if (toaster->bread_counter < 0 || toaster->bread_counter > 2)
      return fmt::format("the toaster counts {} slices taken from a batch of three", toaster->bread_counter);
    // Fails when just one of the two holds: slices shown with no source to take, or a source with
    // no slices shown. `area_live` keeps a pause from counting as an empty stack.
    if (area_live(toaster->egg_bread->gameObject(), view) != t3::picture_shown(*toaster->back_img))
      return std::string("the toast stack and the toast source disagree on whether slices are left");
  }
  return std::nullopt;
}

Problem oven_pies_out_of_reach(const FrameView& view) {
  // Uses `area_on`, as a frozen area cannot be touched either. An enabled area on an inactive
  // object is accepted, since it is out of reach as well.
  for (const T3Pie* pie : view.scene.FindObjectsOfType<T3Pie>(true))
    if (area_on(pie->gameObject()) && pie->gameObject().activeInHierarchy())
      return fmt::format("pie \"{}\" can be touched", pie->gameObject().name);
  return std::nullopt;
}

}  // namespace

std::vector<Invariant> breakfast_kitchen_invariants() {
  // These checks keep nothing between frames; each judges the view it is given, so no shared state
  // is captured here.
  return {
      {"a shake or cup is out at its spot exactly when it is ready to serve", serving_items_in_or_out},
      {"a breakfast plate's flags match what it lists", plate_flags_match_items},
      {"the scoop on a pancake is drawn above the other toppings", scoop_drawn_on_top},
      {"the toast stack shows slices exactly while the toast source can be taken", toast_stack_shows_the_source},
      {"no pie from the oven can be touched", oven_pies_out_of_reach},
  };
}

}  // namespace game::sim
