/*
 * Chooses the figure's picture and starts its small scale animations by comparing the customer's
 * state with what the previous frame saw. Update runs this each frame: a bubble that has just
 * appeared pops in, a higher count of served dishes starts a bounce and a timed smile, and
 * picture_for then turns the mood into a picture name. Start must have recorded the base name
 * first, as Update does nothing while it is empty.
 */
#include "customers/customer_face.h"

#include <algorithm>

#include "customers/customer.h"
#include "platform/game_object.h"
#include "platform/runtime.h"
#include "platform/scene.h"
#include "platform/sprite_renderer.h"

namespace game {
namespace {

int served_dishes(const Customer& customer) {
  return static_cast<int>(std::count(customer.order_ids.begin(), customer.order_ids.end(), Customer::kServed));
}

}  // namespace

void CustomerFace::Start() {
  if (const auto* figure = GetComponent<engine::SpriteRenderer>()) base_picture_ = figure->sprite;
}

// The order of the tests is the priority: beaming beats everything, and angry beats impatient. A
// waiting, calm customer at bar height 0.5 gets "_impatient"; at exactly 0.6 it keeps the plain
// picture.
std::string CustomerFace::picture_for(const std::string& base, const Customer& customer, bool beaming) {
  if (beaming) return base + "_happy";
  if (!customer.waiting()) return base;
  if (customer.isAngry) return base + "_angry";
  if (customer.bar_height() < kImpatientHeight) return base + "_impatient";
  return base;
}

void CustomerFace::Update() {
  const auto* customer = GetComponent<Customer>();
  auto* figure = GetComponent<engine::SpriteRenderer>();
  if (!customer || !figure || base_picture_.empty()) return;
  const double now = scene().time();
  const bool bubble = customer->order_box && customer->order_box->activeSelf();
  if (bubble && !bubble_shown_) pop_in_bubble();
  bubble_shown_ = bubble;
  // A figure that is not sent counts as 0, so its next visit starts from zero whatever order_ids
  // still holds.
  const int served = customer->is_sent ? served_dishes(*customer) : 0;
  if (served > dishes_served_) {
    react_to_dish();
    beam_until_ = now + kBeamSeconds;
  }
  dishes_served_ = served;
  if (!customer->is_sent) beam_until_ = -1;
  // Built from the recorded base name, not the current sprite, so suffixes cannot pile up.
  figure->sprite = picture_for(base_picture_, *customer, now < beam_until_);
}

void CustomerFace::pop_in_bubble() {
  const auto* customer = GetComponent<Customer>();
  engine::GameObject* bubble = customer ? customer->order_box.get() : nullptr;
  if (!bubble) return;
  pop_.cancel();
  bubble->transform().setLocalScale({0.2f, 0.2f, 1});
  pop_ = engine::tween::scale(*bubble, {1, 1, 1}, kPopSeconds).ease(engine::Ease::OutElastic);
}

void CustomerFace::react_to_dish() {
  bounce_.cancel();
  // Back to normal size first, so a dish taken in mid-bounce does not start from a half-grown
  // figure.
  transform().setLocalScale({1, 1, 1});
  bounce_ = engine::tween::scale(gameObject(), {1.12f, 1.12f, 1}, 0.12).loop(engine::LoopMode::PingPong, 2).ease(engine::Ease::InOutQuad);
}

}  // namespace game
