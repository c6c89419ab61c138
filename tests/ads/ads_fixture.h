#pragma once
// A headless driver whose advertising networks a test sets up, and a small screen with the ad
// controller and reward buttons on it.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "ads/ads_manager.h"
#include "ads/brisko_ads.h"
#include "ads/rewarded_video_button.h"
#include "platform/ad_services.h"
#include "platform/camera.h"
#include "platform/canvas.h"
#include "platform/image.h"
#include "platform/test_ad_network.h"
#include "scenes/process_wide_objects.h"
#include "scenes/reward_button_prefab.h"
#include "sim/driver.h"
#include "state/preferences.h"

namespace game::testing {

// Which advertising roles have a network.
struct Roles {
  bool mediation = true, second = true, video = true;
};

class AdsTest : public ::testing::Test {
 protected:

  // Replaces the driver's networks; call before the screen opens.
  void use_networks(engine::TestAdNetworkConfig config, Roles roles = {}) {
    auto reachable = std::make_shared<bool>(true);
    auto make = [&](const char* name, bool on, std::uint64_t seed) -> std::unique_ptr<engine::AdNetwork> {
      if (!on) return nullptr;
      return std::make_unique<engine::TestAdNetwork>(name, config, [reachable] { return *reachable; }, seed);
    };
    driver().runtime().services().ads = std::make_unique<engine::AdServices>(
        reachable, make("mediation", roles.mediation, 11), make("second", roles.second, 12), make("video", roles.video, 13));
  }
  void use_networks(std::unique_ptr<engine::AdServices> services) { driver().runtime().services().ads = std::move(services); }

  engine::AdServices& ads() { return *driver().runtime().services().ads; }
  static engine::TestAdNetwork& test(engine::AdNetwork* network) { return static_cast<engine::TestAdNetwork&>(*network); }

  // The controller and one reward button per kind given, named "reward_0", "reward_1", ...
  void open_screen(std::vector<RewardButtonKind> buttons = {}) {
    driver().runtime().registry().add("AdsScreen", [buttons](engine::Scene& scene) {
      scene.CreateObject("Main Camera").AddComponent<engine::Camera>();
      engine::GameObject& canvas = scene.CreateObject("Canvas");
      canvas.AddComponent<engine::Canvas>();
      add_process_wide_objects(scene);
      for (std::size_t i = 0; i < buttons.size(); ++i) {
        const float x = -300 + 250 * static_cast<float>(i);
        build_reward_button(scene, canvas, "reward_" + std::to_string(i), {x, 0, 200, 64}, buttons[i]);
      }
    });
    driver().load_scene("AdsScreen");
  }

  RewardedVideoButton& button(int i) {
    return *driver().find("reward_" + std::to_string(i))->GetComponent<RewardedVideoButton>();
  }
  bool press(int i) { return driver().press(driver().find("reward_" + std::to_string(i))); }
  float opacity(int i) { return driver().find("reward_" + std::to_string(i))->GetComponent<engine::Image>()->color.a; }
  AdsManager& controller() { return *AdsManager::instance; }

  // A new run: the old driver goes first, so the new one is the current runtime.
  void restart() {
    driver_.reset();
    driver_ = std::make_unique<sim::Driver>();
  }
  sim::Driver& driver() { return *driver_; }

 private:
  std::unique_ptr<sim::Driver> driver_ = std::make_unique<sim::Driver>();
};

}  // namespace game::testing
