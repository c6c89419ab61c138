#include "platform/contact_tracker.h"

#include <algorithm>
#include <cmath>

#include "platform/scene.h"

namespace engine {
namespace {

bool takes_part(const BoxArea& area) {
  const GameObject& o = area.gameObject();
  return area.enabled && !o.is_destroying() && o.activeInHierarchy();
}

// A rectangle with a NaN overlaps nothing; leaving it out keeps the sort well defined.
bool comparable(const Rect& r) {
  return !std::isnan(r.min.x) && !std::isnan(r.min.y) && !std::isnan(r.max.x) && !std::isnan(r.max.y);
}

}  // namespace

void ContactTracker::send_exit(BoxArea* a, BoxArea* b) {
  // Index the component lists: handlers may add components.
  if (a && b) {
    auto on_a = a->gameObject().components().size();
    for (std::size_t i = 0; i < on_a && i < a->gameObject().components().size(); ++i)
      a->gameObject().components()[i]->OnTriggerExit(*b);
    auto on_b = b->gameObject().components().size();
    for (std::size_t i = 0; i < on_b && i < b->gameObject().components().size(); ++i)
      b->gameObject().components()[i]->OnTriggerExit(*a);
  }
}

void ContactTracker::send_enter(BoxArea& a, BoxArea& b) {
  auto on_a = a.gameObject().components().size();
  for (std::size_t i = 0; i < on_a && i < a.gameObject().components().size(); ++i)
    a.gameObject().components()[i]->OnTriggerEnter(b);
  auto on_b = b.gameObject().components().size();
  for (std::size_t i = 0; i < on_b && i < b.gameObject().components().size(); ++i)
    b.gameObject().components()[i]->OnTriggerEnter(a);
}

void ContactTracker::collect_live(Scene& scene) {
  live_.clear();
  float low_x = INFINITY, high_x = -INFINITY, low_y = INFINITY, high_y = -INFINITY;
  for (const auto& ref : scene.areas()) {
    BoxArea* area = ref.get();
    if (!area || !takes_part(*area)) continue;
    const Rect rect = area->world_rect();
    if (!comparable(rect)) continue;
    live_.push_back({area, &area->gameObject(), rect, 0, 0});
    low_x = std::min(low_x, rect.min.x);
    high_x = std::max(high_x, rect.max.x);
    low_y = std::min(low_y, rect.min.y);
    high_y = std::max(high_y, rect.max.y);
  }
  // Sweep along the axis the areas spread out on most, so few of them share a stretch of it.
  const bool along_x = high_x - low_x >= high_y - low_y;
  for (Entry& e : live_) {
    e.low = along_x ? e.rect.min.x : e.rect.min.y;
    e.high = along_x ? e.rect.max.x : e.rect.max.y;
  }
}

void ContactTracker::find_overlaps() {
  std::sort(live_.begin(), live_.end(), [](const Entry& p, const Entry& q) { return p.low < q.low; });
  now_.clear();
  for (std::size_t i = 0; i < live_.size(); ++i) {
    const Entry& first = live_[i];
    for (std::size_t j = i + 1; j < live_.size() && live_[j].low < first.high; ++j) {
      const Entry& second = live_[j];
      if (first.object == second.object || !first.rect.overlaps(second.rect)) continue;
      BoxArea* a = first.area;
      BoxArea* b = second.area;
      if (b->contact_order_ < a->contact_order_) std::swap(a, b);
      now_.push_back({a->contact_order_, b->contact_order_, a, b, false});
    }
  }
  std::sort(now_.begin(), now_.end());
}

void ContactTracker::step(Scene& scene) {
  collect_live(scene);
  find_overlaps();

  // Ends first: what stopped overlapping, or whose area is off, inactive or gone.
  kept_.clear();
  ended_.clear();
  for (Contact& c : contacts_) {
    BoxArea* a = c.a.get();
    BoxArea* b = c.b.get();
    auto it = now_.end();
    if (a && b) {
      const Pair key{c.order_a, c.order_b, a, b, false};
      it = std::lower_bound(now_.begin(), now_.end(), key);
      if (it != now_.end() && (key < *it)) it = now_.end();
    }
    if (it != now_.end()) {
      it->known = true;
      kept_.push_back(std::move(c));
    } else {
      ended_.emplace_back(a, b);
    }
  }
  contacts_.swap(kept_);
  kept_.clear();
  for (auto& [a, b] : ended_) send_exit(a, b);

  for (const Pair& p : now_) {
    if (p.known) continue;
    contacts_.push_back({Ref<BoxArea>(p.a), Ref<BoxArea>(p.b), p.order_a, p.order_b});
    send_enter(*p.a, *p.b);
  }
}

void ContactTracker::end_contacts_of(BoxArea& area) {
  std::vector<std::pair<BoxArea*, BoxArea*>> ended;
  std::erase_if(contacts_, [&](const Contact& c) {
    if (c.a.get() != &area && c.b.get() != &area) return false;
    ended.emplace_back(c.a.get(), c.b.get());
    return true;
  });
  for (auto& [a, b] : ended) send_exit(a, b);
}

void ContactTracker::end_contacts_of(GameObject& object) {
  std::vector<std::pair<BoxArea*, BoxArea*>> ended;
  std::erase_if(contacts_, [&](const Contact& c) {
    BoxArea* a = c.a.get();
    BoxArea* b = c.b.get();
    const bool involved = (a && a->gameObject().transform().IsChildOf(object)) ||
                          (b && b->gameObject().transform().IsChildOf(object));
    if (involved) ended.emplace_back(a, b);
    return involved;
  });
  for (auto& [a, b] : ended) send_exit(a, b);
}

bool ContactTracker::touching(const BoxArea& a, const BoxArea& b) const {
  return std::any_of(contacts_.begin(), contacts_.end(), [&](const Contact& c) {
    return (c.a.get() == &a && c.b.get() == &b) || (c.a.get() == &b && c.b.get() == &a);
  });
}

}  // namespace engine
