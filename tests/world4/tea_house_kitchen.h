#pragma once
// A fourth world that lives only in the tests: a tea house with two kettles. A kettle brews a
// cup of tea, the player drags the cup to the customer who ordered it, and the kettle brews
// the next. Made of the shared kitchen's pieces only; it shows what a world has to bring.
#include <array>
#include <string>

#include "kitchen/maker.h"
#include "kitchen/ready_to_serve_item.h"
#include "customers/customer.h"
#include "economy/dish_values.h"
#include "scenes/level_scene_parts.h"
#include "state/pref.h"

namespace game::tea_house {

// Saved keys of its own; the shared code never names them.
inline constexpr IntPref kLevelLock{"W4Level_Locking", 1};
inline constexpr LevelPrefs kRatings{"W4Level_Rating"};
inline constexpr LevelPrefs kWonPaces{"W4Level_Pace"};
inline constexpr IntPref kOpenFlag{"Table4_Unlocked", 0};
inline constexpr IntPref kTeaUpgrade{"w4_tea_upgrade", 0};
inline constexpr IntPref kKettleUpgrade{"w4_kettle_upgrade", 0};

inline constexpr const char* kTeaOrder = "W4_A1";

// A cup of tea by upgrade level: how long it brews, what it sells for.
struct TeaRow {
  float brew_seconds;
  int price;
  int xp;
};
inline constexpr std::array<TeaRow, 3> kTeaRows{{{4, 6, 2}, {3, 8, 2}, {2, 10, 2}}};

class Kettle;

class Cup : public ReadyToServeItem {
 public:
  ENGINE_COMPONENT(Cup)
  void Reset() override;
};

// Brews its cup; the second kettle opens with the kettle upgrade.
class Kettle : public Maker {
 public:
  ENGINE_COMPONENT(Kettle)
  engine::Ref<Cup> cup;
  int rank = 0;
  float brew_seconds = kTeaRows[0].brew_seconds;

  void Start() override;
  void UpgradeItself() override;
  void brew();

 private:
  engine::Routine brew_cup();
};

class TeaCustomer : public Customer {
 public:
  ENGINE_COMPONENT(TeaCustomer)
};

const KitchenBuilder& kitchen_builder();
// What a cup sells for at the highest upgrade, and how soon the best kettle brews one.
std::optional<int> top_price_of(std::string_view component_id);
std::span<const KitchenComponent> kitchen_components();

}  // namespace game::tea_house
