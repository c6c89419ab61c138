#pragma once
// An interface picture with an optional fill, sized in its canvas's units (pixels on a
// screen-space canvas). State only; the frontend draws it.
#include <string>

#include "platform/component.h"

namespace engine {

enum class FillMethod { None, Horizontal, Vertical, Radial360 };

class Image : public Component {
 public:
  ENGINE_COMPONENT(Image)
  std::string sprite;
  Color color;
  float fillAmount = 1.0f;     // 0..1 of the picture shown, by fillMethod
  FillMethod fillMethod = FillMethod::None;
  Vec2 size{100, 100};
  bool raycastTarget = true;   // blocks and receives the pointer on screen-space canvases

  // Sizes the image to its picture's native size, when the picture's size is known.
  void SetNativeSize();
};

}  // namespace engine
