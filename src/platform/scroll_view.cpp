/*
 * Turns a scroll distance in pixels into positions, either for each entry of a stacked list or for
 * the content as a whole. The wheel, a drag and a jump to the end all finish in set_scroll, which
 * clamps the distance against the content as measured at that moment and then runs Arrange. Update
 * does this every frame, so entries that appear, vanish or change size are picked up without a
 * call from outside.
 */
#include "platform/scroll_view.h"

#include <algorithm>

#include "platform/game_object.h"
#include "platform/image.h"
#include "platform/pointer_dispatcher.h"
#include "platform/scene.h"

namespace engine {

namespace {

float height_of(const GameObject& entry) {
  const Image* image = entry.GetComponent<Image>();
  return image ? image->size.y * std::abs(entry.transform().localScale().y) : 0.0f;
}

template <class Fn>
void for_entries(const GameObject& content, Fn fn) {
  for (GameObject* child : content.transform().children())
    if (child->activeSelf() && !child->is_destroying()) fn(*child);
}

// The top and bottom of what the content shows, in its own units: its entries' pictures, and
// those of a group without a picture of its own, where it places them.
struct Span {
  float top = 0, bottom = 0;
  bool any = false;
  void add(float t, float b) {
    top = any ? std::max(top, t) : t;
    bottom = any ? std::min(bottom, b) : b;
    any = true;
  }
};
void add_span(const GameObject& content, float offset, Span& span) {
  for_entries(content, [&](const GameObject& entry) {
    const float y = offset + entry.transform().localPosition().y;
    // An entry with an Image counts as one block and its children are not visited. Without one,
    // its offset is carried down: a picture 100 high at y 50 in a group at y -200 spans -100 to
    // -200.
    if (entry.GetComponent<Image>()) {
      span.add(y + height_of(entry) / 2, y - height_of(entry) / 2);
    } else {
      add_span(entry, y, span);
    }
  });
}
Span span_of(const GameObject& content) {
  Span span;
  add_span(content, 0, span);
  return span;
}

}  // namespace

float ScrollView::view_height() const {
  const Image* image = GetComponent<Image>();
  return image ? image->size.y : 0.0f;
}

float ScrollView::content_height() const {
  const GameObject* list = content.get();
  if (!list) return 0;
  if (!stackEntries) {
    const Span span = span_of(*list);
    return span.any ? span.top - span.bottom + 2 * padding : 0;
  }
  float height = 0;
  int count = 0;
  for_entries(*list, [&](const GameObject& entry) {
    height += height_of(entry);
    ++count;
  });
  // Spacing lies only between entries, padding at both ends: three entries of 100 with the
  // defaults give 300 + 20 + 20 = 340.
  return count == 0 ? 0 : height + spacing * static_cast<float>(count - 1) + 2 * padding;
}

float ScrollView::max_scroll() const { return std::max(0.0f, content_height() - view_height()); }

void ScrollView::set_scroll(float pixels) {
  scroll_ = std::clamp(pixels, 0.0f, max_scroll());
  Arrange();
}

void ScrollView::ScrollToEnd() { set_scroll(max_scroll()); }

void ScrollView::Update() {
  PointerDispatcher& pointer = scene().pointer();
  if (pointer.wheel() != 0) {
    Vec2 min, max;
    const Vec2 at = pointer.position();
    if (PointerDispatcher::screen_rect_of(gameObject(), min, max) && at.x >= min.x && at.x <= max.x && at.y >= min.y &&
        at.y <= max.y)
      scroll_ -= pointer.wheel() * wheelStep;
  }
  int entries = 0;
  if (const GameObject* list = content.get()) for_entries(*list, [&](const GameObject&) { ++entries; });
  // The count starts at 0, so a list that already has entries also jumps to its end on the first
  // Update. A removal only lowers the count.
  if (followEnd && entries > entries_seen_) scroll_ = max_scroll();
  entries_seen_ = entries;
  set_scroll(scroll_);
}

void ScrollView::OnPointerDown(const PointerEvent& event) {
  drag_from_ = event.screen_position.y;
  scroll_at_press_ = scroll_;
}

void ScrollView::OnPointerDrag(const PointerEvent& event) {
  // Dragging up (smaller y on screen) brings later entries into view.
  set_scroll(scroll_at_press_ + (drag_from_ - event.screen_position.y));
}

void ScrollView::move_content(GameObject& list) {
  const Span span = span_of(list);
  const Vec3 p = list.transform().localPosition();
  // Cancels the span's own top, so the highest picture meets view_top() wherever the content's
  // origin lies.
  list.transform().setLocalPosition({p.x, view_top() - span.top, p.z});
}

void ScrollView::Arrange() {
  GameObject* list = content.get();
  if (!list) return;
  if (!stackEntries) return move_content(*list);
  float top = view_top();
  for (GameObject* child : list->transform().children()) {
    if (!child->activeSelf() || child->is_destroying()) continue;
    const float h = height_of(*child);
    const Vec3 p = child->transform().localPosition();
    // Positions are centres: in a view 200 high, unscrolled, the top is 90, so a first entry of
    // 100 sits at 40.
    child->transform().setLocalPosition({p.x, top - h / 2, p.z});
    top -= h + spacing;
  }
}

}  // namespace engine
