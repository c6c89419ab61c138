// Kitchen invariants: stoves, burners, plates and the touched flags of every receiver.
#include <map>
#include <memory>
#include <spdlog/fmt/fmt.h>
#include <string_view>

#include "customers/customer.h"
#include "economy/game_products.h"
#include "kitchen/bin.h"
#include "kitchen/burner.h"
#include "kitchen/cooking_item.h"
#include "kitchen/item.h"
#include "kitchen/plate.h"
#include "kitchen/stove.h"
#include "platform/box_area.h"
#include "sim/invariants.h"
#include "sim/invariants_support.h"
#include "sim/world_registry.h"

namespace game::sim {

namespace {

using engine::GameObject;
using Problem = std::optional<std::string>;

// A stove or plate that a world's own invariants check instead (`WorldBot::checks_its_own`).
bool checked_by_its_world(const engine::Component& part) {
  // Asks every registered world, not just the one being played; a world that sets no such function
  // claims nothing.
  for (const WorldBot* world : all_world_bots())
    if (world->checks_its_own && world->checks_its_own(part)) return true;
  return false;
}

// Counts the items that name each stove as theirs and compares the count with the stove's flag.
// Items are gathered once, before the loop over the stoves.
Problem stove_busy_exactly_when_occupied(const FrameView& view) {
  const auto items = view.scene.FindObjectsOfType<CookingItem>(true);
  for (const Stove* stove : view.scene.FindObjectsOfType<Stove>(true)) {
    if (checked_by_its_world(*stove)) continue;
    int lying = 0;
    for (const CookingItem* item : items)
      if (item->StoveType.get() == stove) ++lying;
    // More than one item is wrong whatever the flag says. Reporting it first leaves only 0 and 1
    // for the two tests below.
    if (lying > 1) return fmt::format("{} items lie on stove \"{}\"", lying, stove->gameObject().name);
    if (stove->is_busy && lying == 0)
      return fmt::format("stove \"{}\" is busy with nothing on it", stove->gameObject().name);
    if (!stove->is_busy && lying == 1)
      return fmt::format("stove \"{}\" is free with an item on it", stove->gameObject().name);
  }
  return std::nullopt;
}

// An item holds a burner while it was put there and still lies below it (not on a plate).
bool holds_burner(const CookingItem& item, const Burner& burner) {
  // Both halves are needed: an item below the burner that names another one does not count either.
  return item.BurnerType.get() == &burner && is_below(item.gameObject(), burner.gameObject());
}

// Works like the stove check with the flag the other way round: one item needs `is_free` false,
// none needs it true. Burners have no opt-out for a world's own checks.
Problem burner_free_exactly_when_empty(const FrameView& view) {
  const auto items = view.scene.FindObjectsOfType<CookingItem>(true);
  for (const Burner* burner : view.scene.FindObjectsOfType<Burner>(true)) {
    int held = 0;
    for (const CookingItem* item : items)
      if (holds_burner(*item, *burner)) ++held;
    if (held > 1) return fmt::format("{} items lie on burner \"{}\"", held, burner->gameObject().name);
    if (burner->is_free && held == 1)
      return fmt::format("burner \"{}\" is free with an item on it", burner->gameObject().name);
    if (!burner->is_free && held == 0)
      return fmt::format("burner \"{}\" is taken with nothing on it", burner->gameObject().name);
  }
  return std::nullopt;
}

// What one thing on a plate adds to the plate's totals.
struct Value {
  int price = 0;
  int xp = 0;
};

// A placed side copy loses its source behaviour; it is worth what its source is worth.
std::map<std::string, Value, std::less<>> source_values(const engine::Scene& scene) {
  std::map<std::string, Value, std::less<>> values;
  // Keyed by base name, so that a copy finds its source. When several items share a base name, the
  // first one found sets the value.
  for (const Item* item : scene.FindObjectsOfType<Item>(true))
    values.emplace(base_name(item->gameObject().name), Value{item->price, item->xp});
  return values;
}

std::optional<Value> value_of_placed(const GameObject& placed,
                                     const std::map<std::string, Value, std::less<>>& sources) {
  // The object's own components come first, and the name is only the last resort. Nothing returned
  // means the worth is unknown, which is not the same as a worth of 0.
  if (const auto* item = placed.GetComponent<Item>()) return Value{item->price, item->xp};
  if (const auto* served = placed.GetComponent<OrderServing>()) return Value{served->price, served->xp};
  auto it = sources.find(base_name(placed.name));
  if (it == sources.end()) return std::nullopt;
  return it->second;
}

// Adds up what lies on each plate afresh and compares it with the totals the plate keeps. Items
// worth price 30 xp 2 and price 20 xp 1 need a plate that says 50 and 3; an empty plate must say 0
// and 0.
Problem plate_matches_its_items(const FrameView& view) {
  const auto sources = source_values(view.scene);
  for (const Plate* plate : view.scene.FindObjectsOfType<Plate>(true)) {
    if (!plate->pos_obj || checked_by_its_world(*plate)) continue;
    Value sum;
    for (const GameObject* placed : plate->pos_obj->transform().children()) {
      // An object being destroyed can still be among the children; its worth must not count any
      // more.
      if (placed->is_destroying()) continue;
      const auto value = value_of_placed(*placed, sources);
      // An unknown item fails the check at once, since a sum without it would blame the plate's
      // totals instead.
      if (!value) return fmt::format("plate \"{}\" holds \"{}\", which is worth nothing known",
                                     plate->gameObject().name, placed->name);
      sum.price += value->price;
      sum.xp += value->xp;
    }
    if (plate->price != sum.price || plate->xp != sum.xp)
      return fmt::format("plate \"{}\" says price {} xp {}, its items are worth price {} xp {}",
                         plate->gameObject().name, plate->price, plate->xp, sum.price, sum.xp);
    // The ID is compared only when the product table exists, and only after price and xp agree, so
    // a plate wrong in both is reported for its totals.
    if (GameProducts::instance) {
      const std::string expected = GameProducts::instance->GetProductID(plate->items_list);
      if (plate->ID != expected)
        return fmt::format("plate \"{}\" has ID \"{}\", its items [{}] make \"{}\"", plate->gameObject().name,
                           plate->ID, join(plate->items_list), expected);
    }
  }
  return std::nullopt;
}

// A flag that describes a contact must drop once the contact is gone.
Problem touched_flags_clear(StaleFlags& flags, const FrameView& view) {
  // One pass per frame: every receiver has to be watched between `begin` and `end`, and `end`
  // gives the verdict. A new kind of receiver with a touched flag needs its own line here.
  flags.begin();
  flags.watch_all<Plate>(view.scene, "plate");
  flags.watch_all<Bin>(view.scene, "bin");
  flags.watch_all<Customer>(view.scene, "customer");
  flags.watch_all<Burner>(view.scene, "burner");
  return flags.end();
}

}  // namespace

std::vector<Invariant> kitchen_invariants() {
  // The first three checks judge a frame by itself. The last one remembers flags between frames;
  // its memory is made anew on each call of this function and shared by copies of the check.
  return {
      {"a stove is busy exactly when an item lies on it", stove_busy_exactly_when_occupied},
      {"a burner is free exactly when it holds nothing", burner_free_exactly_when_empty},
      {"a plate's price, xp and ID match what lies on it", plate_matches_its_items},
      {"no touched flag outlives its contact",
       [flags = std::make_shared<StaleFlags>()](const FrameView& view) { return touched_flags_clear(*flags, view); }},
  };
}

}  // namespace game::sim
