#pragma once
// A headless driver with the game's scenes, and short ways to look at what a screen shows.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/browser.h"
#include "platform/text.h"
#include "progression/ad_requests.h"
#include "sim/driver.h"

namespace game::testing {

class JourneyTest : public ::testing::Test {
 protected:
  // Active, and not shrunk to nothing by a hidden dialog or pop-up above it.
  bool shown(const std::string& name) {
    engine::GameObject* o = driver.find(name);
    if (!o || !o->activeInHierarchy()) return false;
    const engine::Vec3 s = o->transform().lossyScale();
    return s.x > 0 && s.y > 0;
  }
  std::string text_of(const std::string& name) {
    engine::GameObject* o = driver.find(name);
    const auto* t = o ? o->GetComponent<engine::Text>() : nullptr;
    return t ? t->text : "<no text " + name + ">";
  }
  bool press(const std::string& name) { return driver.press(driver.find(name)); }
  const std::string& scene_name() { return driver.scene().name(); }
  void back_key() {
    driver.scene().post_key(engine::Key::Back);
    driver.step(1);
  }
  const std::vector<std::string>& opened_pages() {
    return static_cast<engine::RecordingBrowser&>(*driver.runtime().services().browser).opened();
  }
  int interstitials() { return AdRequests::current().interstitials; }

  sim::Driver driver;
};

}  // namespace game::testing
