// The motion a player sees around the customers: bubbles pop in, faces follow patience, a
// served customer beams and bounces, coins fly from a collected pile to the coin counter.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "customers/collect_reward.h"
#include "customers/customer.h"
#include "customers/customer_face.h"
#include "kitchen/order_serving.h"
#include "platform/camera.h"
#include "platform/sprite_renderer.h"
#include "scenes/scene_list.h"
#include "sim/driver.h"

namespace frontend {
namespace {

// A dish handed over directly, as the customer manager does once routing chose the customer.
class TestDish : public game::OrderServing {
 public:
  ENGINE_COMPONENT(TestDish)
};

// Needs no window or renderer: moods are read from sprite ids, and movement from scales and
// positions in the scene.
class CustomerMotionTest : public ::testing::Test {
 protected:
  void SetUp() override {
    driver_.prefs().SetInt("Level_Locking", 2);
    ASSERT_TRUE(game::start_level(driver_.runtime(), 1, 2));
  }
  // Steps one frame at a time and returns in the very frame a customer is first seen waiting, so
  // the caller can still catch the bubble while it is small. Returns null if nobody sits down in
  // time.
  game::Customer* first_seated(double within_seconds) {
    for (double t = 0; t < within_seconds; t += game::sim::Driver::kFrame) {
      driver_.step();
      for (game::Customer* c : driver_.find_objects<game::Customer>())
        if (c->waiting()) return c;
    }
    return nullptr;
  }
  // Calls TakeDish directly, with no cooking or dragging. The id and price are set first because
  // the customer receives the dish as it is at that call.
  void hand_over(game::Customer& customer, const std::string& id) {
    engine::GameObject& object = driver_.scene().CreateObject("dish");
    auto& dish = object.AddComponent<TestDish>();
    dish.ID = id;
    dish.price = 5;
    customer.TakeDish(dish);
  }
  // The mood is part of the sprite id, so comparing names is enough to tell which face is shown.
  std::string face(const game::Customer& c) { return c.GetComponent<engine::SpriteRenderer>()->sprite; }

  game::sim::Driver driver_;
};

TEST_F(CustomerMotionTest, TheBubblePopsInAndTheFaceFollowsPatience) {
  game::Customer* customer = first_seated(20);
  ASSERT_NE(customer, nullptr);
  // Taken while the customer is content, so later moods are this id plus a suffix: customer_2
  // would become customer_2_impatient.
  const std::string base = face(*customer);
  // rfind with position 0 can match only at the start, so this is a prefix test.
  EXPECT_EQ(base.rfind("customer_", 0), 0u) << base;
  driver_.step();
  EXPECT_LT(customer->order_box->transform().localScale().x, 0.9f) << "the bubble grows in";
  // The extra 0.05 s carries the pop past its end, where the scale must be exactly 1 and not
  // merely close to it.
  driver_.advance(game::CustomerFace::kPopSeconds + 0.05);
  EXPECT_FLOAT_EQ(customer->order_box->transform().localScale().x, 1.0f);
  EXPECT_EQ(face(*customer), base) << "content while the bar is high";
  while (customer->waiting() && customer->bar_height() >= game::CustomerFace::kImpatientHeight) driver_.step();
  // One more frame gives the face time to follow the bar, whichever of the two updates first. The
  // loop above also stops when the customer no longer waits, so it cannot run for ever.
  driver_.step();
  EXPECT_EQ(face(*customer), base + "_impatient");
  while (customer->waiting() && !customer->isAngry) driver_.step();
  driver_.step();
  EXPECT_EQ(face(*customer), base + "_angry");
}

TEST_F(CustomerMotionTest, AServedCustomerBeamsAndBouncesAndItsCoinsFlyToTheCounter) {
  game::Customer* customer = first_seated(20);
  ASSERT_NE(customer, nullptr);
  driver_.advance(0.5);
  const std::string base = face(*customer);
  // A copy, because the dishes are handed over one by one and the customer's own list may change
  // meanwhile.
  const std::vector<std::string> order = customer->order_ids;
  ASSERT_FALSE(order.empty());
  hand_over(*customer, order.front());
  // Four frames in, the bounce is still under way; half a second later the scale must be back at
  // 1.
  driver_.step(4);
  EXPECT_EQ(face(*customer), base + "_happy");
  EXPECT_GT(customer->transform().localScale().x, 1.01f) << "a little bounce";
  driver_.advance(0.5);
  EXPECT_FLOAT_EQ(customer->transform().localScale().x, 1.0f);
  // Starts at 1 because the first dish is already served; an order of one dish skips the loop.
  for (std::size_t i = 1; i < order.size(); ++i) hand_over(*customer, order[i]);

  game::CollectReward* pile = nullptr;
  // The pile does not appear at once, so the search runs for up to 600 frames, and only a pile
  // active in the scene counts.
  for (int frame = 0; frame < 600 && !pile; ++frame) {
    driver_.step();
    for (game::CollectReward* p : driver_.find_objects<game::CollectReward>())
      if (p->gameObject().activeInHierarchy()) pile = p;
  }
  ASSERT_NE(pile, nullptr) << "the served customer leaves a coin pile";
  driver_.tap(&pile->gameObject());
  // Searches the scene afresh on each call, since coins disappear during the test and kept
  // pointers could dangle. Coins already being destroyed are left out.
  const auto coins = [&] {
    std::vector<engine::GameObject*> found;
    for (engine::SpriteRenderer* s : driver_.find_objects<engine::SpriteRenderer>())
      if (s->gameObject().name == "flying_coin" && !s->gameObject().is_destroying()) found.push_back(&s->gameObject());
    return found;
  };
  ASSERT_EQ(coins().size(), static_cast<std::size_t>(game::CollectReward::kFlyingCoins));
  // The counter's place in the world: the top-left corner, where the HUD's coin icon is.
  const engine::Vec3 first = coins().front()->transform().position();
  driver_.advance(game::CollectReward::kFlightSeconds / 2);
  const engine::Vec3 halfway = coins().front()->transform().position();
  // World x grows to the right and y upwards, so a flight to the top-left corner lowers x and
  // raises y.
  EXPECT_LT(halfway.x, first.x);
  EXPECT_GT(halfway.y, first.y);
  // Half the flight has already passed, so this wait reaches well beyond its end.
  driver_.advance(game::CollectReward::kFlightSeconds + 0.4);
  EXPECT_TRUE(coins().empty()) << "the coins vanish at the counter";
}

}  // namespace
}  // namespace frontend
