#pragma once
// The kitchen's shortcut to the coin shop.
#include "platform/component.h"
#include "platform/text.h"

namespace game {

class TableShopManager : public engine::Component {
 public:
  ENGINE_COMPONENT(TableShopManager)
  engine::Ref<engine::Text> total_coins_txt;
  engine::Ref<engine::GameObject> shop_panel;

  void UpdateUI();
  void Shop_Button();
  void CloseShop() { UpdateUI(); }  // the close control hides the panel itself
};

}  // namespace game
