/*
 * Finds the plate row for a dropped item, then a plate for that row, and lets the row's callback
 * attach the item. Only the first matching row counts: when all its plates refuse, later rows are
 * not tried and the row decides whether the item is destroyed. An item without a row is left
 * alone.
 */
#include "kitchen/plate_manager.h"

#include "kitchen/plate.h"
#include "kitchen/plate_attach.h"
#include "level/restaurant_manager.h"
#include "platform/log.h"
#include "platform/scene.h"

namespace game {

namespace {

const PlateRow* row_for(PlateTable rows, engine::GameObject& item) {
  for (const PlateRow& row : rows)
    if (row.is_kind(item)) return &row;
  return nullptr;
}

Plate* first_plate_for(const PlateRow& row, const std::vector<engine::Ref<Plate>>& plates) {
  if (!row.is_plate) return nullptr;
  for (const auto& ref : plates) {
    Plate* plate = ref.get();
    if (!plate || plate->is_locked || !row.is_plate(*plate)) continue;
    if (row.needs_touch && !plate->is_trigger) continue;
    // Must follow the is_plate test, because a flag test such as rows::flag casts the plate to its
    // class without checking.
    if (row.already_placed && row.already_placed(*plate)) continue;
    return plate;
  }
  return nullptr;
}

}  // namespace

void PlateManager::SendItemUP(engine::GameObject& object) {
  if (restaurant_manager) restaurant_manager->ReceiveItem(object);
}

void PlateManager::SendItemDown(engine::GameObject& object) {
  const PlateRow* row = row_for(rows, object);
  if (!row) {
    engine::log_debug("plates: no plate row for {}", object.name);
    return;
  }
  if (Plate* plate = first_plate_for(*row, plates)) {
    row->on_success(object, *plate);
    if (row->shows_picture) plate_attach::show_picture(object);
    return;
  }
  engine::log_debug("plates: no plate takes {}", object.name);
  if (row->no_plate == NoPlate::Destroy) scene().Destroy(object);
}

void PlateManager::Level4Call() {
  if (restaurant_manager) restaurant_manager->Level4Starting();
}

}  // namespace game
