#pragma once
// A coin pile left on a seat by a served customer: tapping it banks the coins, tip and
// experience into the level and frees the seat.
#include "platform/audio_source.h"
#include "platform/component.h"

namespace game {

class CustomerPositions;
class RestaurantManager;

class CollectReward : public engine::Component {
 public:
  ENGINE_COMPONENT(CollectReward)
  engine::Ref<CustomerPositions> customerPosition;
  engine::Ref<RestaurantManager> restaurant_manager;
  engine::Ref<engine::AudioSource> coins_sound;
  int coins = 0;
  int tipgot = 0;
  int xpGot = 0;

  // The player collects the pile.
  void Collect_Coins();
  // The level ends: the pile is banked and hidden; the seat and the customers stay as they are.
  void Collect_final_coins();

  void OnPointerUp(const engine::PointerEvent& event) override;

  // The HUD object the collected coins fly to.
  static constexpr const char* kCoinCounter = "coin_icon";
  static constexpr int kFlyingCoins = 4;
  static constexpr double kFlightSeconds = 0.55;

 private:
  void bank_and_zero();
  void fly_coins_to_counter();
};

}  // namespace game
