/*
 * Maps points between the virtual screen and the world around the camera's position; rotation
 * plays no part, and the two methods are inverses.
 */
#include "platform/camera.h"

#include "platform/game_object.h"

namespace engine {

Vec3 Camera::ScreenToWorldPoint(Vec3 screen) const {
  const Vec3 eye = gameObject().transform().position();
  const float half_h = orthographicSize, half_w = orthographicSize * aspect;
  // Screen (960, 180) gives nx = 0.5 and ny = 0.5; with size 5 that is 2.5 units above the eye.
  const float nx = screen.x / kScreenWidth * 2 - 1;
  const float ny = 1 - screen.y / kScreenHeight * 2;
  return {eye.x + nx * half_w, eye.y + ny * half_h, eye.z + screen.z};
}

Vec3 Camera::WorldToScreenPoint(Vec3 world) const {
  const Vec3 eye = gameObject().transform().position();
  const float half_h = orthographicSize, half_w = orthographicSize * aspect;
  const float nx = (world.x - eye.x) / half_w;
  const float ny = (world.y - eye.y) / half_h;
  return {(nx + 1) / 2 * kScreenWidth, (1 - ny) / 2 * kScreenHeight, world.z - eye.z};
}

}  // namespace engine
