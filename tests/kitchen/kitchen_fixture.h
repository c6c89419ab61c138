#pragma once
// The world-1 kitchen under test, and the looks and moves its tests use.
#include <initializer_list>
#include <string>
#include <utility>

#include "kitchen/cooking_item.h"
#include "kitchen/stove.h"
#include "kitchen_test_base.h"
#include "scenes/world1_kitchen.h"

namespace game::testing {

class KitchenTest : public KitchenTestBase {
 protected:
  void load(std::initializer_list<std::pair<const char*, int>> prefs = {}) {
    load_kitchen({"KitchenTest", 0}, prefs);
  }

  Stove& stove(const std::string& name) { return the<Stove>(name); }
  CookingItem* item_on(const std::string& stove_name) {
    Stove& s = stove(stove_name);
    return s.ItemOnStove ? s.ItemOnStove->GetComponent<CookingItem>() : nullptr;
  }
  // A kebab from the source, cooked on the first free kebab stove.
  CookingItem& cooked_kebab(const std::string& stove_name = "kebab_stove_0") {
    driver.tap(&object("kebab_source"));
    driver.advance(stove(stove_name).cooking_time + 0.1);
    return *item_on(stove_name);
  }

  // Presses on `what` and moves the pointer over `onto`, holding it there.
  void hold_over(engine::GameObject& what, engine::GameObject& onto) {
    const engine::Vec3 to = driver.scene().mainCamera()->WorldToScreenPoint(onto.transform().position());
    hold_at(what, {to.x, to.y});
  }
};

}  // namespace game::testing
