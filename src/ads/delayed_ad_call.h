#pragma once
// Delayed calls of the advertising components. They wait in wall-clock seconds (an advert on
// screen holds game time), die with the component that made them, and a newer call in the
// same slot replaces the waiting one. A call that needs the internet looks again when it
// comes due and is dropped if the internet is not reachable by then.
#include "ads/ads_manager.h"
#include "platform/component.h"
#include "platform/routine.h"

namespace game::ads {

template <class Owner>
engine::Routine call_later(Owner& owner, double seconds, void (Owner::*action)(), bool needs_internet) {
  co_await engine::wait_realtime(seconds);
  if (needs_internet && !AdsManager::InternetReachable()) co_return;
  (owner.*action)();
}

template <class Owner>
void later(Owner& owner, engine::RoutineHandle& slot, double seconds, void (Owner::*action)(), bool needs_internet) {
  if (slot) owner.StopCoroutine(slot);
  slot = owner.StartCoroutine(call_later(owner, seconds, action, needs_internet));
}

}  // namespace game::ads
