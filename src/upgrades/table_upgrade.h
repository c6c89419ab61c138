#pragma once
// The behaviour every catalogue card shares, driven by its card table: refresh from the
// stored level (locked, buyable step or "MAX") and raise the stored level after a purchase.
#include "upgrades/card_table.h"
#include "upgrades/upgrade.h"

namespace game {

class TableUpgrade : public Upgrade {
 public:
  explicit TableUpgrade(const CardTable& table) : table_(&table) {}

  void Start() override { UpdateStatus(); }
  void UpdateStatus() override;
  void UpgradeItem() override;
  bool IsPurchasable() const override;

  const CardTable& table() const { return *table_; }
  int stored_level() const;

 private:
  bool world_reached() const;
  void show_locked();
  void show_step(const CardStep& step);
  void show_max();
  static void set_line(const engine::Ref<engine::Text>& line, bool visible);

  const CardTable* table_;
};

}  // namespace game
