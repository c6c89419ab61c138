#pragma once
// Builds the shop pop-up: the panel root (with `Shop` and its opening animation), the five
// tab buttons and pages, the coin packs and the close control. Starts closed. The screen it
// stands on says where bought coins go and what its close control does.
#include <functional>

#include "platform/game_object.h"
#include "platform/scene.h"

namespace game {

class Shop;

struct ShopHooks {
  std::function<bool(int coins)> pay_coins;  // false when nothing could take them
  std::function<void(Shop& shop)> close;     // null: the shop's own `Close_shop`
};

Shop& build_shop_panel(engine::Scene& scene, engine::GameObject& canvas, ShopHooks hooks);

}  // namespace game
