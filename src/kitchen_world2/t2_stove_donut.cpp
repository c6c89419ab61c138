/*
 * Fits a donut into its fryer on top of the shared stove cycle, and locks the fryer by world-2
 * level and fryer card.
 */
#include "kitchen_world2/t2_stove_donut.h"

#include "kitchen/cooking_item.h"
#include "kitchen/kitchen_support.h"
#include "kitchen_world2/world2_item_table.h"
#include "platform/box_area.h"
#include "platform/image.h"

namespace game {

namespace {
constexpr engine::Vec2 kDonutArea{124, 89};
}

void T2StoveDonut::PlaceOnStove(engine::GameObject& obj) {
  // The shared placement runs first, so the order, scale and area size set below are the ones that
  // stay.
  Stove::PlaceOnStove(obj);
  obj.transform().SetSiblingIndex(0);  // under the fryer's timer and effects
  obj.transform().setLocalScale({1, 1, 1});
  if (auto* image = obj.GetComponent<engine::Image>()) {
    image->SetNativeSize();
    image->enabled = true;
  }
  if (auto* area = obj.GetComponent<engine::BoxArea>()) area->size = kDonutArea;
}

void T2StoveDonut::UpgradeItself() {
  // At level 17 with the card at 1, fryer 1 is open and fryer 2 locked; at level 16 each fryer is
  // locked.
  show_lock(!(Preferences::T2Level_Locking > world2::kDonutsAbove &&
              Preferences::t2_donut_fryer_update >= stove_number));
}

}  // namespace game
