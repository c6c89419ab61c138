#pragma once
// A headless driver (the game's scenes registered) and short ways to reach the parts of a
// card on an upgrade screen.
#include <gtest/gtest.h>

#include <string>

#include "platform/button.h"
#include "platform/text.h"
#include "sim/driver.h"

namespace game::testing {

class UpgradeScreenTest : public ::testing::Test {
 protected:
  std::string text_of(const std::string& object) {
    engine::GameObject* o = driver.find(object);
    const auto* t = o ? o->GetComponent<engine::Text>() : nullptr;
    return t ? t->text : "<no text " + object + ">";
  }
  bool shown(const std::string& object) {
    engine::GameObject* o = driver.find(object);
    return o && o->activeInHierarchy();
  }
  bool buy(const std::string& card) { return driver.press(driver.find(card + "_buy")); }

  sim::Driver driver;
};

}  // namespace game::testing
