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

// When either area is gone nobody is told, since the handlers take a reference to the other area.
void ContactTracker::send_exit(BoxArea* a, BoxArea* b) {
  // Index the component lists: handlers may add components.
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

void ContactTracker::collect_live(Scene& scene) {
  // The scene lists its areas in the order they joined it, so a rank here follows that order.
  live_.clear();
  spans_.clear();
  float low_x = INFINITY, high_x = -INFINITY, low_y = INFINITY, high_y = -INFINITY;
  for (const auto& ref : scene.areas()) {
    BoxArea* area = ref.get();
    if (!area || !takes_part(*area)) continue;
    const Rect rect = area->world_rect();
    if (!comparable(rect)) continue;
    live_.push_back({area, &area->gameObject(), rect});
    low_x = std::min(low_x, rect.min.x);
    high_x = std::max(high_x, rect.max.x);
    low_y = std::min(low_y, rect.min.y);
    high_y = std::max(high_y, rect.max.y);
  }
  // Sweep along the axis the areas spread out on most, so few of them share a stretch of it.
  const bool along_x = high_x - low_x >= high_y - low_y;
  for (std::uint32_t rank = 0; rank < live_.size(); ++rank) {
    const Rect& r = live_[rank].rect;
    const float low = along_x ? r.min.x : r.min.y, high = along_x ? r.max.x : r.max.y;
    spans_.push_back({low, high, r, live_[rank].object, rank});
  }
}

void ContactTracker::find_overlaps() {
  std::sort(spans_.begin(), spans_.end(), [](const Span& p, const Span& q) { return p.low < q.low; });
  found_.clear();
  for (std::size_t i = 0; i < spans_.size(); ++i) {
    const Span& first = spans_[i];
    for (std::size_t j = i + 1; j < spans_.size() && spans_[j].low < first.high; ++j) {
      const Span& second = spans_[j];
      if (first.object == second.object || !first.rect.overlaps(second.rect)) continue;
      found_.push_back(first.rank < second.rank ? Pair{first.rank, second.rank} : Pair{second.rank, first.rank});
    }
  }
}

void ContactTracker::sort_pairs() {
  // Into area order: a counting sort on the first area, then the few partners of each.
  bucket_starts_.assign(live_.size() + 1, 0);
  for (const Pair& p : found_) ++bucket_starts_[p.rank_a + 1];
  for (std::size_t i = 1; i < bucket_starts_.size(); ++i) bucket_starts_[i] += bucket_starts_[i - 1];
  now_.resize(found_.size());
  for (const Pair& p : found_) now_[bucket_starts_[p.rank_a]++] = p;
  // Each start has moved to the end of its bucket, which is where the next bucket begins.
  std::uint32_t begin = 0;
  for (std::size_t rank = 0; rank < live_.size(); ++rank) {
    const std::uint32_t end = bucket_starts_[rank];
    for (std::uint32_t i = begin + 1; i < end; ++i) {
      const Pair p = now_[i];
      std::uint32_t j = i;
      for (; j > begin && now_[j - 1].rank_b > p.rank_b; --j) now_[j] = now_[j - 1];
      now_[j] = p;
    }
    begin = end;
  }
}

void ContactTracker::send_ends() {
  std::sort(ended_.begin(), ended_.end(), [](const Ended& p, const Ended& q) { return p.began < q.began; });
  for (const Ended& e : ended_) send_exit(e.a, e.b);
  ended_.clear();
}

void ContactTracker::match_contacts() {
  known_.assign(now_.size(), 0);
  still_.assign(contacts_.size(), 0);
  std::size_t matched = 0;
  // Both lists are in key order: one walk pairs them up.
  for (std::size_t i = 0, j = 0; i < contacts_.size() && j < now_.size();) {
    const Key pair_key = key_of(now_[j]);
    if (contacts_[i].key < pair_key) {
      ++i;
    } else if (pair_key < contacts_[i].key) {
      ++j;
    } else {
      if (contacts_[i].a && contacts_[i].b) {
        still_[i] = 1;
        known_[j] = 1;
        ++matched;
      }
      ++i;
      ++j;
    }
  }
  if (matched == contacts_.size() && matched == now_.size()) return;  // nothing began or ended

  // Ends first: what stopped overlapping, or whose area is off, inactive or gone.
  next_.clear();
  for (std::size_t i = 0; i < contacts_.size(); ++i) {
    if (still_[i]) {
      next_.push_back(std::move(contacts_[i]));
    } else {
      ended_.push_back({contacts_[i].a.get(), contacts_[i].b.get(), contacts_[i].began});
    }
  }
  contacts_.swap(next_);
  send_ends();

  // Then begins, merged into the kept contacts in key order. (While they are sent, every
  // contact of this step is already known to touching().)
  if (matched == now_.size()) return;
  next_.clear();
  std::size_t i = 0;
  for (std::size_t j = 0; j < now_.size(); ++j) {
    if (known_[j]) continue;
    const Key key = key_of(now_[j]);
    while (i < contacts_.size() && contacts_[i].key < key) next_.push_back(std::move(contacts_[i++]));
    BoxArea* a = live_[now_[j].rank_a].area;
    BoxArea* b = live_[now_[j].rank_b].area;
    next_.push_back({Ref<BoxArea>(a), Ref<BoxArea>(b), key, ++began_count_});
  }
  while (i < contacts_.size()) next_.push_back(std::move(contacts_[i++]));
  contacts_.swap(next_);
  for (std::size_t j = 0; j < now_.size(); ++j) {
    if (!known_[j]) send_enter(*live_[now_[j].rank_a].area, *live_[now_[j].rank_b].area);
  }
}

void ContactTracker::step(Scene& scene) {
  collect_live(scene);
  find_overlaps();
  sort_pairs();
  match_contacts();
}

void ContactTracker::end_contacts_of(BoxArea& area) {
  std::erase_if(contacts_, [&](const Contact& c) {
    if (c.a.get() != &area && c.b.get() != &area) return false;
    ended_.push_back({c.a.get(), c.b.get(), c.began});
    return true;
  });
  send_ends();
}

void ContactTracker::end_contacts_of(GameObject& object) {
  std::erase_if(contacts_, [&](const Contact& c) {
    BoxArea* a = c.a.get();
    BoxArea* b = c.b.get();
    const bool involved = (a && a->gameObject().transform().IsChildOf(object)) ||
                          (b && b->gameObject().transform().IsChildOf(object));
    if (involved) ended_.push_back({a, b, c.began});
    return involved;
  });
  send_ends();
}

bool ContactTracker::touching(const BoxArea& a, const BoxArea& b) const {
  return std::any_of(contacts_.begin(), contacts_.end(), [&](const Contact& c) {
    return (c.a.get() == &a && c.b.get() == &b) || (c.a.get() == &b && c.b.get() == &a);
  });
}

}  // namespace engine
