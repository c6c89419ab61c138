/*
 * Turns the amounts on a pile into level coins and experience along one of two paths. A tap plays
 * the sound, sends coin sprites to the HUD, banks, frees the seat and destroys the pile; the end
 * of the level only banks and hides it. Both go through bank_and_zero, so collecting the same pile
 * again adds nothing.
 */
#include "customers/collect_reward.h"

#include "customers/customer_positions.h"
#include "level/restaurant_manager.h"
#include "platform/camera.h"
#include "platform/scene.h"
#include "platform/sprite_renderer.h"
#include "platform/tween.h"

namespace game {

void CollectReward::OnPointerUp(const engine::PointerEvent& /*event*/) { Collect_Coins(); }

void CollectReward::Collect_Coins() {
  if (coins_sound) coins_sound->Play();
  fly_coins_to_counter();
  bank_and_zero();
  // Set before the manager is called, so that it finds the seat already free.
  if (customerPosition) customerPosition->is_free = true;
  if (restaurant_manager) restaurant_manager->ReceiveCallFromCustomer();
  scene().Destroy(gameObject());
}

void CollectReward::Collect_final_coins() {
  bank_and_zero();
  gameObject().SetActive(false);
}

// A few coins leave the pile for the HUD's coin counter, one after another, and vanish there.
void CollectReward::fly_coins_to_counter() {
  engine::Scene& here = scene();
  const engine::GameObject* counter = here.Find(kCoinCounter);
  const engine::Camera* camera = here.mainCamera();
  const auto* pile = GetComponent<engine::SpriteRenderer>();
  // The flight is decoration: without it the coins are banked all the same.
  if (!counter || !camera || !pile) return;
  const engine::Vec3 c = counter->transform().position();  // canvas pixels, origin at the centre
  // Canvas y runs up and screen y runs down: a counter 100 above the centre lies at half the
  // screen height minus 100.
  engine::Vec3 to = camera->ScreenToWorldPoint({c.x + engine::kScreenWidth / 2, engine::kScreenHeight / 2 - c.y, 0});
  const engine::Vec3 from = transform().position();
  to.z = from.z;
  for (int i = 0; i < kFlyingCoins; ++i) {
    engine::GameObject& coin = here.CreateObject("flying_coin");
    // Centres the row on the pile: four coins start at -0.27, -0.09, 0.09 and 0.27 from its x.
    const float spread = (static_cast<float>(i) - (kFlyingCoins - 1) / 2.0f) * 0.18f;
    coin.transform().setPosition({from.x + spread, from.y, from.z});
    auto& sprite = coin.AddComponent<engine::SpriteRenderer>();
    sprite.sprite = "coin";
    sprite.size = {0.4f, 0.4f};
    sprite.sortingOrder = pile->sortingOrder + 1000;  // above the kitchen and the figures
    // The pile is destroyed while its coins still fly, so the callback holds the scene and the
    // coin, not `this`.
    engine::Ref<engine::GameObject> flying(&coin);
    engine::tween::move(coin, to, kFlightSeconds)
        .delay(0.07 * i)
        .ease(engine::Ease::InOutQuad)
        .on_complete([&here, flying] {
          if (flying) here.Destroy(*flying);
        });
  }
}

void CollectReward::bank_and_zero() {
  if (restaurant_manager) {
    restaurant_manager->AddCoins(coins, tipgot);
    restaurant_manager->Add_XP(xpGot);
  }
  coins = tipgot = xpGot = 0;
}

}  // namespace game
