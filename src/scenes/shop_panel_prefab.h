#pragma once
// Builds the shop pop-up: the panel root (with `Shop` and its opening animation), the five
// tab buttons and pages, and the close control. Starts closed. The pages: coin packs (coins
// for gems), gem packs (gems for coins), two upgrade bundles (the kitchen and the ingredients
// panel of the world's upgrade screen), the daily special (one upgrade step) and free videos.
// The screen it stands on says where bought coins and gems go, how it shows a purchase, what
// its close control does and whose upgrades the shop sells.
#include <functional>

#include "platform/game_object.h"
#include "platform/scene.h"

namespace game {

class Shop;

struct ShopHooks {
  std::function<bool(int coins)> pay_coins;  // false when nothing could take them
  std::function<void(Shop& shop)> close;     // null: the shop's own `Close_shop`
  std::function<bool(int gems)> pay_gems;    // false when nothing could take them
  std::function<void()> upgrades_bought;     // after a bundle or the special: show the new bank and cards
  int table = -1;                            // the world whose upgrades it sells; -1: none
};

Shop& build_shop_panel(engine::Scene& scene, engine::GameObject& canvas, ShopHooks hooks);

}  // namespace game
