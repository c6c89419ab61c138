#include "platform/button.h"

namespace engine {

void Button::Click() {
  ++clicks_;
  // Copy: an action may change the list (or destroy this button's object at frame end).
  auto actions = onClick;
  for (auto& action : actions) {
    if (action) action();
  }
}

}  // namespace engine
