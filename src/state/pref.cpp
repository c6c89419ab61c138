/*
 * Passes each read and write of a saved integer to the engine's preference store, which is looked
 * up afresh through engine::services() at the call.
 */
#include "state/pref.h"

#include "platform/runtime.h"

namespace game {

int IntPref::get() const { return engine::services().prefs->GetInt(key_, default_); }
void IntPref::set(int value) const { engine::services().prefs->SetInt(key_, value); }

int LevelPrefs::get(int level) const { return engine::services().prefs->GetInt(key(level), 0); }
void LevelPrefs::set(int level, int value) const { engine::services().prefs->SetInt(key(level), value); }

}  // namespace game
