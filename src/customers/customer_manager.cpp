/*
 * Matches waiting orders to free seats and idle figures, and released dishes to the customers that
 * want them. SendCustomer claims a seat and a figure and starts the walk; ReceiveItemFromRM later
 * finds the taker among the same figures and hands it the dish. The flags is_free and is_sent are
 * the shared record of what is taken. Calls about served customers, coins and XP are passed
 * straight on to the restaurant manager.
 */
#include "customers/customer_manager.h"

#include <algorithm>

#include "customers/collect_reward.h"
#include "customers/customer.h"
#include "customers/customer_positions.h"
#include "kitchen/order_serving.h"
#include "level/restaurant_manager.h"
#include "level/tutorial.h"
#include "platform/log.h"
#include "platform/required_references.h"
#include "platform/runtime.h"
#include "platform/scene.h"
#include "rewards/achievment_and_mission_handler.h"
#include "rewards/deeds.h"
#include "worlds/world_facts.h"

namespace game {
namespace {

constexpr std::size_t kSeatsUsed = 4;
constexpr std::size_t kFiguresUsed = 6;

template <class T>
std::size_t used(const std::vector<T>& list, std::size_t limit) {
  // Clamped to the list, so a scene with fewer seats or figures than the limit is not read past
  // its end.
  return std::min(list.size(), limit);
}

bool is_cold_drink(const std::string& id) {
  for (const WorldFacts* world : all_worlds())
    for (const char* drink : world->cold_drinks)
      if (id == drink) return true;
  return false;
}

void end_hint() {
  if (Tutorial::instance) Tutorial::instance->OffTutorial();
}

}  // namespace

void CustomerManager::ListRequiredReferences(engine::RequiredReferences& refs) const {
  refs.need(restaurant_manager, "restaurant_manager");
  refs.need(!customer_list.empty(), "customer_list");
}

// Reaches every figure in the list, idle ones and those beyond the first six included, so the
// value is already there when a figure is sent.
void CustomerManager::SetCustomerTime(int customer_time) {
  for (const auto& customer : customer_list)
    if (customer) customer->total_time = static_cast<float>(customer_time);
}

void CustomerManager::SetPace(double pace) {
  for (const auto& customer : customer_list)
    if (customer) customer->pace = static_cast<float>(pace);
}

void CustomerManager::CustomerTutorialCheck() {
  for (const auto& customer : customer_list)
    if (customer) customer->is_tutorial_level = is_tutorial_level;
}

// Needs both a free seat and an idle figure. Without either, nothing is changed and the order is
// dropped, not queued. Seats are drawn at random, but the figure is the first idle one in list
// order.
void CustomerManager::SendCustomer(const std::vector<std::string>& order_list) {
  std::vector<CustomerPositions*> free_seats;
  for (std::size_t i = 0; i < used(customer_positions, kSeatsUsed); ++i)
    if (customer_positions[i] && customer_positions[i]->is_free) free_seats.push_back(customer_positions[i].get());
  Customer* figure = nullptr;
  for (std::size_t i = 0; i < used(customer_list, kFiguresUsed) && !figure; ++i)
    if (customer_list[i] && !customer_list[i]->is_sent) figure = customer_list[i].get();
  if (free_seats.empty() || !figure) {
    engine::log_debug("no free seat or figure; the order of this customer is skipped");
    return;
  }
  // The last free seat is drawn only when it is the only one.
  const int draw = engine::services().random->Range(0, static_cast<int>(free_seats.size()) - 1);
  CustomerPositions& seat = *free_seats[static_cast<std::size_t>(draw)];
  // Seat and figure are claimed, and the order is stored, before the walk starts; the next call
  // then cannot pick the same pair.
  seat.is_free = false;
  figure->occupied_position = &seat;
  figure->is_sent = true;
  figure->order_ids = order_list;
  customer_on_table.emplace_back(figure);
  figure->move_on_position(seat);
}

// Returns true only when a customer took the dish. If several figures are touched by it and want
// it, the first in list order gets it. Lessons and the cold drink count change only after a taker
// is found, so a refused dish leaves no trace.
bool CustomerManager::ReceiveItemFromRM(engine::GameObject& item) {
  auto* dish = item.GetComponent<OrderServing>();
  if (!dish) return false;
  Customer* taker = nullptr;
  for (std::size_t i = 0; i < used(customer_list, kFiguresUsed) && !taker; ++i) {
    Customer* c = customer_list[i].get();
    if (c && c->is_trigger && c->wants(dish->ID)) taker = c;
  }
  if (!taker) return false;
  for (const WorldFacts* world : all_worlds()) {
    for (const ServingEndsLesson& lesson : world->serving_ends_lessons) {
      // Flags are tested in list order, so a value written for one lesson is what a later lesson
      // on the same flag sees. With kKeep the hint ends but the flag stays.
      if (*lesson.flag != lesson.showing) continue;
      end_hint();
      if (lesson.passed != ServingEndsLesson::kKeep) *lesson.flag = lesson.passed;
    }
  }
  if (is_cold_drink(dish->ID)) deeds::count(AchievmentAndMissionHandler::HOT_SUMMER_COLD_WINTER);
  taker->TakeDish(*dish);
  return true;
}

void CustomerManager::collect_coin_piles() {
  for (CollectReward* pile : scene().FindObjectsOfType<CollectReward>()) pile->Collect_final_coins();
}

// Like the three calls below, uses restaurant_manager without a null check; ListRequiredReferences
// names it as required.
void CustomerManager::IncServedCustomers() {
  restaurant_manager->customer_served += 1;
}

void CustomerManager::NextCallForCustomer() {
  restaurant_manager->ReceiveCallFromCustomer();
}

void CustomerManager::Add_Coins(int reward, int tip) {
  restaurant_manager->AddCoins(reward, tip);
}

void CustomerManager::Add_XP(int xp) {
  restaurant_manager->Add_XP(xp);
}

}  // namespace game
