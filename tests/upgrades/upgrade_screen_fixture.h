#pragma once
// A headless driver with the three upgrade screens available, and short ways to reach the
// parts of a card.
#include <gtest/gtest.h>

#include <string>

#include "platform/button.h"
#include "platform/text.h"
#include "scenes/upgrade_scenes.h"
#include "sim/driver.h"

namespace game::testing {

class UpgradeScreenTest : public ::testing::Test {
 protected:
  UpgradeScreenTest() {
    auto& registry = driver.runtime().registry();
    if (!registry.position_of("UpgradeScene")) registry.add("UpgradeScene", build_upgrade_scene);
    if (!registry.position_of("T2UpgradeScene")) registry.add("T2UpgradeScene", build_t2_upgrade_scene);
    if (!registry.position_of("T3UpgradeScene")) registry.add("T3UpgradeScene", build_t3_upgrade_scene);
  }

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
