// A stand-alone drag behaviour: the object follows the pointer at depth 100 of its camera.
#include "kitchen/sample_drag.h"

#include <gtest/gtest.h>

#include "platform/box_area.h"
#include "platform/camera.h"
#include "platform/pointer_dispatcher.h"
#include "platform/scene.h"
#include "sim/driver.h"

namespace game::testing {
namespace {

// Builds a scene with one camera and one card, then sends the card a press, a move and a release,
// checking its position after each. Every posted pointer action is followed by a step, so that it
// is handled before the position is read. The expected point comes from the camera's own
// conversion of the pointer position.
TEST(SampleDrag, MovesItsObjectToThePointersWorldPointOnlyWhileDragging) {
  sim::Driver driver;
  driver.runtime().registry().add("drag", [](engine::Scene& scene) {
    auto& camera_object = scene.CreateObject("camera");
    camera_object.transform().setPosition({0, 0, -10});
    auto& camera = camera_object.AddComponent<engine::Camera>();
    auto& card = scene.CreateObject("card");
    card.transform().setPosition({-2, 1, 0});
    // The area gives the pointer something to hit; the card has no other shape.
    card.AddComponent<engine::BoxArea>().size = {1, 1};
    card.AddComponent<SampleDrag>().camera = &camera;
  });
  driver.load_scene("drag");
  engine::GameObject& card = *driver.find("card");
  const engine::Camera& camera = *driver.scene().mainCamera();
  auto& pointer = driver.scene().pointer();

  const engine::Vec2 start = driver.screen_point_of(card);
  pointer.post(engine::PointerAction::Down, start);
  driver.step(1);
  EXPECT_NEAR(card.transform().position().x, -2, 1e-4) << "the press alone moves nothing";

  const engine::Vec2 to{900, 200};
  pointer.post(engine::PointerAction::Move, to);
  driver.step(1);
  // The third value is the distance from the camera, not a world z.
  const engine::Vec3 expected = camera.ScreenToWorldPoint({to.x, to.y, SampleDrag::kDepth});
  EXPECT_NEAR(card.transform().position().x, expected.x, 1e-4);
  EXPECT_NEAR(card.transform().position().y, expected.y, 1e-4);
  // The camera stands at z -10, so a depth of 100 puts the card at z 90, although it started at 0.
  EXPECT_NEAR(card.transform().position().z, -10 + SampleDrag::kDepth, 1e-4);

  // Released at the point of the last move, so any shift seen afterwards would come from the
  // release itself.
  pointer.post(engine::PointerAction::Up, to);
  driver.step(1);
  EXPECT_NEAR(card.transform().position().x, expected.x, 1e-4) << "the release leaves it where it was dragged";
}

}  // namespace
}  // namespace game::testing
