/*
 * Connects a component to its object, its scene and the scene's routine runner, and supplies the
 * class numbers and readable names used elsewhere. Everything that goes through object_ needs the
 * component to be attached first, except isActiveAndEnabled, which tests for it.
 */
#include "platform/component.h"

#include <cxxabi.h>

#include <cstdio>
#include <cstdlib>
#include <memory>
#include <unordered_map>

#include "platform/game_object.h"
#include "platform/log.h"
#include "platform/runtime.h"
#include "platform/scene.h"

namespace engine {

namespace detail {
void empty_ref_dereferenced(const char* type_name) {
  log_error("a reference to a destroyed or missing {} was dereferenced", type_name);
  std::fprintf(stderr, "fatal: a reference to a destroyed or missing %s was dereferenced\n", type_name);
  std::abort();
}

int component_class_index(const std::type_info& type) {
  // Keyed by the address of the class's type_info: a class seen under two addresses just
  // gets two numbers with the same answers.
  static std::unordered_map<const std::type_info*, int> numbers;
  // The size is read before the insertion, so the first class gets 0, the next 1, and a known
  // class keeps its number.
  const auto [it, added] = numbers.try_emplace(&type, static_cast<int>(numbers.size()));
  return it->second;
}
}  // namespace detail

Transform& Component::transform() const { return object_->transform(); }
Scene& Component::scene() const { return object_->scene(); }

bool Component::isActiveAndEnabled() const { return enabled && object_ && object_->activeInHierarchy(); }

RoutineHandle Component::StartCoroutine(Routine routine) {
  Scene& s = scene();
  // The routine is dropped and the caller gets an empty handle, which StopCoroutine ignores.
  if (destroying_ || object_->is_destroying() || !object_->activeInHierarchy()) {
    log_debug("routine not started: {} is inactive or being destroyed", object_->name);
    return {};
  }
  return s.routines().start(*this, std::move(routine), s.time(), s.realtime(), s.frame());
}

void Component::StopCoroutine(RoutineHandle handle) {
  if (handle) scene().routines().stop(handle);
}

void Component::StopAllCoroutines() { scene().routines().stop_all(*this); }

std::string Component::type_name() const {
  const char* mangled = typeid(*this).name();
  int status = 0;
  // __cxa_demangle allocates its result with malloc, hence std::free as the deleter. If demangling
  // fails, the mangled name is returned.
  std::unique_ptr<char, void (*)(void*)> name(abi::__cxa_demangle(mangled, nullptr, nullptr, &status), std::free);
  return status == 0 && name ? std::string(name.get()) : std::string(mangled);
}

}  // namespace engine
