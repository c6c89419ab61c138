// Customers on their way to a seat or out: a walker passes behind the seated ones and their
// orders, and the doorways hide it where it comes in and where it leaves.
#include <gtest/gtest.h>

#include <algorithm>
#include <climits>

#include "level/level_fixture.h"
#include "platform/sprite_renderer.h"

namespace game::testing {
namespace {

// The lowest and highest draw order of what a figure shows now (itself, its order, its bar;
// an emptied bar shows nothing).
std::pair<int, int> drawn_orders(const engine::GameObject& figure) {
  // The range starts inverted, so a figure that shows nothing returns INT_MAX and INT_MIN. Its low
  // end then never lowers a minimum, and its high end passes each "below" check.
  std::pair<int, int> range{INT_MAX, INT_MIN};
  // The lambda receives itself as its first argument because a lambda held in an auto variable
  // cannot name itself inside its own body.
  const auto visit = [&](const auto& self, const engine::GameObject& o) -> void {
    // Returning here skips the children too, since an inactive parent hides its whole subtree. A
    // sprite rejected below still has its children visited.
    if (!o.activeSelf()) return;
    const engine::Vec3 s = o.transform().lossyScale();
    const auto* sprite = o.GetComponent<engine::SpriteRenderer>();
    if (sprite && sprite->enabled && !sprite->sprite.empty() && std::abs(s.x * s.y) > 1e-6f) {
      range.first = std::min(range.first, sprite->sortingOrder);
      range.second = std::max(range.second, sprite->sortingOrder);
    }
    for (const engine::GameObject* child : o.transform().children()) self(self, *child);
  };
  visit(visit, figure);
  return range;
}

engine::Rect sprite_rect(const engine::GameObject& o) {
  const auto* sprite = o.GetComponent<engine::SpriteRenderer>();
  const engine::Vec3 p = o.transform().position(), s = o.transform().lossyScale();
  const engine::Vec2 half{sprite->size.x * s.x / 2, sprite->size.y * s.y / 2};
  return {{p.x - half.x, p.y - half.y}, {p.x + half.x, p.y + half.y}};
}

bool inside(const engine::Rect& outer, const engine::Rect& inner) {
  return inner.min.x >= outer.min.x && inner.max.x <= outer.max.x && inner.min.y >= outer.min.y &&
         inner.max.y <= outer.max.y;
}

TEST_F(LevelSceneTest, AWalkingCustomerPassesBehindTheSeatedOnesAndTheDoorsHideItsWayInAndOut) {
  // A one-dish order gets a third of customer_time, so 12 gives about 4 s of patience at full
  // pace, and customers leave within the 40 s watched.
  open_level({.orders = {{"T1_A1"}, {"T1_A1"}, {"T1_A1"}, {"T1_A1"}}, .customer_time = 12});
  const engine::GameObject& entrance = *driver.find("entrance_door");
  const engine::GameObject& exit = *driver.find("exit_door");
  // Staying below the lower of the two doors means staying below both.
  const int door_order = std::min(entrance.GetComponent<engine::SpriteRenderer>()->sortingOrder,
                                  exit.GetComponent<engine::SpriteRenderer>()->sortingOrder);
  int frames_passing_seated = 0, frames_at_doors = 0;
  for (double t = 0; t < 40; t += sim::Driver::kFrame) {
    driver.step(1);
    // This minimum needs a full pass over the customers before any walker is compared with it.
    // INT_MAX left over means nobody is seated.
    int lowest_seated = INT_MAX;
    for (const auto& c : customers().customer_list)
      if (c->waiting()) lowest_seated = std::min(lowest_seated, drawn_orders(c->gameObject()).first);
    for (const auto& c : customers().customer_list) {
      if (!c->is_sent || c->waiting()) continue;
      const engine::GameObject& walker = c->gameObject();
      const auto [low, high] = drawn_orders(walker);
      ASSERT_LT(high, door_order) << walker.name << " at t = " << t;
      if (lowest_seated != INT_MAX) {
        ASSERT_LT(high, lowest_seated) << walker.name << " walks in front of a seated customer at t = " << t;
        ++frames_passing_seated;
      }
      const float x = walker.transform().position().x;
      for (const engine::GameObject* door : {&entrance, &exit}) {
        if (std::abs(x - door->transform().position().x) > 0.35f) continue;
        EXPECT_TRUE(inside(sprite_rect(*door), sprite_rect(walker))) << walker.name << " shows beside its doorway";
        ++frames_at_doors;
      }
    }
  }
  // Without these counts the test would pass even if no walker ever met a seated customer or a
  // doorway.
  EXPECT_GT(frames_passing_seated, 60) << "customers walked past seated ones";
  EXPECT_GT(frames_at_doors, 10) << "customers came in and went out";
}

}  // namespace
}  // namespace game::testing
