#pragma once
// The breakfast kitchen under test, and the looks and moves its tests use.
#include <initializer_list>
#include <string>
#include <utility>

#include "kitchen/stove.h"
#include "kitchen_test_base.h"
#include "platform/image.h"
#include "scenes/world3_kitchen.h"

namespace game::testing {

class BreakfastTest : public KitchenTestBase {
 protected:
  // Stores the saved values, then loads the kitchen scene.
  void load(std::initializer_list<std::pair<const char*, int>> prefs = {}) {
    load_kitchen({"BreakfastTest", 2}, prefs);
  }

  std::string picture_of(engine::GameObject& o) {
    const auto* image = o.GetComponent<engine::Image>();
    return image ? image->sprite : std::string();
  }
  bool shown(engine::GameObject& o) {
    const auto* image = o.GetComponent<engine::Image>();
    return o.activeInHierarchy() && image && image->enabled;
  }

  engine::GameObject* item_on(const std::string& stove_name) {
    auto& stove = the<Stove>(stove_name);
    return stove.is_busy ? stove.ItemOnStove.get() : nullptr;
  }
  // A tap on a food source, cooked on the stove it lands on.
  engine::GameObject& cooked(const std::string& source, const std::string& stove_name) {
    driver.tap(&object(source));
    driver.advance(the<Stove>(stove_name).cooking_time + 0.05);
    return *item_on(stove_name);
  }
  // Drags `what` onto `onto` and lets the landing jump and its freeze run out.
  void drop(engine::GameObject& what, engine::GameObject& onto) {
    driver.drag(&what, &onto);
    driver.advance(0.6);
  }

  // Presses on `what` and moves the pointer over `onto`, holding it there.
  void hold_over(engine::GameObject& what, engine::GameObject& onto) { hold_at(what, driver.drop_point_of(onto)); }
};

}  // namespace game::testing
