#pragma once
// Keeps the set of overlapping areas and sends end-of-overlap, then begin-of-overlap events
// to every component of both objects.
#include <utility>
#include <vector>

#include "platform/ref.h"

namespace engine {

class BoxArea;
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
  struct Contact {
    Ref<BoxArea> a, b;  // a < b by address at the time they met
  };
  static void send_exit(BoxArea* a, BoxArea* b);
  static void send_enter(BoxArea& a, BoxArea& b);
  std::vector<Contact> contacts_;
};

}  // namespace engine
