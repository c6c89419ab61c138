#pragma once
// A stand-alone drag for objects that the interface system's drag events move rather than
// TapDrag: on every drag step the object goes to the world point under the pointer, 100
// units in front of `camera`. Drag start and end do nothing.
#include "platform/camera.h"
#include "platform/component.h"

namespace game {

class SampleDrag : public engine::Component {
 public:
  ENGINE_COMPONENT(SampleDrag)
  static constexpr float kDepth = 100;
  engine::Ref<engine::Camera> camera;  // set in the scene

  void OnPointerDrag(const engine::PointerEvent& event) override;
};

}  // namespace game
