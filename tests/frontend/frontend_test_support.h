#pragma once
// Shared pieces of the view's tests: a runtime holding one scene built by the test, and SDL
// started without a display.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>

#include "frontend/sdl_session.h"
#include "platform/camera.h"
#include "platform/runtime.h"

namespace frontend::testing {

// A runtime whose current scene is what `build` makes, started (one frame run).
inline std::unique_ptr<engine::Runtime> runtime_with(std::function<void(engine::Scene&)> build) {
  auto runtime = std::make_unique<engine::Runtime>(engine::Services::for_tests());
  runtime->registry().add("test scene", std::move(build));
  EXPECT_TRUE(runtime->load_now("test scene"));
  runtime->Step(1.0 / 60);
  return runtime;
}

// A camera at the origin showing 10 world units of height (72 pixels per unit).
inline engine::Camera& add_camera(engine::Scene& scene, engine::Color background = {0, 0, 0, 1}) {
  auto& object = scene.CreateObject("Main Camera");
  object.transform().setLocalPosition({0, 0, -10});
  auto& camera = object.AddComponent<engine::Camera>();
  camera.background = background;
  return camera;
}

class SdlTest : public ::testing::Test {
 protected:
  void SetUp() override {
    std::string error;
    session_ = SdlSession::start(false, error);
    ASSERT_TRUE(session_) << error;
  }
  void TearDown() override { session_.reset(); }

 private:
  std::unique_ptr<SdlSession> session_;
};

}  // namespace frontend::testing
