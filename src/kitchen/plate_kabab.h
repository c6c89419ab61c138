/*
 * Fills in World1Plate for the kebab dish: its ids, its upgrade key and the test for its own
 * items.
 */
#pragma once
// The kebab plate: a kebab, its salad and its sauce.
#include "kitchen/world1_plate.h"
#include "state/preferences.h"

namespace game {

class PlateKabab : public World1Plate {
 public:
  ENGINE_COMPONENT(PlateKabab)
  bool kabab_placed = false;

  // The base tests and writes the field through this reference, while PlateManager reads it
  // directly to pass over a filled plate.
  bool& main_placed() override { return kabab_placed; }

 protected:
  const char* base_id() const override { return "plate"; }
  const char* main_id() const override { return "kebab"; }
  const char* salad_id() const override { return "salad1"; }
  const char* sause_id() const override { return "sause1"; }
  const IntPref& plate_level_key() const override { return Preferences::kababPlateUpdate; }
  bool is_own_kind(engine::GameObject& object) const override;
  void after_main_placed() override;
};

}  // namespace game
