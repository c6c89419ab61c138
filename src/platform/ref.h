#pragma once
// Safe references to scene objects and components. A `Ref` reads empty once its target has
// been destroyed, so nothing held across frames is ever dereferenced after it is freed.
// While an object tree is being copied, every `Ref` copied along with it is noted, and the
// engine re-points those that aimed inside the original tree to the matching part of the copy.
#include <cstdlib>
#include <typeinfo>
#include <memory>
#include <type_traits>
#include <unordered_map>
#include <utility>
#include <vector>

namespace engine {

class GameObject;
class Component;

struct LifeToken {
  bool alive = true;
};
using Life = std::shared_ptr<LifeToken>;

// Base of everything a Ref can point at.
class Lifetime {
 public:
  Lifetime() = default;
  Lifetime(const Lifetime&) : life_(std::make_shared<LifeToken>()) {}  // a copy is a new identity
  Lifetime& operator=(const Lifetime&) { return *this; }
  const Life& life() const { return life_; }
  bool alive() const { return life_->alive; }

 protected:
  ~Lifetime() { life_->alive = false; }
  void end_life() { life_->alive = false; }

 private:
  Life life_ = std::make_shared<LifeToken>();
};

namespace detail {

// Old identity -> new identity of everything copied by one Instantiate call.
struct CloneMap {
  struct Target {
    Life life;
    Lifetime* target = nullptr;
  };
  std::unordered_map<const LifeToken*, Target> targets;
};

using RepointFn = void (*)(void* ref, const CloneMap& map);

class CloneContext {
 public:
  static CloneContext*& active() {
    thread_local CloneContext* current = nullptr;
    return current;
  }
  void note(void* ref, RepointFn fn) { refs_.emplace_back(ref, fn); }
  CloneMap& map() { return map_; }
  void repoint_all() {
    for (auto& [ref, fn] : refs_) fn(ref, map_);
  }

 private:
  CloneMap map_;
  std::vector<std::pair<void*, RepointFn>> refs_;
};

[[noreturn]] void empty_ref_dereferenced(const char* type_name);

}  // namespace detail

// Holds its target as the common base, so a Ref to a class that is only declared can be
// copied; the cast back to T happens where the Ref is read, with T complete.
template <class T>
class Ref {
 public:
  Ref() = default;
  Ref(std::nullptr_t) {}
  Ref(T* target) : ptr_(target), life_(target ? target->life() : nullptr) {}
  Ref(T& target) : ptr_(&target), life_(target.life()) {}
  template <class U>
    requires std::is_convertible_v<U*, T*>
  Ref(const Ref<U>& other) : Ref(static_cast<T*>(other.get())) {
    note_for_clone();
  }
  Ref(const Ref& other) : ptr_(other.ptr_), life_(other.life_) { note_for_clone(); }
  Ref(Ref&& other) noexcept = default;
  Ref& operator=(const Ref& other) {
    ptr_ = other.ptr_;
    life_ = other.life_;
    note_for_clone();
    return *this;
  }
  Ref& operator=(Ref&& other) noexcept = default;
  Ref& operator=(T* target) { return *this = Ref(target); }

  T* get() const { return life_ && life_->alive ? static_cast<T*>(ptr_) : nullptr; }
  explicit operator bool() const { return life_ && life_->alive; }
  T* operator->() const { return checked(); }
  T& operator*() const { return *checked(); }
  friend bool operator==(const Ref& a, const Ref& b) { return a.get() == b.get(); }
  friend bool operator==(const Ref& a, const T* b) { return a.get() == b; }
  void reset() {
    ptr_ = nullptr;
    life_.reset();
  }

 private:
  T* checked() const {
    T* p = get();
    if (!p) detail::empty_ref_dereferenced(typeid(T).name());
    return p;
  }

  void note_for_clone() {
    if (auto* ctx = detail::CloneContext::active(); ctx && life_) ctx->note(this, &Ref::repoint);
  }

  static void repoint(void* self, const detail::CloneMap& map) {
    auto* ref = static_cast<Ref*>(self);
    auto it = map.targets.find(ref->life_.get());
    if (it == map.targets.end()) return;  // points outside the copied tree: keep it
    ref->ptr_ = it->second.target;
    ref->life_ = it->second.life;
  }

  Lifetime* ptr_ = nullptr;
  Life life_;
};

}  // namespace engine
