#pragma once
// A small screen with the prize wheel, the achievements panel and a top bar that counts its
// redraws, driven headless with a wall clock the test moves.
#include <gtest/gtest.h>

#include <chrono>
#include <string>

#include "platform/camera.h"
#include "platform/canvas.h"
#include "platform/image.h"
#include "platform/text.h"
#include "platform/wall_clock.h"
#include "rewards/achievment_and_mission_manager.h"
#include "rewards/spin_wheel.h"
#include "rewards/time_handler.h"
#include "scenes/achievements_panel_prefab.h"
#include "scenes/process_wide_objects.h"
#include "scenes/spin_wheel_prefab.h"
#include "sim/driver.h"
#include "state/preferences.h"
#include "state/top_bar.h"

namespace game::testing {

class CountingTopBar : public TopBar {
 public:
  ENGINE_COMPONENT(CountingTopBar)
  int redraws = 0;
  void Update_UI() override { ++redraws; }
};

class RewardsTest : public ::testing::Test {
 protected:
  RewardsTest() {
    clock().set(engine::WallClock::TimePoint(std::chrono::hours(24 * 365 * 50)));
    driver.runtime().registry().add("Blank", [](engine::Scene&) {});
    driver.runtime().registry().add("RewardsScreen", [](engine::Scene& scene) {
      scene.CreateObject("Main Camera").AddComponent<engine::Camera>();
      engine::GameObject& canvas = scene.CreateObject("Canvas");
      canvas.AddComponent<engine::Canvas>();
      add_process_wide_objects(scene);
      scene.CreateObject("top_bar").AddComponent<CountingTopBar>();
      build_spin_wheel(scene, canvas, {480, -250, 220, 64});
      AchievmentAndMissionManager& panel = build_achievements_panel(scene);
      build_achievements_button(scene, canvas, {560, 250, 80, 80}, panel);
    });
  }

  void open() { driver.load_scene("RewardsScreen"); }
  // Leaves for a screen without the wheel (the wheel saves its countdown on the way out).
  void leave() { driver.load_scene("Blank"); }
  engine::FakeWallClock& clock() { return static_cast<engine::FakeWallClock&>(*driver.runtime().services().clock); }
  // Real time and the wall clock move together, as they do for a player.
  void wait(double seconds) {
    const int frames = static_cast<int>(seconds / sim::Driver::kFrame + 0.5);
    for (int i = 0; i < frames; ++i) {
      clock().set(clock().now() + std::chrono::microseconds(16667));
      driver.step(1);
    }
  }
  std::string text_of(const std::string& name) {
    engine::GameObject* o = driver.find(name);
    const auto* t = o ? o->GetComponent<engine::Text>() : nullptr;
    return t ? t->text : "<no text " + name + ">";
  }
  bool shown(const std::string& name) {
    engine::GameObject* o = driver.find(name);
    return o && o->activeInHierarchy();
  }
  SpinWheel& wheel() { return *driver.find_object<SpinWheel>(); }
  TimeHandler& timer() { return *driver.find_object<TimeHandler>(); }
  CountingTopBar& top_bar() { return *driver.find_object<CountingTopBar>(); }
  AchievmentAndMissionManager& panel() { return *driver.find_object<AchievmentAndMissionManager>(); }

  sim::Driver driver;
};

}  // namespace game::testing
