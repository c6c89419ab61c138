#pragma once
// Builds the shop pop-up: the panel root (with `Shop` and its opening animation), the five
// tab buttons and pages, the coin packs and the close control. Starts closed.
#include "platform/game_object.h"
#include "platform/scene.h"

namespace game {

class Shop;
class UpgradeUIManager;

Shop& build_shop_panel(engine::Scene& scene, engine::GameObject& canvas, const engine::Ref<UpgradeUIManager>& ui_manager);

}  // namespace game
