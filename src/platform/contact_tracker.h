#pragma once
// Keeps the set of overlapping areas and sends end-of-overlap, then begin-of-overlap events
// to every component of both objects. A sort-and-sweep along the wider axis finds the
// overlapping pairs, and the contacts, kept in area order, are matched to them in one merge,
// so a frame costs about the number of areas and of overlapping pairs, not of all pairs.
// The buffers live across frames: a steady frame allocates nothing.
#include <cstdint>
#include <utility>
#include <vector>

#include "platform/box_area.h"
#include "platform/ref.h"

namespace engine {

class Scene;
class GameObject;

class ContactTracker {
 public:
  void step(Scene& scene);
  // Ends every contact of areas on `object` or below it, before it is destroyed.
  void end_contacts_of(GameObject& object);
  void end_contacts_of(BoxArea& area);
  void clear() { contacts_.clear(); }
  bool touching(const BoxArea& a, const BoxArea& b) const;
  std::size_t size() const { return contacts_.size(); }

 private:
  // Areas are ordered by when they joined the scene (order_a < order_b). Ends are sent in
  // the order the contacts began; begins of one step in area order.
  struct Key {
    std::uint64_t order_a, order_b;
    friend bool operator<(const Key& p, const Key& q) {
      return p.order_a != q.order_a ? p.order_a < q.order_a : p.order_b < q.order_b;
    }
  };
  struct Contact {
    Ref<BoxArea> a, b;
    Key key;
    std::uint64_t began;  // counts up in the order contacts begin
  };
  struct Ended {
    BoxArea* a;
    BoxArea* b;
    std::uint64_t began;
  };
  // A live area of this step, in area order; its place in that order is its rank.
  struct Entry {
    BoxArea* area;
    const GameObject* object;
    Rect rect;
  };
  // A live area along the sweep axis, with what the overlap test needs beside it.
  struct Span {
    float low, high;
    Rect rect;
    const GameObject* object;
    std::uint32_t rank;
  };
  struct Pair {
    std::uint32_t rank_a, rank_b;  // rank_a < rank_b
  };
  void collect_live(Scene& scene);
  void find_overlaps();
  void sort_pairs();
  void match_contacts();
  Key key_of(const Pair& p) const {
    return {live_[p.rank_a].area->contact_order_, live_[p.rank_b].area->contact_order_};
  }
  void send_ends();
  static void send_exit(BoxArea* a, BoxArea* b);
  static void send_enter(BoxArea& a, BoxArea& b);

  std::vector<Contact> contacts_;  // sorted by key
  std::uint64_t began_count_ = 0;

  // Buffers of one step.
  std::vector<Entry> live_;
  std::vector<Span> spans_;
  std::vector<Pair> found_;
  std::vector<Pair> now_;  // sorted by key
  std::vector<std::uint32_t> bucket_starts_;
  std::vector<char> known_;  // per now_ entry: an existing contact
  std::vector<char> still_;  // per contacts_ entry: still overlapping
  std::vector<Contact> next_;
  std::vector<Ended> ended_;
};

}  // namespace engine
