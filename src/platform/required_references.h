#pragma once
// The references a component cannot work without, named by the component and checked once,
// when its scene is built: a scene missing one fails loudly with the scene, the object, the
// component and the field, instead of a component that quietly does nothing at play.
#include <string>
#include <vector>

#include "platform/ref.h"

namespace engine {

class Scene;

class RequiredReferences {
 public:
  template <class T>
  void need(const Ref<T>& reference, const char* field) {
    need(static_cast<bool>(reference), field);
  }
  template <class T>
  void need(const T* reference, const char* field) {
    need(reference != nullptr, field);
  }
  void need(bool present, const char* field) {
    if (!present) missing_.emplace_back(field);
  }
  const std::vector<std::string>& missing() const { return missing_; }

 private:
  std::vector<std::string> missing_;
};

// One line per reference a component of `scene` needs and lacks ("UIManager on \"UIManager\"
// has no level_complete"); empty when every one is wired.
std::vector<std::string> missing_references(const Scene& scene);
// Throws std::logic_error naming the scene and every missing reference.
void require_references(const Scene& scene);

}  // namespace engine
