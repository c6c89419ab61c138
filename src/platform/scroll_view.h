#pragma once
// A vertical list on a screen-space canvas: the active children of `content` (a child at the
// centre of this object) are stacked from the top of this object's Image, each as tall as its own Image, and the list scrolls by a
// drag on it or the mouse wheel over it, never past its first or last entry. Put a RectMask
// beside it so entries outside are not drawn. With `followEnd`, an entry added at the end
// scrolls the list to it (a chat). Without `stackEntries` the content keeps its own arrangement
// (a grid of cards, or groups of them of which one is shown) and the view moves it as a whole,
// the top of what it shows at the view's top when unscrolled.
#include "platform/component.h"

namespace engine {

class ScrollView : public Component {
 public:
  ENGINE_COMPONENT(ScrollView)
  Ref<GameObject> content;
  float padding = 10;
  float spacing = 10;
  float wheelStep = 40;  // pixels per wheel notch
  bool followEnd = true;
  bool stackEntries = true;

  // Pixels scrolled from the top (0 = the first entry at the top).
  float scroll() const { return scroll_; }
  void set_scroll(float pixels);
  void ScrollToEnd();
  // Height of all entries with padding and spacing, and the most that can be scrolled.
  float content_height() const;
  float max_scroll() const;
  float view_height() const;

  void Start() override { Arrange(); }
  void Update() override;
  void OnPointerDown(const PointerEvent& event) override;
  void OnPointerDrag(const PointerEvent& event) override;

  // Places the entries now.
  void Arrange();

 private:
  float view_top() const { return view_height() / 2 - padding + scroll_; }
  void move_content(GameObject& list);
  float scroll_ = 0;
  float drag_from_ = 0;
  float scroll_at_press_ = 0;
  int entries_seen_ = 0;
};

}  // namespace engine
