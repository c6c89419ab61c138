#pragma once
// The bite marks of EatScript: inside a fixed rectangle of the world a touch stamps a copy of
// the scene's "DepthMask" object and plays its "eatingsound".
#include "platform/math.h"

namespace engine {
class Scene;
}

namespace game {

class FinalScene {
 public:
  static constexpr float kMinX = -2.4f, kMaxX = 2.4f, kMinY = -1.91f, kMaxY = 0.0f;  // bounds excluded
  static constexpr const char* kMaskName = "DepthMask";
  static constexpr const char* kSoundName = "eatingsound";

  explicit FinalScene(engine::Scene* scene = nullptr) : scene_(scene) {}

  static bool inside(float x, float y) { return x > kMinX && x < kMaxX && y > kMinY && y < kMaxY; }
  // True when a mark was stamped.
  bool AddMask(float x, float y);

 private:
  engine::Scene* scene_;
};

}  // namespace game
