#pragma once
// Keeps the set of overlapping areas and sends end-of-overlap, then begin-of-overlap events
// to every component of both objects. A sort-and-sweep along the wider axis finds the
// overlapping pairs, so a frame costs about the number of areas and of pairs that overlap,
// not of all pairs. Its buffers live across frames: a steady frame allocates nothing.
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
  // Areas are ordered by when they joined the scene: contacts begin and end in that order.
  struct Contact {
    Ref<BoxArea> a, b;
    std::uint64_t order_a = 0, order_b = 0;  // order_a < order_b
  };
  struct Entry {
    BoxArea* area;
    const GameObject* object;
    Rect rect;
    float low, high;  // the rectangle along the sweep axis
  };
  struct Pair {
    std::uint64_t order_a, order_b;
    BoxArea* a;
    BoxArea* b;
    bool known;  // an existing contact
    friend bool operator<(const Pair& p, const Pair& q) {
      return p.order_a != q.order_a ? p.order_a < q.order_a : p.order_b < q.order_b;
    }
  };
  void collect_live(Scene& scene);
  void find_overlaps();
  static void send_exit(BoxArea* a, BoxArea* b);
  static void send_enter(BoxArea& a, BoxArea& b);

  std::vector<Contact> contacts_;
  std::vector<Entry> live_;
  std::vector<Pair> now_;
  std::vector<Contact> kept_;
  std::vector<std::pair<BoxArea*, BoxArea*>> ended_;
};

}  // namespace engine
