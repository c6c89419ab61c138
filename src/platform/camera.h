#pragma once
// Orthographic camera: converts between screen points (pixels of the 1280x720 virtual
// screen, origin top left) and world points at a depth.
#include "platform/component.h"

namespace engine {

class Camera : public Component {
 public:
  ENGINE_COMPONENT(Camera)
  float orthographicSize = 5.0f;  // half the visible height, in world units
  float aspect = kScreenWidth / kScreenHeight;
  Color background{0.2f, 0.2f, 0.25f, 1};

  // `screen.z` is the distance in front of the camera, as engines take it.
  Vec3 ScreenToWorldPoint(Vec3 screen) const;
  Vec3 WorldToScreenPoint(Vec3 world) const;
  float world_units_per_pixel() const { return 2 * orthographicSize / kScreenHeight; }
};

}  // namespace engine
