/*
 * Gives a dropped object to the first stove in list order that is free, unlocked and accepted by
 * the object's row. The stove is marked busy here, not in PlaceOnStove, and ResetStove clears the
 * mark. An object that matches no row is left as it is.
 */
#include "kitchen/stove_manager.h"

#include "kitchen/stove.h"
#include "platform/log.h"
#include "platform/scene.h"
#include "presentation/sounds_manager.h"

namespace game {

namespace {

const StoveRow* row_for(const StoveRules& rules, engine::GameObject& object) {
  // A row whose kind fits but whose item_ready fails is passed over, so later rows can handle the
  // same kind in another state.
  for (const StoveRow& row : rules.rows)
    if (row.is_kind(object) && (!row.item_ready || row.item_ready(object))) return &row;
  return nullptr;
}

bool takes(const StoveRow& row, Stove& stove) {
  return row.is_stove(stove) && !stove.is_busy && !stove.is_locked && (!row.stove_ready || row.stove_ready(stove));
}

}  // namespace

void StoveManager::SendItemDown(engine::GameObject& object) {
  const StoveRow* row = row_for(rules, object);
  if (!row) return;
  for (const auto& ref : stoves) {
    Stove* stove = ref.get();
    if (!stove || !takes(*row, *stove)) continue;
    stove->PlaceOnStove(object);
    stove->is_busy = true;
    if (row->plays_cooking_sound)
      if (auto* sounds = SoundsManager::find()) sounds->Cooking_Sound();
    return;
  }
  engine::log_debug("stoves: no free stove for {}", object.name);
  if (row->no_stove == NoStove::Destroy) scene().Destroy(object);  // a raw copy that nothing took
}

bool StoveManager::CheckStoveTriggerStates() const {
  // Without a touch test in the rules, no stove counts as touched.
  if (!rules.is_touched) return false;
  for (const auto& ref : stoves)
    if (Stove* stove = ref.get(); stove && !stove->is_busy && rules.is_touched(*stove)) return true;
  return false;
}

}  // namespace game
