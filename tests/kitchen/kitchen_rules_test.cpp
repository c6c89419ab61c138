// The rows a kitchen brings to the shared stove manager, plate manager and bin, and the way
// the worlds-2 and -3 kitchens are drawn: interface pictures under a world-space canvas.
#include <gtest/gtest.h>

#include <array>
#include <string>
#include <tuple>
#include <utility>

#include "kitchen/add_on.h"
#include "kitchen/bin.h"
#include "kitchen/bin_rows.h"
#include "kitchen/cooking_item.h"
#include "kitchen/kitchen_support.h"
#include "kitchen/plate.h"
#include "kitchen/plate_attach.h"
#include "kitchen/plate_manager.h"
#include "kitchen/ready_to_serve_item.h"
#include "kitchen/stove.h"
#include "kitchen/stove_manager.h"
#include "platform/box_area.h"
#include "platform/camera.h"
#include "platform/canvas.h"
#include "platform/image.h"
#include "sim/driver.h"
#include "state/pref.h"

namespace game::testing {
namespace {

using engine::GameObject;

// A stove with a touched flag of its own, as a pizza oven keeps.
class TouchedStove : public Stove {
 public:
  ENGINE_COMPONENT(TouchedStove)
  bool touched = false;
};

// These three functions fill the stove row below: which items it handles, which stoves may take
// them and whether such a stove is touched.
bool any_food(GameObject& item) { return item.GetComponent<CookingItem>() != nullptr; }
bool is_touched_stove(Stove& stove) { return dynamic_cast<TouchedStove*>(&stove) != nullptr; }
// The cast is unchecked, so this may be asked only of a TouchedStove; both ovens in the test are
// one.
bool touched(Stove& stove) { return static_cast<TouchedStove&>(stove).touched; }

// Something received over a world-space canvas: counts the items touching it.
class Receiver : public engine::Component {
 public:
  ENGINE_COMPONENT(Receiver)
  int touching = 0;
  // A count, not a flag: when one of two items leaves, the other still counts as touching.
  void OnTriggerEnter(engine::BoxArea& /*other*/) override { ++touching; }
  void OnTriggerExit(engine::BoxArea& /*other*/) override { --touching; }
};

// A draggable item that notes, when let go, whether a receiver was touched.
class Probe : public TapDrag {
 public:
  ENGINE_COMPONENT(Probe)
  engine::Ref<Receiver> receiver;
  bool released_over_receiver = false;
  // The touch is read before the base class handles the release. The item ends up back where it
  // was picked up, and once it has moved away the receiver no longer counts it.
  void on_pointer_up() override {
    released_over_receiver = receiver && receiver->touching > 0;
    TapDrag::on_pointer_up();
  }
};

// Builds a small scene for each test instead of a whole kitchen, so that a rule is tried with just
// the objects it needs.
class KitchenRulesTest : public ::testing::Test {
 protected:
  // A camera and whatever `build` adds, as one scene.
  template <class Build>
  void load(Build build) {
    // The builder is captured by value, because the registry keeps the function after load() has
    // returned.
    driver.runtime().registry().add("RulesTest", [build](engine::Scene& scene) {
      auto& camera = scene.CreateObject("camera");
      // Set back along z, so that objects placed at z = 0 lie in front of the camera.
      camera.transform().setPosition({0, 0, -10});
      camera.AddComponent<engine::Camera>();
      build(scene);
    });
    driver.load_scene("RulesTest");
  }

  // Dereferences at once, so the name must exist; a test that asks whether something is still
  // there calls driver.find itself.
  GameObject& object(const std::string& name) { return *driver.find(name); }

