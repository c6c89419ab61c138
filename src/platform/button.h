#pragma once
// A clickable interface element: a release over the object that took the press clicks it.
// Its actions are bound by the scene builder.
#include <functional>
#include <vector>

#include "platform/component.h"

namespace engine {

class Button : public Component {
 public:
  ENGINE_COMPONENT(Button)
  bool interactable = true;
  std::vector<std::function<void()>> onClick;

  void AddListener(std::function<void()> action) { onClick.push_back(std::move(action)); }
  // Runs the actions as a click does; counts clicks for tests and tools.
  void Click();
  int click_count() const { return clicks_; }

 private:
  int clicks_ = 0;
};

}  // namespace engine
