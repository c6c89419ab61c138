#pragma once
// One cooking spot: a countdown for cooking, then one for burning, shown as the fill of the
// timer picture; smoke while something lies on it, fire once it has burnt.
#include <array>
#include <string>

#include "kitchen/stove_manager.h"
#include "platform/particle_effect.h"
#include "platform/tween.h"

namespace game {

class CookingItem;

class Stove : public StoveManager {
 public:
  ENGINE_COMPONENT(Stove)
  engine::Ref<StoveManager> stove_manager;
  engine::Ref<engine::GameObject> timer_obj;  // carries the fill Image
  std::array<engine::Ref<engine::GameObject>, 3> timer_pieces;
  std::array<std::string, 3> cook_timer;
  std::array<std::string, 3> burn_timer;
  engine::Ref<engine::ParticleEffect> smoke_par;
  engine::Ref<engine::ParticleEffect> burn_par;
  bool is_locked = false;
  int stove_number = 0;
  engine::Ref<engine::GameObject> lock_sprite;
  bool is_busy = false;
  float cooking_time = 8;
  float burning_time = 9;
  int upgrade_number = 0;
  engine::Vec3 stov_pos{0, 0, 0};
  engine::Ref<engine::GameObject> ItemOnStove;
  // When this share of a burn countdown has run, the stove warns that its food is about to
  // burn: the warning sound, and this picture at the centre of its timer.
  static constexpr float kBurnWarningAt = 0.75f;
  std::string burn_warning_sp = "timer_burn_soon";

  void Start() override;
  void Update() override;

  virtual void PlaceOnStove(engine::GameObject& obj);
  virtual void cooking_complete();
  virtual void burning_complete();
  virtual void PauseBurnTimer();
  virtual void ResumeBurnTimer();
  virtual void ResetStove();
  virtual void UpgradeItself() {}

  // The countdown now running (cooking or burning), for tests and tools.
  const engine::TweenHandle& countdown() const { return countdown_; }
  // The running burn countdown has given its warning.
  bool burn_warned() const { return burn_warned_; }

 protected:
  CookingItem* item_on_stove() const;
  void show_lock(bool locked);
  // The timer display and its countdown, for stoves whose items are not cooking items.
  void set_timer_pieces(const std::array<std::string, 3>& pictures);
  void set_fill(float amount);
  void show_timer(bool visible);
  void start_countdown(float seconds, void (Stove::*on_done)());

 private:
  engine::TweenHandle countdown_;
  bool burn_countdown_ = false;
  bool burn_warned_ = false;
};

}  // namespace game
