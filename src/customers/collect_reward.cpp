/*
 * Pays a pile into the manager through one helper, whether it is tapped, which also frees the seat
 * and destroys the object, or collected at the level's end, which only deactivates it.
 */
#include "customers/collect_reward.h"

#include "customers/customer_positions.h"
#include "level/restaurant_manager.h"
#include "platform/scene.h"

namespace game {

void CollectReward::OnPointerUp(const engine::PointerEvent& /*event*/) { Collect_Coins(); }

void CollectReward::Collect_Coins() {
  if (coins_sound) coins_sound->Play();
  bank_and_zero();
  // The seat is freed before the manager is called, so that call already finds it free.
  if (customerPosition) customerPosition->is_free = true;
  if (restaurant_manager) restaurant_manager->ReceiveCallFromCustomer();
  scene().Destroy(gameObject());
}

void CollectReward::Collect_final_coins() {
  bank_and_zero();
  gameObject().SetActive(false);
}

// Zeroing the amounts makes a repeated call pay 0.
void CollectReward::bank_and_zero() {
  if (restaurant_manager) {
    restaurant_manager->AddCoins(coins, tipgot);
    restaurant_manager->Add_XP(xpGot);
  }
  coins = tipgot = xpGot = 0;
}

}  // namespace game
