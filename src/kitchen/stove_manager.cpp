#include "kitchen/stove_manager.h"

#include <array>

#include "kitchen/kebab1.h"
#include "kitchen/kebab2.h"
#include "kitchen/stove.h"
#include "kitchen/stove1.h"
#include "kitchen/stove2.h"
#include "platform/log.h"
#include "platform/scene.h"
#include "presentation/sounds_manager.h"

namespace game {

namespace {

// One row per kind of object a stove takes: which objects, which stoves, and whether
// placing starts the cooking sound. The world-2 and world-3 rows (donuts, pizza plates,
// eggs, cakes) sit beside these when their classes arrive.
struct StoveRow {
  bool (*is_kind)(engine::GameObject& object);
  bool (*is_stove)(Stove& stove);
  bool plays_cooking_sound;
};

template <class T>
bool has(engine::GameObject& object) {
  return object.GetComponent<T>() != nullptr;
}

template <class T>
bool is(Stove& stove) {
  return dynamic_cast<T*>(&stove) != nullptr;
}

constexpr std::array<StoveRow, 2> kStoveRows{{
    {&has<Kebab1>, &is<Stove1>, true},
    {&has<Kebab2>, &is<Stove2>, true},
}};

const StoveRow* row_for(engine::GameObject& object) {
  for (const StoveRow& row : kStoveRows)
    if (row.is_kind(object)) return &row;
  return nullptr;
}

}  // namespace

void StoveManager::SendItemDown(engine::GameObject& object) {
  const StoveRow* row = row_for(object);
  if (!row) return;
  for (const auto& ref : stoves) {
    Stove* stove = ref.get();
    if (!stove || !row->is_stove(*stove) || stove->is_busy || stove->is_locked) continue;
    stove->PlaceOnStove(object);
    stove->is_busy = true;
    if (row->plays_cooking_sound)
      if (auto* sounds = SoundsManager::find()) sounds->Cooking_Sound();
    return;
  }
  engine::log_debug("stoves: no free stove for {}", object.name);
  scene().Destroy(object);  // a raw copy that nothing took
}

bool StoveManager::CheckStoveTriggerStates() const { return false; }

}  // namespace game
