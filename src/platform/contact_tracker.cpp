/*
 * Finds which pairs of areas overlap and tells the components on both objects when a pair meets or
 * parts. A step measures the live areas, compares the pairs found with the contacts kept from the
 * step before, then sends exits and after them enters. The end_contacts_of overloads end pairs
 * early, outside that comparison. A pair is stored lower address first, so it has one form
 * whichever area was listed first.
 */
#include "platform/contact_tracker.h"

#include <algorithm>

#include "platform/box_area.h"
#include "platform/scene.h"

namespace engine {
namespace {

bool takes_part(const BoxArea& area) {
  const GameObject& o = area.gameObject();
  return area.enabled && !o.is_destroying() && o.activeInHierarchy();
}

}  // namespace

// When either area is gone nobody is told, since the handlers take a reference to the other area.
void ContactTracker::send_exit(BoxArea* a, BoxArea* b) {
  // Copy the component lists: handlers may add components.
  if (a && b) {
    // Only the count is taken, so a component added by a handler misses this event. The size is
    // read again on each pass to keep the index inside a list that became shorter.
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

void ContactTracker::step(Scene& scene) {
  struct Entry {
    BoxArea* area;
    Rect rect;
  };
  std::vector<Entry> live;
  live.reserve(scene.areas().size());
  for (const auto& ref : scene.areas()) {
    BoxArea* area = ref.get();
    // Measured once, so one set of rectangles serves every pair in this step.
    if (area && takes_part(*area)) live.push_back({area, area->world_rect()});
  }
  std::vector<std::pair<BoxArea*, BoxArea*>> now;
  for (std::size_t i = 0; i < live.size(); ++i) {
    for (std::size_t j = i + 1; j < live.size(); ++j) {
      // Two areas on the same object never form a contact.
      if (&live[i].area->gameObject() == &live[j].area->gameObject()) continue;
      if (!live[i].rect.overlaps(live[j].rect)) continue;
      BoxArea* a = live[i].area;
      BoxArea* b = live[j].area;
      if (b < a) std::swap(a, b);
      now.emplace_back(a, b);
    }
  }
  // The binary_search below needs this order.
  std::sort(now.begin(), now.end());

  // Ends first: what stopped overlapping, or whose area is off, inactive or gone.
  std::vector<Contact> kept;
  std::vector<std::pair<BoxArea*, BoxArea*>> ended;
  for (auto& c : contacts_) {
    BoxArea* a = c.a.get();
    BoxArea* b = c.b.get();
    const bool still = a && b && std::binary_search(now.begin(), now.end(), std::make_pair(a, b));
    if (still) {
      kept.push_back(c);
    } else {
      ended.emplace_back(a, b);
    }
  }
  // Replaced before the exits go out, so a handler that calls touching() no longer sees the ended
  // pairs.
  contacts_ = std::move(kept);
  for (auto& [a, b] : ended) send_exit(a, b);

  for (auto& [a, b] : now) {
    const bool known = std::any_of(contacts_.begin(), contacts_.end(),
                                   [&](const Contact& c) { return c.a.get() == a && c.b.get() == b; });
    if (known) continue;
    contacts_.push_back({Ref<BoxArea>(a), Ref<BoxArea>(b)});
    send_enter(*a, *b);
  }
}

void ContactTracker::end_contacts_of(BoxArea& area) {
  std::vector<std::pair<BoxArea*, BoxArea*>> ended;
  std::erase_if(contacts_, [&](const Contact& c) {
    if (c.a.get() != &area && c.b.get() != &area) return false;
    // Pairs are collected here and reported after the erase, so no handler runs while contacts_ is
    // being changed.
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
