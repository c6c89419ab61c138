/*
 * Takes a raw pizza through baking and burning. PlaceOnStove seats it and starts the cooking
 * countdown; cooking_complete shows it baked, starts the burn countdown and, after a short wait,
 * lets the player touch it; burning_complete marks it burnt. The flags on the pizza and its link
 * back to the oven tell the later steps what state it is in.
 */
#include "kitchen_world2/t2_stove_pizza.h"

#include "kitchen/kitchen_support.h"
#include "kitchen_world2/t2_place_holder.h"
#include "kitchen_world2/t2_plate_rect_pizza.h"
#include "kitchen_world2/t2_plate_round_pizza.h"
#include "kitchen_world2/world2_item_table.h"
#include "platform/box_area.h"
#include "platform/image.h"
#include "state/preferences.h"

namespace game {

namespace {

constexpr float kInOvenScale = 0.7f;
constexpr engine::Vec3 kInOvenTilt{-25, 0, 0};
constexpr engine::Vec2 kInOvenArea{280, 300};
// Seconds between showing the baked pictures and making the pizza touchable.
constexpr double kBakedToTouchable = 0.1;

void set_playing(const engine::Ref<engine::ParticleEffect>& effect, bool playing) {
  if (!effect) return;
  if (playing) {
    effect->Play();
  } else {
    effect->Stop();
  }
}

}  // namespace

// Null when the oven is empty or holds something that is not a pizza, so callers test the result.
T2PizzaPlate* T2StovePizza::pizza() const {
  return ItemOnStove ? ItemOnStove->GetComponent<T2PizzaPlate>() : nullptr;
}

void T2StovePizza::UpgradeItself() {
  const bool locked = Preferences::t2_furncae_update < stove_number;
  show_lock(locked);
  if (locked) kitchen::enable_area(gameObject(), false);
  // The level is capped at 3, the last oven row. Row 0 bakes for 7 seconds and burns after 4 more;
  // row 3 bakes for 3 and burns after 7.
  const int level = kitchen::level_of(Preferences::t2_furncae_update, world2::kHighestOvenLevel);
  const world2::OvenRow& row = world2::kOvenRows[static_cast<std::size_t>(level)];
  cooking_time = row.cooking_time;
  burning_time = row.burning_time;
}

// Does the whole placement itself and does not call Stove::PlaceOnStove.
void T2StovePizza::PlaceOnStove(engine::GameObject& obj) {
  if (Preferences::T2_tut_round_pizza_drag_stove == 1) kitchen::tutorial_off();
  is_trigger = false;
  is_busy = true;
  burn_countdown_made_ = false;
  ItemOnStove = &obj;
  kitchen::enable_area(obj, false);
  if (auto* p = obj.GetComponent<T2PizzaPlate>()) {
    // Matches the scale given to the transform below, so the recorded size and the shown size
    // agree.
    p->original_plate_size = {kInOvenScale, kInOvenScale, 1};
    p->stovetype = this;
    // The place must be released before the reference is dropped, or there would be nothing left
    // to call release on.
    if (p->place_holder) p->place_holder->release();
    p->place_holder.reset();
    p->tapp_able = false;
    p->drag_able = false;
  }
  engine::Transform& t = obj.transform();
  t.SetParent(&gameObject(), true);
  t.SetSiblingIndex(0);  // under the oven's timer and effects
  t.setLocalPosition(stov_pos);
  t.setLocalScale({kInOvenScale, kInOvenScale, 1});
  t.setLocalEulerAngles(kInOvenTilt);
  if (auto* image = obj.GetComponent<engine::Image>()) {
    image->SetNativeSize();
    image->enabled = true;
  }
  if (auto* area = obj.GetComponent<engine::BoxArea>()) area->size = kInOvenArea;
  // Read after the pizza has its new parent and position, so old_position is its spot in the oven.
  if (auto* p = obj.GetComponent<T2PizzaPlate>()) p->old_position = t.position();
  set_timer_pieces(cook_timer);
  show_timer(true);
  set_playing(smoke_par, true);
  start_countdown(cooking_time, &Stove::cooking_complete);
}

void T2StovePizza::cooking_complete() {
  if (auto* p = pizza()) {
    if (p->is_rect()) {
      SwitchCookSpritesRectPizza();
    } else {
      SwitchCookSpritesRoundPizza();
    }
  }
  set_fill(0);
  set_timer_pieces(burn_timer);
  // While this lesson step is 0, no burn countdown starts and burn_countdown_made_ stays false.
  if (Preferences::T2_tut_round_pizza_drag_customer != 0) {
    burn_countdown_made_ = true;
    start_countdown(burning_time, &Stove::burning_complete);
  } else {
    kitchen::tutorial_play("T2_A1");  // the lesson moves on to serving; this pizza never burns
  }
  StartCoroutine(enable_collider_soon());
}

engine::Routine T2StovePizza::enable_collider_soon() {
  co_await engine::wait(kBakedToTouchable);
  EnableColliderPiza();
}

void T2StovePizza::EnableColliderPiza() {
  T2PizzaPlate* p = pizza();
  // The oven may have been emptied or given another pizza during the wait, and a pizza may belong
  // to another stove by now; then nothing is changed.
  if (!p || p->stovetype.get() != this) return;
  // Set here and not in cooking_complete, so a pizza looks baked for 0.1 seconds before the rules
  // treat it as baked.
  p->is_baked = true;
  kitchen::enable_area(p->gameObject(), true);
  p->drag_able = true;
}

void T2StovePizza::burning_complete() {
  if (auto* p = pizza()) {
    // is_baked stays set, so a test for a servable pizza has to look at both flags.
    p->is_burn = true;
    if (p->is_rect()) {
      SwitchBurnSpritesRectPizza();
    } else {
      SwitcBurnSpritesRoundPizza();
    }
  }
  set_playing(burn_par, true);
  set_fill(0);
}

// The round and rect versions make the same call; the plate itself shows the pictures.
void T2StovePizza::SwitchCookSpritesRoundPizza() {
  if (auto* p = pizza()) p->show_baked_pictures();
}
void T2StovePizza::SwitchCookSpritesRectPizza() {
  if (auto* p = pizza()) p->show_baked_pictures();
}
void T2StovePizza::SwitcBurnSpritesRoundPizza() {
  if (auto* p = pizza()) p->show_burnt_pictures();
}
void T2StovePizza::SwitchBurnSpritesRectPizza() {
  if (auto* p = pizza()) p->show_burnt_pictures();
}

void T2StovePizza::PauseBurnTimer() { Stove::PauseBurnTimer(); }

void T2StovePizza::ResumeBurnTimer() {
  const T2PizzaPlate* p = pizza();
  // A burnt pizza has no time left to resume, so its burnt look is restored without the timer.
  if (p && p->is_burn) {
    show_timer(false);
    set_playing(smoke_par, false);
    set_playing(burn_par, true);
    return;
  }
  Stove::ResumeBurnTimer();
}

void T2StovePizza::ResetStove() {
  Stove::ResetStove();
  is_trigger = false;
  burn_countdown_made_ = false;
}

void T2StovePizza::OnTriggerEnter(engine::BoxArea& other) {
  const auto* p = other.gameObject().GetComponent<T2PizzaPlate>();
  // A baked pizza held over the oven does not set the flag, so it is not taken in for a second
  // baking.
  if (p && !p->is_baked && !is_locked) is_trigger = true;
}

void T2StovePizza::OnTriggerExit(engine::BoxArea& /*other*/) { is_trigger = false; }

}  // namespace game
