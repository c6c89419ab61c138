/*
 * Forwards each read and write of a saved integer to the preference store.
 */
#include "state/pref.h"

#include "platform/runtime.h"

namespace game {

int IntPref::get() const { return engine::services().prefs->GetInt(key_, default_); }
void IntPref::set(int value) const { engine::services().prefs->SetInt(key_, value); }

}  // namespace game
