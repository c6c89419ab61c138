/*
 * Keeps the list of scenes, the runtime in force and the change from one scene to the next.
 * LoadScene only records a checked position; Step runs the frame and then carries the request out
 * through load, while load_now goes there at once. Positions are indexes into the registry's
 * entries, which are never removed, so a recorded one stays valid.
 */
#include "platform/runtime.h"

#include "platform/log.h"
#include "platform/panel.h"
#include "platform/web_page.h"

namespace engine {
namespace {
Runtime*& current_runtime() {
  static Runtime* runtime = nullptr;
  return runtime;
}
}  // namespace

void SceneRegistry::add(std::string name, SceneBuilder builder) {
  for (Entry& entry : entries_) {
    if (entry.name != name) continue;
    log_info("scene \"{}\" registered again; the new builder replaces the old one", name);
    entry.builder = std::move(builder);
    return;
  }
  entries_.push_back({std::move(name), std::move(builder)});
}

std::optional<int> SceneRegistry::position_of(std::string_view name) const {
  for (std::size_t i = 0; i < entries_.size(); ++i) {
    if (entries_[i].name == name) return static_cast<int>(i);
  }
  return std::nullopt;
}

const std::string* SceneRegistry::name_at(int position) const {
  if (position < 0 || position >= count()) return nullptr;
  // Points into the vector, so a later add that makes it grow leaves the pointer dangling.
  return &entries_[static_cast<std::size_t>(position)].name;
}

const SceneBuilder* SceneRegistry::builder_at(int position) const {
  if (position < 0 || position >= count()) return nullptr;
  return &entries_[static_cast<std::size_t>(position)].builder;
}

Runtime::Runtime(Services services) : services_(std::move(services)), previous_(current_runtime()) {
  current_runtime() = this;
}

Runtime::~Runtime() {
  scene_.reset();  // OnDestroy hooks still see this runtime
  // Runtimes nest like a stack: destroy them in reverse order of creation, or this puts back a
  // pointer to one already gone.
  current_runtime() = previous_;
}

Runtime* Runtime::current() { return current_runtime(); }

Services& services() { return Runtime::current()->services(); }

bool Runtime::LoadScene(std::string_view name) {
  auto position = registry_.position_of(name);
  if (!position) {
    log_warn("scene \"{}\" is not registered; load refused", name);
    return false;
  }
  // One slot: of several requests in a frame, the last accepted wins, and a refused one leaves it
  // as it was.
  pending_load_ = *position;
  return true;
}

bool Runtime::LoadScene(int build_position) {
  if (!registry_.name_at(build_position)) {
    log_warn("no scene at build position {} (there are {}); load refused", build_position, registry_.count());
    return false;
  }
  pending_load_ = build_position;
  return true;
}

bool Runtime::load_now(std::string_view name) {
  auto position = registry_.position_of(name);
  if (!position) {
    log_warn("scene \"{}\" is not registered; load refused", name);
    return false;
  }
  return load(*position);
}

bool Runtime::load_now(int build_position) {
  if (!registry_.name_at(build_position)) {
    log_warn("no scene at build position {}; load refused", build_position);
    return false;
  }
  return load(build_position);
}

bool Runtime::load(int position) {
  // Cleared before any hook or builder runs, so a LoadScene made by one of them is kept for the
  // end of the next Step.
  pending_load_.reset();
  timeScale = 1.0;  // a scene left while paused must not start the next one paused
  auto next = std::make_unique<Scene>(*this, *registry_.name_at(position), position);
  if (scene_) {
    // Must come before the reset, which destroys whatever the old scene still owns.
    next->adopt_persistent_objects(*scene_);
    scene_.reset();
  }
  // Set before the builder runs, so code it calls finds the new scene through scene().
  scene_ = std::move(next);
  log_info("scene \"{}\" loaded", scene_->name());
  (*registry_.builder_at(position))(*scene_);
  scene_->finish_build();
  return true;
}

void Runtime::Step(double dt) {
  // Advertising events arrive between frames, in real time, as the platforms' SDKs deliver them.
  if (services_.ads) services_.ads->Update(dt);
  if (scene_) scene_->Step(dt);
  // A page whose opener gave up after the press is told about now, on the frame loop.
  if (services_.browser) {
    for (std::string url; services_.browser->TakeFailure(url);) report_unopened_web_page(url);
  }
  // A banner never covers a dialog: it leaves the screen while one is open.
  if (services_.ads && scene_ && services_.ads->has_banners()) services_.ads->hold_banners(Panel::any_dialog_shown(*scene_));
  // Comes last, since load destroys the scene that was just stepped.
  if (pending_load_) load(*pending_load_);
}

std::optional<Vec2> Runtime::native_size(const std::string& picture) const {
  auto it = native_sizes_.find(picture);
  if (it == native_sizes_.end()) return std::nullopt;
  return it->second;
}

}  // namespace engine
