#pragma once
// A horizontal strip of interface objects that the pointer drags sideways and that arrow
// buttons move by a page, always kept between its two end positions.
#include "platform/component.h"
#include "platform/tween.h"

namespace game {

class ScrollStrip : public engine::Component {
 public:
  ENGINE_COMPONENT(ScrollStrip)
  float min_x = 0;  // local x that shows the far end of the strip
  float max_x = 0;  // local x that shows its start
  float page = 900;
  static constexpr double kPageSeconds = 0.3;

  void page_forward() { scroll_by(-page); }
  void page_back() { scroll_by(page); }
  void scroll_by(float dx);

  void OnPointerDown(const engine::PointerEvent& event) override;
  void OnPointerDrag(const engine::PointerEvent& event) override;

 private:
  float clamped(float x) const;
  float grab_pointer_x_ = 0;
  float grab_strip_x_ = 0;
  engine::TweenHandle paging_;
};

}  // namespace game
