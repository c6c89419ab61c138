#include "kitchen_world3/t3_serving_item.h"

#include "kitchen/kitchen_support.h"
#include "kitchen_world3/t3_support.h"
#include "platform/scene.h"
#include "platform/tween.h"

namespace game {

namespace {

constexpr float kJumpHeight = 1.0f;
constexpr double kComeOutSeconds = 0.5;
constexpr engine::Vec3 kInsideScale{0.43f, 0.43f, 1};

}  // namespace

void T3ServingItem::Awake() {
  if (engine::GameObject* spot = serving_spot()) old_position = spot->transform().position();
  remember_resting_position(transform().position());
}

void T3ServingItem::on_pointer_down() {
  // Caught on its way out: the jump and the growth end at once, so its pick-up place is its
  // serving spot and only the pointer moves it, from where the finger took it.
  const engine::Vec3 grabbed_at = transform().position();
  if (drag_able) scene().tweens().finish(gameObject());
  TapDrag::on_pointer_down();
  offset = offset + (grabbed_at - transform().position());
  transform().setPosition(grabbed_at);
  temp = transform().parent();
  if (top_layer_obj) transform().SetParent(top_layer_obj.get(), true);
}

void T3ServingItem::on_pointer_up() {
  ReadyToServeItem::on_pointer_up();
  transform().SetParent(temp.get(), true);
}

void T3ServingItem::come_out() {
  if (engine::GameObject* spot = serving_spot()) engine::tween::jump(gameObject(), spot->transform().position(), kJumpHeight, kComeOutSeconds);
  engine::tween::scale(gameObject(), {1, 1, 1}, kComeOutSeconds).ease(engine::Ease::Spring);
  kitchen::enable_area(gameObject(), true);
  drag_able = true;
  kitchen::show_sprite(gameObject(), true);
  ready_to_serve = true;
}

void T3ServingItem::Reset() {
  scene().tweens().cancel(gameObject());
  drag_able = false;
  kitchen::enable_area(gameObject(), false);
  kitchen::show_sprite(gameObject(), false);
  ready_to_serve = false;
  transform().setPosition(resting_position());
  transform().setLocalScale(kInsideScale);
}

}  // namespace game