  sim::Driver driver;
};

GameObject& food_at(engine::Scene& scene, const std::string& name, engine::Vec3 at) {
  GameObject& o = scene.CreateObject(name);
  o.transform().setPosition(at);
  o.AddComponent<engine::BoxArea>().size = {0.5f, 0.5f};
  o.AddComponent<CookingItem>();
  return o;
}

// The row takes food for a touched stove only and keeps what finds none. Touches are set by hand
// on the ovens, so the outcome rests on the manager's choice and not on where the pizza lies.
TEST_F(KitchenRulesTest, AStoveRowCanWaitForATouchedStoveAndKeepWhatNoStoveTakes) {
  static constexpr std::array<StoveRow, 1> rows{
      {{&any_food, nullptr, &is_touched_stove, &touched, false, NoStove::Keep}}};
  load([](engine::Scene& scene) {
    auto& manager = scene.CreateObject("stove_manager").AddComponent<StoveManager>();
    manager.rules = {rows, &touched};
    for (const char* name : {"oven_0", "oven_1"})
      manager.stoves.emplace_back(&scene.CreateObject(name).AddComponent<TouchedStove>());
    food_at(scene, "pizza", {3, 0, 0});
  });
  auto& manager = *driver.find_object<StoveManager>();
  auto& oven_1 = *object("oven_1").GetComponent<TouchedStove>();
  GameObject& pizza = object("pizza");

  // Both ovens are free but neither is touched, and that alone must make the answer false.
  EXPECT_FALSE(manager.CheckStoveTriggerStates());
  manager.SendItemDown(pizza);
  // A step passes before the lookup, so that a removal put off to the end of the frame would show.
  driver.step(1);
  ASSERT_NE(driver.find("pizza"), nullptr) << "an untaken pizza stays";
  EXPECT_FALSE(oven_1.is_busy);

  // Only the second oven is touched, so a manager that took the first free one would fail the
  // checks below.
  oven_1.touched = true;
  EXPECT_TRUE(manager.CheckStoveTriggerStates());
  manager.SendItemDown(pizza);
  EXPECT_TRUE(oven_1.is_busy);
  EXPECT_FALSE(object("oven_0").GetComponent<TouchedStove>()->is_busy);
  EXPECT_EQ(oven_1.ItemOnStove.get(), &pizza);
  // `touched` is still true here, so it is being busy that rules the oven out.
  EXPECT_FALSE(manager.CheckStoveTriggerStates()) << "a busy oven is not a free one";
}

bool is_side(GameObject& item) { return item.GetComponent<AddOn>() != nullptr; }
bool is_any_plate(Plate& /*plate*/) { return true; }
void attach(GameObject& item, Plate& plate) { plate_attach::step_a(item, plate); }

// The row names no touch check, so a plate that nothing touches may take the topping. Two plates
// stand in the list, the locked one first.
TEST_F(KitchenRulesTest, APlateRowCanTakeAnUntouchedPlateAndSwitchThePictureOnAfterwards) {
  static constexpr std::array<PlateRow, 1> rows{
      {{&is_side, &is_any_plate, nullptr, &attach, NoPlate::Destroy, false, true}}};
  load([](engine::Scene& scene) {
    auto& manager = scene.CreateObject("plate_manager").AddComponent<PlateManager>();
    manager.rows = rows;
    for (const char* name : {"locked_plate", "free_plate"}) {
      GameObject& o = scene.CreateObject(name);
      auto& plate = o.AddComponent<Plate>();
      plate.plate_manager = &manager;
      plate.pos_obj = &scene.CreateObject(std::string(name) + "_anchor", &o);
      manager.plates.emplace_back(&plate);
    }
    GameObject& side = scene.CreateObject("topping");
    // The picture starts switched off, so finding it on at the end shows that the manager did it.
    side.AddComponent<engine::Image>().enabled = false;
    side.AddComponent<AddOn>().price = 4;
  });
  auto& free_plate = *object("free_plate").GetComponent<Plate>();
  // The row accepts every plate, yet the topping must pass over the first one: being locked counts
  // even when the row does not ask about it.
  free_plate.is_locked = false;  // the other stays locked, as plates start
  GameObject& topping = object("topping");

  // Handed straight to the manager, without a drag, so no plate is touched on the way.
  driver.find_object<PlateManager>()->SendItemDown(topping);
  EXPECT_EQ(topping.transform().parent(), free_plate.pos_obj.get());
  EXPECT_EQ(free_plate.price, 4);
  EXPECT_TRUE(topping.GetComponent<engine::Image>()->enabled);
}

bool is_locking_item(GameObject& item) { return item.name == "drink"; }

// The drink is a ready-made item too, so its own row stands before the general one. Were the
// general row to take it, the drink would stay draggable.
TEST_F(KitchenRulesTest, BinRowsDisposeOfReadyMadeItemsWithOrWithoutLockingThem) {
  // A glass is no longer draggable until it refills; an ice cream stays ready.
  static constexpr std::array<BinRow, 2> rows{{{&is_locking_item, &bin_rows::dispose_ready_made, true},
                                               {&bin_rows::is_ready_made, &bin_rows::dispose_ready_made_as_is, true}}};
  load([](engine::Scene& scene) {
    auto& bin = scene.CreateObject("bin").AddComponent<Bin>();
    bin.bin_txt = &scene.CreateObject("bin_txt").AddComponent<engine::Text>();
    bin.rows = rows;
    for (const auto& [name, price] : {std::pair{"drink", 8}, std::pair{"ice_cream", 6}}) {
      auto& item = scene.CreateObject(name).AddComponent<ReadyToServeItem>();
      item.price = price;
      // Both items start draggable, so a false afterwards can only come from the row that disposed
      // of them.
      item.drag_able = true;
    }
  });
  auto& bin = *driver.find_object<Bin>();
  for (const auto& [name, loss, draggable_after] :
       {std::tuple{"drink", "-$8", false}, std::tuple{"ice_cream", "-$6", true}}) {
    auto& item = *object(name).GetComponent<ReadyToServeItem>();
    bin.ReceiveItem(item.gameObject());
    EXPECT_EQ(item.drag_able, draggable_after) << name;
    // The text shows the loss of this item alone: after the drink's 8 the ice cream gives -$6, not
    // a total of 14.
    EXPECT_EQ(bin.bin_txt->text, loss);
  }
}

// Sizes and positions are canvas pixels. The centres lie 500 apart and the half widths are 140 and
// 117.5, so a gap of 242.5 separates the boxes at the start, and only the drag can make them
// touch.
TEST_F(KitchenRulesTest, AnInterfacePictureUnderAWorldSpaceCanvasIsDraggedOntoWhatItTouches) {
  load([](engine::Scene& scene) {
    GameObject& canvas = scene.CreateObject("kitchen_canvas");
    // Off, so the canvas lies in the world and its children are reached through the camera like
    // other objects.
    canvas.AddComponent<engine::Canvas>().screenSpace = false;
    canvas.transform().setLocalScale({1.0f / 72, 1.0f / 72, 1});  // a canvas pixel is a screen pixel
    GameObject& oven = scene.CreateObject("oven", &canvas);
    oven.transform().setLocalPosition({250, 0, 0});
    oven.AddComponent<engine::Image>().size = {280, 300};
    oven.AddComponent<engine::BoxArea>().size = {280, 300};
    auto& receiver = oven.AddComponent<Receiver>();
    GameObject& pizza = scene.CreateObject("pizza", &canvas);
    pizza.transform().setLocalPosition({-250, 0, 0});
    pizza.AddComponent<engine::Image>().size = {235, 200};
    pizza.AddComponent<engine::BoxArea>().size = {235, 200};
    auto& probe = pizza.AddComponent<Probe>();
    probe.drag_able = true;
    probe.receiver = &receiver;
  });
  GameObject& pizza = object("pizza");
  // Copied before the drag, to compare with the place where the pizza ends up.
  const engine::Vec3 start = pizza.transform().position();
  driver.drag(&pizza, &object("oven"));
  // Asked of the probe's note, because by now the pizza is back at its start and touches nothing.
  EXPECT_TRUE(pizza.GetComponent<Probe>()->released_over_receiver);
  EXPECT_NEAR(pizza.transform().position().x, start.x, 1e-4) << "back where it was picked up";
}

// One policy in every kitchen: a stored level outside a table counts as its nearest end, and
// a picture list is read the same way.
TEST(KitchenSupport, UpgradeLevelsAndPicturesOutsideTheTablesCountAsTheirNearestEnd) {
  sim::Driver driver;
  const IntPref furnace{"t2_furncae_update", 0};
  // The same stored 3 gives level 2 where the table ends at 2, and 3 where it ends at 3; -1 counts
  // as 0 and 7 as 3.
  for (const auto& [stored, highest, level] : {std::tuple{2, 2, 2}, std::tuple{3, 2, 2}, std::tuple{3, 3, 3},
                                               std::tuple{-1, 3, 0}, std::tuple{7, 3, 3}}) {
    // Written through the preference, so that level_of reads a stored value as it would in a
    // kitchen.
    furnace = stored;
    EXPECT_EQ(kitchen::level_of(furnace, highest), level) << stored << " of " << highest;
  }
  const std::vector<std::string> pictures{"p0", "p1", "p2"};
  EXPECT_EQ(kitchen::picture_for(pictures, 5), "p2");
  EXPECT_EQ(kitchen::picture_for(pictures, -2), "p0");
  // An empty list has no nearest end: picture_for answers with no value, picture_name with an
  // empty name.
  EXPECT_EQ(kitchen::picture_for({}, 1), std::nullopt);
  EXPECT_EQ(kitchen::picture_name({}, 1), "");
}

}  // namespace
}  // namespace game::testing
