#pragma once
// What the two world-1 plates share: the lock by plate upgrade level, the touch highlight
// for their own kinds, and the placing of the main item, the salad and the sauce.
#include <string>

#include "kitchen/plate.h"
#include "state/pref.h"

namespace game {

class CookingItem;
class AddOn;

class World1Plate : public Plate {
 public:
  bool salad_placed = false;
  bool sause_placed = false;
  std::string plate_sp;              // empty plate
  std::string plate_with_esperices;  // plate with its main item

  void Reset() override;
  void UpgardeItself() override;
  void PlaceKebabOnPlate(engine::GameObject& item);
  void PlaceSaladOnPlate(engine::GameObject& item);
  void PlaceSauseOnPlate(engine::GameObject& item);

  void OnTriggerEnter(engine::BoxArea& other) override;
  void OnTriggerExit(engine::BoxArea& other) override;

  virtual bool& main_placed() = 0;

 protected:
  virtual const char* base_id() const = 0;
  virtual const char* main_id() const = 0;
  virtual const char* salad_id() const = 0;
  virtual const char* sause_id() const = 0;
  virtual const IntPref& plate_level_key() const = 0;
  // The main item and sides this plate takes, for the touch highlight.
  virtual bool is_own_kind(engine::GameObject& object) const = 0;
  virtual void after_main_placed() {}

 private:
  // Steps shared by the three placing operations; false when the component is already on.
  bool begin_placing(bool already_placed);
  void settle_item(engine::GameObject& item, int draw_order);
  void add_component(const char* id, bool& flag);
};

}  // namespace game
