/*
 * Turns queued pointer events into calls on the object under the pointer. step drains the queue; a
 * press tries the interface first and then the world and captures what it hits, and later drags
 * and the release go to that object wherever the pointer is. With click_to_carry on, a short click
 * on an object that follows the pointer moves it to carried_ with its release held back, until a
 * later press drops it or it is put back. held_, swallow_up_ and drop_frames_ hold the state
 * between events.
 */
#include "platform/pointer_dispatcher.h"

#include <algorithm>
#include <utility>

#include "platform/box_area.h"
#include "platform/button.h"
#include "platform/camera.h"
#include "platform/canvas.h"
#include "platform/canvas_group.h"
#include "platform/image.h"
#include "platform/rect_mask.h"
#include "platform/runtime.h"
#include "platform/scene.h"
#include "platform/sprite_renderer.h"

namespace engine {
namespace {

const Canvas* screen_canvas_of(const GameObject& object) {
  for (const GameObject* o = &object; o; o = o->transform().parent()) {
    // The nearest canvas decides: under a world canvas the answer is null, even if a canvas higher
    // up is in screen space.
    if (const Canvas* c = o->GetComponent<Canvas>()) return c->screenSpace ? c : nullptr;
  }
  return nullptr;
}

// Sibling-index path from the root: later paths draw on top.
std::vector<int> hierarchy_path(const Scene& scene, const GameObject& object) {
  // Paths compare as vectors, the first difference deciding, and a parent is a prefix of its
  // child: {2, 0} < {2, 0, 1} < {2, 1}, so a child lies above its parent. The root's own step is
  // its place in the scene's object list.
  std::vector<int> path;
  const GameObject* o = &object;
  for (; o->transform().parent(); o = o->transform().parent()) path.push_back(o->transform().GetSiblingIndex());
  const auto& all = scene.objects();
  const auto it = std::find_if(all.begin(), all.end(), [&](const auto& p) { return p.get() == o; });
  path.push_back(static_cast<int>(it - all.begin()));
  std::reverse(path.begin(), path.end());
  return path;
}

bool inside(const GameObject& object, Vec2 canvas_point) {
  Vec2 min, max;
  if (!PointerDispatcher::screen_rect_of(object, min, max)) return false;
  // screen_rect_of gives screen pixels; compare in the same space. A rectangle shrunk to
  // nothing (a dialog hidden at scale 0) takes no press.
  const Vec2 screen{canvas_point.x + kScreenWidth / 2, kScreenHeight / 2 - canvas_point.y};
  return max.x > min.x && max.y > min.y && screen.x >= min.x && screen.x <= max.x && screen.y >= min.y &&
         screen.y <= max.y;
}

void collect_ui_hits(const GameObject& object, Vec2 canvas_point, std::vector<const GameObject*>& hits) {
  if (!object.activeInHierarchy() || object.is_destroying()) return;
  // A group that lets presses through takes out its whole subtree, not just its own image.
  if (const CanvasGroup* group = object.GetComponent<CanvasGroup>(); group && group->enabled && !group->blocksRaycasts)
    return;
  const Image* image = object.GetComponent<Image>();
  if (image && image->enabled && image->raycastTarget && inside(object, canvas_point)) hits.push_back(&object);
  // What a mask clips away cannot be pressed either.
  if (const RectMask* mask = object.GetComponent<RectMask>(); mask && mask->enabled && !inside(object, canvas_point)) return;
  // Parents are added before children and siblings in order, so the last hit is the one drawn on
  // top; ui_hit relies on this.
  for (const GameObject* child : object.transform().children()) collect_ui_hits(*child, canvas_point, hits);
}

GameObject* ui_hit(Scene& scene, Vec2 screen) {
  // Canvas points start at the screen's centre with y up. On a 1000 by 600 screen the pixel (700,
  // 100) becomes (200, 200), and inside turns it back.
  const Vec2 canvas_point{screen.x - kScreenWidth / 2, kScreenHeight / 2 - screen.y};
  std::vector<std::pair<int, const GameObject*>> canvases;
  for (GameObject* root : scene.roots()) {
    const Canvas* c = root->GetComponent<Canvas>();
    if (c && c->screenSpace && root->activeInHierarchy()) canvases.emplace_back(c->sortingOrder, root);
  }
  std::stable_sort(canvases.begin(), canvases.end(),
                   [](const auto& a, const auto& b) { return a.first > b.first; });
  for (const auto& [order, root] : canvases) {
    std::vector<const GameObject*> hits;
    collect_ui_hits(*root, canvas_point, hits);
    if (!hits.empty()) return const_cast<GameObject*>(hits.back());  // drawn last = on top
  }
  return nullptr;
}

int draw_order_of(const GameObject& object) {
  if (const SpriteRenderer* s = object.GetComponent<SpriteRenderer>()) return s->sortingOrder;
  for (const GameObject* o = &object; o; o = o->transform().parent()) {
    if (const Canvas* c = o->GetComponent<Canvas>()) return c->sortingOrder;
  }
  return 0;
}

GameObject* world_hit(Scene& scene, Vec2 screen) {
  const Camera* camera = scene.mainCamera();
  if (!camera) return nullptr;
  const Vec3 world = camera->ScreenToWorldPoint({screen.x, screen.y, 0});
  GameObject* best = nullptr;
  int best_order = 0;
  std::vector<int> best_path;
  for (const auto& ref : scene.areas()) {
    BoxArea* area = ref.get();
    if (!area || !area->enabled) continue;
    GameObject& object = area->gameObject();
    if (object.is_destroying() || !object.activeInHierarchy() || screen_canvas_of(object)) continue;
    if (!area->world_rect().contains(world.xy())) continue;
    const int order = draw_order_of(object);
    // Order is compared before the path is built: order 3 loses to a best of 5 at once, while 5
    // against 5 goes to the later path.
    if (best && order < best_order) continue;
    auto path = hierarchy_path(scene, object);
    if (best && order == best_order && path < best_path) continue;
    best = &object;
    best_order = order;
    best_path = std::move(path);
  }
  return best;
}

// A press on a label or icon inside a button belongs to the button, so the climb stops at the
// nearest one; without one the hit stands.
GameObject* with_button(GameObject* hit) {
  for (GameObject* o = hit; o; o = o->transform().parent()) {
    if (o->GetComponent<Button>()) return o;
  }
  return hit;
}

bool follows_pointer(const GameObject& object) {
  for (const auto& c : object.components())
    if (c->enabled && c->FollowsPointer()) return true;
  return false;
}

template <class Fn>
void for_enabled_components(GameObject& object, Fn fn) {
  // Goes by index and reads the size again on each pass, since a handler may add components and so
  // invalidate iterators.
  for (std::size_t i = 0; i < object.components().size(); ++i) {
    Component& c = *object.components()[i];
    if (c.enabled) fn(c);
  }
}

}  // namespace

bool PointerDispatcher::screen_rect_of(const GameObject& object, Vec2& min, Vec2& max) {
  if (!screen_canvas_of(object)) return false;
  Vec2 size{0, 0};
  if (const Image* image = object.GetComponent<Image>()) size = image->size;
  const Vec3 s = object.transform().lossyScale();
  const Vec3 p = object.transform().position();
  // An image 200 wide at scale 0.5 reaches 50 to each side of its centre; the absolute value keeps
  // min from passing max when mirrored. Without an Image the size is zero.
  const float hx = std::abs(size.x * s.x) / 2, hy = std::abs(size.y * s.y) / 2;
  const Vec2 center{p.x + kScreenWidth / 2, kScreenHeight / 2 - p.y};
  min = {center.x - hx, center.y - hy};
  max = {center.x + hx, center.y + hy};
  return true;
}

GameObject* PointerDispatcher::hit_test(Scene& scene, Vec2 screen) {
  if (GameObject* ui = ui_hit(scene, screen)) return with_button(ui);
  return world_hit(scene, screen);
}

void PointerDispatcher::down(Scene& scene, Vec2 screen) {
  position_ = screen;
  if (held_) return;  // one pointer: a second press while held is ignored
  if (carried_) {
    press_while_carrying(scene, screen);
    return;
  }
  press(scene, screen);
}

void PointerDispatcher::press(Scene& scene, Vec2 screen) {
  held_ = true;
  pressed_at_ = screen;
  GameObject* hit = hit_test(scene, screen);
  captured_ = hit;
  pressed_button_.reset();
  // Told of misses too, so this comes before the null check.
  scene.text_input().pressed(hit);
  if (!hit) return;
  // A button that is disabled or not interactable is still captured and gets no click:
  // pressed_button_ stays empty, which up looks at.
  if (Button* button = hit->GetComponent<Button>(); button && button->interactable && button->enabled)
    pressed_button_ = button;
  const PointerEvent event{screen};
  for_enabled_components(*hit, [&](Component& c) { c.OnPointerDown(event); });
}

void PointerDispatcher::press_while_carrying(Scene& scene, Vec2 screen) {
  GameObject* carried = carried_.get();
  GameObject* hit = hit_test(scene, screen);
  if (hit && (hit == carried || hit->transform().IsChildOf(*carried))) {
    put_back_carried();
    // This press only ended the carry and captured nothing, so up must skip its release.
    held_ = swallow_up_ = true;
    return;
  }
  if (hit && screen_canvas_of(*hit)) {  // the interface: a button is pressed as it is
    // Put back first: press overwrites pressed_at_, which put_back_carried still needs as the
    // place where the object was picked up.
    put_back_carried();
    press(scene, screen);
    return;
  }
  held_ = swallow_up_ = true;
  drop_at_ = screen;
  drop_frames_ = kSettleFrames;
  const PointerEvent event{screen};
  for_enabled_components(*carried, [&](Component& c) { c.OnPointerDrag(event); });
}

void PointerDispatcher::drag(Vec2 screen) {
  position_ = screen;
  GameObject* object = captured_.get();
  if (!held_ || !object) return;
  const PointerEvent event{screen};
  for_enabled_components(*object, [&](Component& c) { c.OnPointerDrag(event); });
}

void PointerDispatcher::up(Scene& scene, Vec2 screen) {
  position_ = screen;
  if (!held_) return;
  held_ = false;
  if (std::exchange(swallow_up_, false)) return;
  GameObject* object = captured_.get();
  captured_.reset();
  if (!object) return;
  const bool click = (screen - pressed_at_).length() <= kClickSlop;
  // The object gets no OnPointerUp here; settle_drop or put_back_carried sends it later.
  if (scene.runtime().access.click_to_carry && click && !pressed_button_ && follows_pointer(*object)) {
    carried_ = object;
    return;
  }
  release(*object, screen, false);
  Button* button = pressed_button_.get();
  pressed_button_.reset();
  // The button is checked again because the release handlers have just run and may have switched
  // it off; the second hit test drops the click if the pointer slid off.
  if (!button || !button->interactable || !button->isActiveAndEnabled()) return;
  GameObject* over = hit_test(scene, screen);
  if (over && over->transform().IsChildOf(button->gameObject())) button->Click();
}

void PointerDispatcher::release(GameObject& object, Vec2 screen, bool cancelled) {
  releasing_ = &object;
  release_cancelled_ = cancelled;
  const PointerEvent event{screen, cancelled};
  for_enabled_components(object, [&](Component& c) { c.OnPointerUp(event); });
  releasing_.reset();
  release_cancelled_ = false;
}

void PointerDispatcher::put_back_carried() {
  GameObject* object = carried_.get();
  carried_.reset();
  drop_frames_ = 0;
  if (object) release(*object, pressed_at_, true);
}

// The frames between putting a carried object down and its release, as a drag's last ones.
void PointerDispatcher::settle_drop() {
  GameObject* object = carried_.get();
  if (!object) {
    drop_frames_ = 0;
    return;
  }
  // Were kSettleFrames 3, the press itself would send one drag, the next two steps one each, and
  // the third step the release.
  if (--drop_frames_ > 0) {
    const PointerEvent event{drop_at_};
    for_enabled_components(*object, [&](Component& c) { c.OnPointerDrag(event); });
    return;
  }
  carried_.reset();
  release(*object, drop_at_, false);
}

// What can no longer be carried (switched off, gone still, the option turned off) is put back.
void PointerDispatcher::check_carried(const Scene& scene) {
  // A drop under way is left to settle_drop.
  if (!carried_ || drop_frames_ > 0) return;
  GameObject& object = *carried_;
  const BoxArea* area = object.GetComponent<BoxArea>();
  const bool usable = object.activeInHierarchy() && !object.is_destroying() && (!area || area->enabled) &&
                      follows_pointer(object) && scene.runtime().access.click_to_carry;
  if (!usable) put_back_carried();
}

void PointerDispatcher::step(Scene& scene, const std::function<void(std::uint64_t)>& before_event) {
  wheel_ = wheel_queued_;
  wheel_queued_ = 0;
  if (drop_frames_ > 0) {
    settle_drop();
    if (drop_frames_ > 0) return;  // presses wait until the carried object has landed
  }
  check_carried(scene);
  // The queue is taken out before handlers run, so an event they add to it waits for a later step.
  auto events = std::move(queue_);
  queue_.clear();
  // With posted_ at 10 and 3 events taken, they are numbered 7, 8 and 9.
  std::uint64_t number = posted_ - events.size();
  bool moved = false;
  for (const auto& e : events) {
    if (before_event) before_event(number++);
    switch (e.action) {
      case PointerAction::Down: down(scene, e.screen); break;
      case PointerAction::Move:
        drag(e.screen);
        moved = true;
        break;
      case PointerAction::Up: up(scene, e.screen); break;
    }
  }
  // A held pointer drags every frame, moved or not.
  if (held_ && !moved) drag(position_);
}

}  // namespace engine
