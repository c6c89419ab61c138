/*
 * Supplies the ids, upgrade key and item test that World1Plate reads through virtual calls while
 * it does the placing itself.
 */
#pragma once
// The BBQ plate: a BBQ skewer, its salad and its sauce.
#include "kitchen/world1_plate.h"
#include "state/preferences.h"

namespace game {

class PlateBBQ : public World1Plate {
 public:
  ENGINE_COMPONENT(PlateBBQ)
  bool bbq_placed = false;

  // Returned by reference because the base also writes it: Reset clears it and add_component sets
  // it.
  bool& main_placed() override { return bbq_placed; }

 protected:
  const char* base_id() const override { return "plate2"; }
  const char* main_id() const override { return "bbq"; }
  const char* salad_id() const override { return "salad2"; }
  const char* sause_id() const override { return "sause2"; }
  const IntPref& plate_level_key() const override { return Preferences::bbqPlateUpdate; }
  bool is_own_kind(engine::GameObject& object) const override;
  void after_main_placed() override;
};

}  // namespace game
