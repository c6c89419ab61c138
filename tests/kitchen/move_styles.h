#pragma once
// One move made two ways in two kitchens built alike, dragged in one and picked up and put
// down by clicks in the other (the "play without dragging" setting): both must end alike.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "kitchen/bin.h"
#include "kitchen/burner.h"
#include "kitchen/cooking_item.h"
#include "kitchen/plate.h"
#include "kitchen/stove.h"
#include "platform/text.h"
#include "sim/driver.h"

namespace game::testing {

// What the kitchen holds, as text: every touchable object with its place, parent, flags and
// contents, then the stoves, the burners and the bin's last charge.
inline std::string kitchen_state(sim::Driver& driver) {
  std::ostringstream out;
  const auto at = [](float v) { return std::lround(v * 100); };
  for (TapDrag* t : driver.find_objects<TapDrag>()) {
    const engine::GameObject& o = t->gameObject();
    if (o.is_destroying()) continue;
    const engine::Vec3 p = o.transform().position();
    const engine::GameObject* parent = o.transform().parent();
    out << o.name << " @" << at(p.x) << "," << at(p.y) << " in " << (parent ? parent->name : "-") << " d"
        << t->drag_able << " t" << t->tapp_able << (o.activeInHierarchy() ? "" : " hidden");
    if (auto* plate = t->as<Plate>()) {
      out << " [";
      for (const std::string& id : plate->items_list) out << id << " ";
      out << "] " << plate->ID;
    }
    if (auto* food = t->as<CookingItem>())
      out << " cooked" << food->isCooked << " burnt" << food->isBurned << " on "
          << (food->StoveType ? food->StoveType->gameObject().name : "-") << (food->BurnerType ? " burner" : "");
    out << "\n";
  }
  for (Stove* s : driver.find_objects<Stove>()) out << s->gameObject().name << " busy" << s->is_busy << "\n";
  for (Burner* b : driver.find_objects<Burner>()) out << b->gameObject().name << " free" << b->is_free << "\n";
  if (auto* bin = driver.find_object<Bin>(); bin && bin->bin_txt) out << "bin " << bin->bin_txt->text << "\n";
  out << driver.scene().object_count() << " objects\n";
  return out.str();
}

// A move of the table: how to get there, and what is moved onto what. `changes`: the move
// does something (a refused move leaves the kitchen as it was).
template <class Kitchen>
struct MoveCase {
  std::string name;
  std::function<std::pair<engine::GameObject*, engine::GameObject*>(Kitchen&)> set_up;
  bool changes = true;
};

// What the kitchen holds before and after one move.
struct MoveEnding {
  std::string before, after;
  bool left_carrying = false;
};

// `Kitchen` is a test fixture made public for this (its driver, load and helpers). One kitchen
// at a time: the saved values are those of the newest runtime.
template <class Kitchen>
MoveEnding play_move(const MoveCase<Kitchen>& move, const std::function<void(Kitchen&)>& load, bool by_clicks) {
  constexpr int kAfterFrames = 40;  // landing jumps and pop-ins run out
  Kitchen kitchen;
  load(kitchen);
  const auto [what, onto] = move.set_up(kitchen);
  EXPECT_TRUE(what && onto) << move.name;
  if (!what || !onto) return {};
  MoveEnding ending;
  ending.before = kitchen_state(kitchen.driver);
  if (by_clicks) {
    kitchen.driver.runtime().access.click_to_carry = true;
    kitchen.driver.pick_and_place(what, onto);
  } else {
    kitchen.driver.drag(what, onto);
  }
  kitchen.driver.step(kAfterFrames);
  ending.after = kitchen_state(kitchen.driver);
  ending.left_carrying = kitchen.driver.scene().pointer().carried() != nullptr;
  return ending;
}

template <class Kitchen>
void expect_moves_end_alike(const std::vector<MoveCase<Kitchen>>& moves, const std::function<void(Kitchen&)>& load) {
  for (const MoveCase<Kitchen>& move : moves) {
    const MoveEnding dragged = play_move(move, load, false);
    const MoveEnding clicked = play_move(move, load, true);
    ASSERT_EQ(clicked.before, dragged.before) << move.name;
    EXPECT_EQ(clicked.after, dragged.after) << move.name;
    EXPECT_EQ(dragged.after != dragged.before, move.changes) << move.name;
    EXPECT_FALSE(clicked.left_carrying) << move.name;
  }
}

}  // namespace game::testing
