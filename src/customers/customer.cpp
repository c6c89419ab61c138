/*
 * Takes one reusable figure through its visits: it walks to a seat, shows its order, waits while a
 * bar shrinks, walks out and is put back at the entrance. move_on_position starts a visit, and the
 * ends of tweens drive the later steps: moved_on_table, go_out, reached_out. The height of the bar
 * is itself the patience left, and is read back for anger, boosts and the tip. Reward, tip and
 * experience gather here until CoinsInstance hands them to a pile.
 */
#include "customers/customer.h"

#include <algorithm>

#include "customers/collect_reward.h"
#include "customers/customer_manager.h"
#include "customers/customer_positions.h"
#include "economy/game_products.h"
#include "kitchen/order_serving.h"
#include "level/restaurant_manager.h"
#include "level/tutorial.h"
#include "platform/box_area.h"
#include "platform/log.h"
#include "platform/scene.h"
#include "presentation/sounds_manager.h"
#include "rewards/achievment_and_mission_handler.h"
#include "rewards/deeds.h"
#include "state/game_manager_old.h"
#include "worlds/world_facts.h"

namespace game {
namespace {

// The two height limits, the courage limit and the boost are y scales of the patience bar, where 1
// is full.
constexpr float kAngryHeight = 0.3f;
constexpr float kTipHeight = 0.3f;
constexpr float kCourageLimit = 0.9f;
constexpr float kCourageBoost = 0.1f;
constexpr double kFinishBarSeconds = 0.1;

// The x of the scene marker "left_pos" or "right_pos", or `fallback` when the scene has none.
float marker_x(const engine::Scene& scene, const char* marker, float fallback) {
  if (const engine::GameObject* o = scene.Find(marker, true)) return o->transform().position().x;
  engine::log_warn("customer: scene has no marker \"{}\"", marker);
  return fallback;
}

bool is_servable(engine::BoxArea& other) { return other.gameObject().GetComponent<OrderServing>() != nullptr; }

}  // namespace

// ---- walking in ----

// A figure on its way in or out passes the seats of others: it walks behind them, so the
// seated customer and its order stay in front.
void Customer::walk_behind(bool walking) {
  auto* figure = GetComponent<engine::SpriteRenderer>();
  if (!figure) return;
  // The seated order is noted once, on the first call, and both results are worked out from it, so
  // repeated calls do not push the figure further back.
  if (!seated_order_) seated_order_ = figure->sortingOrder;
  figure->sortingOrder = walking ? *seated_order_ - kWalkingBehind : *seated_order_;
}

void Customer::move_on_position(CustomerPositions& seat) {
  walk_behind(true);
  const engine::Vec3 here = transform().position();
  const engine::Vec3 seat_at = seat.transform().position();
  walk_tween_ = engine::tween::move(gameObject(), {seat_at.x, seat_at.y, here.z}, 0)
                    .at_speed(walk_speed)
                    .ease(engine::Ease::Linear)
                    .on_complete(*this, [this] { moved_on_table(); });
}

void Customer::moved_on_table() {
  walk_behind(false);
  waiting_ = true;
  Show_Order_Box();
  LoadOrder();
  // Has to come after the order is known and before run_bar, which uses the time worked out here.
  customerTimerSetter();
  if (SoundsManager* sounds = SoundsManager::find()) sounds->Drop_Sound();
  run_bar(customer_time);
}

void Customer::LoadOrder() {
  const GameProducts* products = GameProducts::instance;
  if (!products) engine::log_warn("customer: no order catalogue; the order bubble stays empty");
  const int dishes = std::min(static_cast<int>(order_ids.size()), kDishSlots);
  for (int k = 0; products && k < dishes; ++k) {
    const auto* details = products->give_order_details(order_ids[static_cast<std::size_t>(k)]);
    // An id without details gives an empty list, so the layers of the previous dish are not drawn
    // again for this one.
    order_details = details ? *details : std::vector<std::string>{};
    const int layers = std::min(static_cast<int>(order_details.size()), kLayerSlots);
    for (int j = 0; j < layers; ++j) {
      // Slots are stored dish by dish: with 5 layers to a dish, layer 2 of dish 1 would be slot 7.
      const std::size_t index = static_cast<std::size_t>(k * kLayerSlots + j);
      if (index < order_slots.size() && order_slots[index])
        order_slots[index]->sprite = products->give_maching_sprite(order_details[static_cast<std::size_t>(j)]).value_or("");
    }
  }
  const WorldFacts* world = world_facts(GameManager_old::Instance().current_table);
  const bool teaches = world && !world->lessons.empty();
  if (is_tutorial_level && teaches && Tutorial::instance && !order_ids.empty())
    Tutorial::instance->PlayTutOfIds(order_ids.front());
}

// At a relaxed pace the bar runs slower, so it lasts longer; boosts follow from it.
void Customer::customerTimerSetter() {
  // With a total_time of 60, one dish gives 20 s, two give 40 s and any other number the full 60
  // s.
  switch (order_ids.size()) {
    case 1: customer_time = total_time / 3.0f; break;
    case 2: customer_time = total_time / 1.5f; break;
    default: customer_time = total_time; break;
  }
  // A pace of 0.5 turns 20 s into 40 s. Zero and negative values are passed over, which also
  // avoids a division by zero.
  if (pace > 0) customer_time /= pace;
}

// ---- patience ----

void Customer::Update() {
  // Anger stays until reset: a bar at 0.25 that is boosted to 0.35 keeps the angry picture.
  if (!isAngry && time_bar && bar_height() <= kAngryHeight) {
    set_bar_picture(1);
    isAngry = true;
  }
}

float Customer::bar_height() const { return time_bar ? time_bar->transform().localScale().y : 0.0f; }

void Customer::run_bar(double seconds) {
  // The old tween has to go first, or two would shrink the same bar and each would call go_out at
  // its end.
  bar_tween_.cancel();
  // Without a bar there is no countdown, so the customer does not run out of patience.
  if (!time_bar) return;
  bar_tween_ = engine::tween::scale(*time_bar, {1, 0, 1}, seconds)
                   .ease(engine::Ease::Linear)
                   .on_complete(*this, [this] { go_out(); });
}

void Customer::Customer_Courage() {
  const float height = bar_height();
  if (height >= kCourageLimit || !time_bar) return;
  bar_tween_.cancel();
  // The time grows with the height, so the bar keeps its speed: at height 0.5 with a customer_time
  // of 40 s, it rises to 0.6 and runs for 24 s. The limit above keeps the result below a full bar.
  courage_scale = height + kCourageBoost;
  time_bar->transform().setLocalScale({1, courage_scale, 1});
  courage_timer = customer_time * courage_scale;
  run_bar(courage_timer);
}

void Customer::set_bar_picture(int index) {
  if (!time_bar) return;
  if (auto* sprite = time_bar->GetComponent<engine::SpriteRenderer>())
    sprite->sprite = patienceBars[static_cast<std::size_t>(index)];
}

// ---- serving ----

void Customer::OnTriggerEnter(engine::BoxArea& other) {
  if (!is_servable(other)) return;
  is_trigger = true;
  Enlarge_OrderBox();
}

void Customer::OnTriggerExit(engine::BoxArea& other) {
  if (!is_servable(other)) return;
  is_trigger = false;
  Reset_OrderBoxSize();
}

bool Customer::wants(const std::string& id) const {
  // `waiting_` is false on the way in and out, so a dish is wanted only at the seat. Dishes
  // already handed over read kServed and no longer match.
  return waiting_ && std::find(order_ids.begin(), order_ids.end(), id) != order_ids.end();
}

void Customer::TakeDish(OrderServing& item) {
  if (SoundsManager* sounds = SoundsManager::find()) sounds->Alert_Sound();
  is_customer_served = true;
  // Only the first match is struck off, so an order of two equal dishes takes two servings. The
  // entry is overwritten, not removed, because its place selects the picture slots and the size of
  // the list sets the tip.
  const auto dish = std::find(order_ids.begin(), order_ids.end(), item.ID);
  if (dish != order_ids.end()) {
    *dish = kServed;
    clear_slots(static_cast<int>(dish - order_ids.begin()));
  }
  reward += item.price;
  xp += item.xp;
  // The amounts must be added before this call: without a bar, a finished order goes straight to
  // go_out, which pays them out.
  CheckOrderCompletion();
  Reset_OrderBoxSize();
  // Kept until the item's ID, price and xp have been read.
  item.Reset();
  is_trigger = false;
}

void Customer::CheckOrderCompletion() {
  if (std::any_of(order_ids.begin(), order_ids.end(), [](const std::string& id) { return id != kServed; })) {
    Customer_Courage();
    return;
  }
  if (customer_manager) customer_manager->IncServedCustomers();
  // Read before the bar is run down below. Three dishes finished at a height of 0.3 or more earn
  // three times kTipPerDish.
  if (bar_height() >= kTipHeight) tip = kTipPerDish * static_cast<int>(order_ids.size());
  bar_tween_.cancel();  // the running bar never completes
  if (!time_bar) {
    go_out();
    return;
  }
  // Runs the rest of the bar down quickly; its end sends the customer out just as lost patience
  // would.
  bar_tween_ = engine::tween::scale(*time_bar, {1, 0, 1}, kFinishBarSeconds)
                   .ease(engine::Ease::Linear)
                   .on_complete(*this, [this] { go_out(); });
}

// ---- leaving ----

void Customer::go_out() {
  if (leaving_) return;  // once per visit
  leaving_ = true;
  walk_behind(true);
  waiting_ = false;
  bar_tween_.cancel();
  if (customer_manager) std::erase(customer_manager->customer_on_table, engine::Ref<Customer>(this));
  // Without the marker the exit is the present x, so the figure has no distance to walk.
  const float exit_x = marker_x(scene(), "right_pos", transform().position().x);
  walk_tween_ = engine::tween::move_x(gameObject(), exit_x, 0)
                    .at_speed(walk_speed)
                    .ease(engine::Ease::Linear)
                    .on_complete(*this, [this] { reached_out(); });
  if (order_box) order_box->SetActive(false);
  if (base_bar) base_bar->SetActive(false);
  // The first dish already sets this flag. A customer who loses patience after one of two dishes
  // therefore still leaves a pile, with that dish's reward and no tip.
  if (is_customer_served) {
    CoinsInstance();
    deeds::count(AchievmentAndMissionHandler::FAMOUS_RESTAURANT_IN_TOWN);
    deeds::count(AchievmentAndMissionHandler::POPULAR_RESTAURANT);
  }
  reward = tip = xp = 0;
  clear_all_slots();
}

void Customer::CoinsInstance() {
  if (!collect_reward || !occupied_position) {
    engine::log_warn("customer: no coin-pile template or seat; the pile is not made");
    return;
  }
  const engine::Vec3 at{occupied_position->transform().position().x, coin_pile_y, 1};
  engine::GameObject& copy = scene().Instantiate(collect_reward->gameObject(), at);
  copy.SetActive(true);
  if (auto* pile = copy.GetComponent<CollectReward>()) {
    // The pile takes over the seat, which stays occupied until the player taps it.
    pile->customerPosition = occupied_position;
    pile->coins = reward;
    pile->tipgot = tip;
    pile->xpGot = xp;
  }
  reward = tip = xp = 0;
}

bool Customer::level_has_customers_to_call() const {
  const RestaurantManager* manager = customer_manager ? customer_manager->restaurant_manager.get() : nullptr;
  // No manager counts as nobody left to call.
  return manager && manager->customer_counter < manager->total_customers;
}

void Customer::reached_out() {
  // An unserved customer frees the seat and calls the next one. A served one leaves both to the
  // tap on its pile, but once the level has nobody left to call it makes the call itself.
  if (!is_customer_served) {
    if (occupied_position) occupied_position->is_free = true;
    if (customer_manager) customer_manager->NextCallForCustomer();
  } else if (!level_has_customers_to_call()) {
    if (customer_manager) customer_manager->NextCallForCustomer();
  }
  reset();
}

void Customer::reset() {
  const engine::Vec3 here = transform().position();
  const float entrance_x = marker_x(scene(), "left_pos", here.x);
  transform().setPosition({entrance_x, here.y, here.z});
  // Full height restores the patience for the next visit; the calm picture and the anger flag
  // follow below.
  if (time_bar) time_bar->transform().setLocalScale({1, 1, 1});
  is_customer_served = is_sent = false;
  reward = tip = xp = 0;
  order_ids.clear();
  set_bar_picture(0);
  isAngry = false;
  Hide_Order_Box();
  // go_out returns early while `leaving_` is set, so the next visit could not end without this.
  waiting_ = leaving_ = false;
  is_trigger = false;
}

// ---- order bubble ----

void Customer::Show_Order_Box() {
  for (const auto& part : {order_box, base_bar, time_bar})
    if (part) part->SetActive(true);
}

void Customer::Hide_Order_Box() {
  for (const auto& part : {order_box, base_bar, time_bar})
    if (part) part->SetActive(false);
}

void Customer::clear_slots(int dish) {
  for (int j = 0; j < kLayerSlots; ++j) {
    const std::size_t index = static_cast<std::size_t>(dish * kLayerSlots + j);
    // TakeDish passes a place in the order, which may lie beyond the slots there are; the size
    // check skips those.
    if (index < order_slots.size() && order_slots[index]) order_slots[index]->sprite.clear();
  }
}

void Customer::clear_all_slots() {
  for (int k = 0; k < kDishSlots; ++k) clear_slots(k);
}

}  // namespace game
