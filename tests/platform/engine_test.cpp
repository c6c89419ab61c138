// Engine rules the game relies on, each named like the sentence it proves.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <string>
#include <vector>

#include "platform/animator.h"
#include "platform/box_area.h"
#include "platform/button.h"
#include "platform/camera.h"
#include "platform/canvas.h"
#include "platform/canvas_group.h"
#include "platform/image.h"
#include "platform/log.h"
#include "platform/particle_effect.h"
#include "platform/pointer_dispatcher.h"
#include "platform/runtime.h"
#include "platform/sprite_renderer.h"
#include "sim/driver.h"

namespace {

using engine::GameObject;
using engine::Scene;
using engine::Vec3;

// Proves engine rules on small scenes built in code: a test loads a scene through the fixture,
// steps a simulated driver by frames and then looks at object state or at the order of recorded
// events. The helper components report their hooks as short texts through note, which adds them to
// the vector g_events points at. The fixture sets that pointer before each test and clears it
// after, so a hook that runs outside a test writes nothing. Tests clear the list after loading
// when only later events matter. CarryTest extends the same fixture with a draggable scene and the
// click-to-carry option.
std::vector<std::string>* g_events = nullptr;
void note(const std::string& e) {
  if (g_events) g_events->push_back(e);
}

class Recorder : public engine::Component {
 public:
  ENGINE_COMPONENT(Recorder)
  std::string tag = "r";
  engine::Ref<GameObject> inside;   // re-pointed by copies when inside the copied tree
  engine::Ref<GameObject> outside;
  int starts = 0;
  std::uint64_t start_frame = 0;
  void Awake() override { note(tag + ":awake"); }
  // Instantiate brings field values along, so on a copy starts continues from the original's
  // count. Tests compare it with the value read when the copy was made.
  void Start() override {
    ++starts;
    start_frame = scene().frame();
    note(tag + ":start");
  }
  void Update() override { note(tag + ":update"); }
  void OnTriggerEnter(engine::BoxArea& other) override { note(tag + ":enter:" + other.gameObject().name); }
  void OnTriggerExit(engine::BoxArea& other) override { note(tag + ":exit:" + other.gameObject().name); }
  void OnPointerDown(const engine::PointerEvent&) override { note(tag + ":down"); }
  void OnPointerUp(const engine::PointerEvent&) override { note(tag + ":up"); }
  void OnDestroy() override { note(tag + ":destroy"); }
};

// Follows the pointer while held and snaps back on release, as kitchen items do.
class Draggable : public engine::Component {
 public:
  ENGINE_COMPONENT(Draggable)
  Vec3 home;
  // A single flag, not a count: an exit clears it even if another area still overlaps. The scenes
  // here offer one plate at a time, so that is enough.
  bool touching = false;
  bool touching_at_release = false;
  void OnTriggerEnter(engine::BoxArea&) override { touching = true; }
  void OnTriggerExit(engine::BoxArea&) override {
    touching = false;
    note("drag:exit");
  }
  // Home is taken anew at each press, so the item returns to where it was picked up.
  void OnPointerDown(const engine::PointerEvent&) override { home = transform().position(); }
  void OnPointerDrag(const engine::PointerEvent& e) override {
    transform().setPosition(scene().mainCamera()->ScreenToWorldPoint({e.screen_position.x, e.screen_position.y, 0}));
  }
  // The item moves home first and reads touching afterwards. This still gives the contact held at
  // release, because contacts are updated in the frame's trigger step and not by setPosition.
  void OnPointerUp(const engine::PointerEvent& e) override {
    transform().setPosition(home);
    touching_at_release = touching;
    note(e.cancelled ? "drag:put back" : "drag:release");
  }
  bool FollowsPointer() const override { return true; }
};

class Waiter : public engine::Component {
 public:
  ENGINE_COMPONENT(Waiter)
  std::vector<double> woke;
  // A full run leaves four entries: the times of the two wakes, -1 from inner, and the time after
  // inner has returned.
  engine::Routine sequence() {
    co_await engine::wait(0.5);
    woke.push_back(scene().time());
    co_await engine::wait(0.5);
    woke.push_back(scene().time());
    co_await inner();
    woke.push_back(scene().time());
  }
  engine::Routine inner() {
    co_await engine::wait(1.0);
    woke.push_back(-1);
  }
  // Adds one entry per frame, so a list that stops growing shows that the routine has stopped.
  engine::Routine forever() {
    while (true) {
      co_await engine::next_frame();
      woke.push_back(0);
    }
  }
};

// Scenes that use the pointer on world objects need this: Draggable asks the scene's main camera
// to turn screen points into world points.
GameObject& make_camera(Scene& s) {
  GameObject& cam = s.CreateObject("camera");
  cam.transform().setPosition({0, 0, -10});
  cam.AddComponent<engine::Camera>();
  return cam;
}

// The renderer gives the box a sorting order, which decides who takes a press when boxes lie on
// top of each other.
GameObject& make_box(Scene& s, const std::string& name, Vec3 at, engine::Vec2 size = {1, 1}) {
  GameObject& o = s.CreateObject(name);
  o.transform().setPosition(at);
  o.AddComponent<engine::BoxArea>().size = size;
  o.AddComponent<engine::SpriteRenderer>().sprite = name;
  return o;
}

// events is declared before driver and so is destroyed after it; the scene can still be torn down
// while the list exists.
struct EngineTest : ::testing::Test {
  std::vector<std::string> events;
  game::sim::Driver driver;
  void SetUp() override { g_events = &events; }
  // The driver is destroyed after this, and any OnDestroy that runs then finds a null pointer and
  // stays silent.
  void TearDown() override { g_events = nullptr; }
  // Loading again under the same name replaces the earlier builder, so one test can build its
  // scene more than once.
  void load(std::function<void(Scene&)> builder, const std::string& name = "test") {
    driver.runtime().registry().add(name, std::move(builder));
    driver.load_scene(name);
  }
  // Gives the first occurrence only. An event that never came gives -1, which compares below every
  // real position.
  int index_of(const std::string& e) const {
    for (std::size_t i = 0; i < events.size(); ++i)
      if (events[i] == e) return static_cast<int>(i);
    return -1;
  }
};

TEST_F(EngineTest, FrameRunsStartTriggersInputUpdateRoutinesTweensThenDestroys) {
  load([](Scene& s) {
    make_camera(s);
    GameObject& a = make_box(s, "a", {0, 0, 0});
    a.AddComponent<Recorder>().tag = "a";
    make_box(s, "b", {0.2f, 0, 0});
  });
  ASSERT_EQ(index_of("a:awake"), 0);
  EXPECT_LT(index_of("a:start"), index_of("a:enter:b"));
  events.clear();
  auto* rec = driver.find("a")->GetComponent<Recorder>();
  // The recorder is passed as an argument and not captured. The lambda object is gone after this
  // statement, while the routine's frame keeps its parameters, so a capture would dangle at the
  // first resume.
  rec->StartCoroutine([](Recorder& r) -> engine::Routine {
    co_await engine::next_frame();
    note("routine");
    // The object lives on until the end of the frame, so the tween's completion is still noted
    // before the exit and destroy events.
    r.scene().Destroy(r.gameObject());
  }(*rec));
  // The length is shorter than a frame of 1/60 s, so the tween completes within the single step
  // below.
  engine::tween::move(*driver.find("b"), {0.3f, 0, 0}, 0.001).on_complete([] { note("tween"); });
  driver.scene().pointer().post(engine::PointerAction::Down, driver.screen_point_of(*driver.find("a")));
  driver.step(1);
  // There is no enter event in this list, as the contact began while the scene was loading.
  // Destroying the object ends the contact first, and only then does OnDestroy run.
  const std::vector<std::string> expected = {"a:down", "a:update", "routine", "tween", "a:exit:b", "a:destroy"};
  EXPECT_EQ(events, expected);
  EXPECT_EQ(driver.find("a"), nullptr);
}

TEST_F(EngineTest, ACopyStartsTheFrameAfterItIsMade) {
  load([](Scene& s) { s.CreateObject("original").AddComponent<Recorder>(); });
  struct Copier : engine::Component {
    ENGINE_COMPONENT(Copier)
    engine::Ref<GameObject> from;
    engine::Ref<GameObject> made;
    std::uint64_t made_in = 0;
    void Update() override {
      // One copy is enough; without this check every Update would make another.
      if (made) return;
      made = &scene().Instantiate(*from);
      made_in = scene().frame();
    }
  };
  auto& copier = driver.scene().CreateObject("copier").AddComponent<Copier>();
  copier.from = driver.find("original");
  driver.step(1);  // the copier starts, then copies in its first Update
  ASSERT_TRUE(copier.made);
  auto* copy = copier.made->GetComponent<Recorder>();
  const int starts_when_made = copy->starts;  // field values come along with the copy
  EXPECT_EQ(copier.made_in, driver.scene().frame());
  driver.step(1);
  EXPECT_EQ(copy->starts, starts_when_made + 1);
  // Compares frame numbers, so a Start that ran in the frame of the copying itself would be
  // noticed.
  EXPECT_EQ(copy->start_frame, copier.made_in + 1);
}

TEST_F(EngineTest, DragOverlapsBeforeReleaseAndTheReleaseComesBeforeTheSnapBackEndsContact) {
  load([](Scene& s) {
    make_camera(s);
    make_box(s, "item", {-3, 0, 0}).AddComponent<Draggable>();
    make_box(s, "plate", {3, 0, 0}).AddComponent<Recorder>().tag = "plate";
  });
  auto* item = driver.find("item")->GetComponent<Draggable>();
  driver.drag(driver.find("item"), driver.find("plate"));
  driver.step(1);  // the trigger step after the release sees the snap back
  EXPECT_TRUE(item->touching_at_release);
  EXPECT_GE(index_of("plate:enter:item"), 0);
  // The plate must hear the release while the item still counts as lying on it, or a kitchen drop
  // would find nothing there.
  EXPECT_LT(index_of("drag:release"), index_of("plate:exit:item"));
  EXPECT_LT(index_of("drag:release"), index_of("drag:exit"));
  EXPECT_FALSE(item->touching);
  EXPECT_EQ(driver.find("item")->transform().position(), Vec3(-3, 0, 0));
}

TEST_F(EngineTest, RoutinesAndTweensStandStillAtTimeScaleZero) {
  load([](Scene& s) { s.CreateObject("w").AddComponent<Waiter>(); });
  auto* w = driver.find("w")->GetComponent<Waiter>();
  w->StartCoroutine(w->sequence());
  auto tween = engine::tween::move(*driver.find("w"), {10, 0, 0}, 1.0);
  driver.runtime().timeScale = 0;
  // These 120 frames would be two seconds at normal speed, long enough for the tween and for the
  // first two waits to end.
  driver.step(120);
  EXPECT_TRUE(w->woke.empty());
  EXPECT_EQ(driver.find("w")->transform().position().x, 0.0f);
  driver.runtime().timeScale = 1;
  // The sequence needs 0.5 + 0.5 + 1.0 = 2 s and the tween 1 s, so both are over by then.
  driver.advance(3.0);
  ASSERT_EQ(w->woke.size(), 4u);
  EXPECT_FALSE(tween.alive());
  EXPECT_FLOAT_EQ(driver.find("w")->transform().position().x, 10.0f);
}

TEST_F(EngineTest, WaitsCarryLeftoverTimeAndNestedRoutinesRunToTheirEnd) {
  load([](Scene& s) { s.CreateObject("w").AddComponent<Waiter>(); });
  auto* w = driver.find("w")->GetComponent<Waiter>();
  w->StartCoroutine(w->sequence());
  driver.advance(2.1);
  ASSERT_EQ(w->woke.size(), 4u);
  // Accepts a wake between 0.5 s and two frames later, since a routine can only resume on a frame.
  EXPECT_NEAR(w->woke[0], 0.5 + 1.0 / 60, 1.0 / 60 + 1e-9);
  // The second wait counts from the moment the first was due, not from the frame that noticed it.
  // Otherwise each wait would add its lateness to the next.
  EXPECT_NEAR(w->woke[1], 1.0 + 1.0 / 60, 1.0 / 60 + 1e-9);  // not 0.5 after the first wake
  // The entry from inner stands before the last one, so the outer routine really waited for it to
  // end.
  EXPECT_EQ(w->woke[2], -1);
}

TEST_F(EngineTest, RoutinesStopByHandleAndWithTheirOwner) {
  load([](Scene& s) {
    s.CreateObject("a").AddComponent<Waiter>();
    s.CreateObject("b").AddComponent<Waiter>();
  });
  auto* a = driver.find("a")->GetComponent<Waiter>();
  auto* b = driver.find("b")->GetComponent<Waiter>();
  auto handle = a->StartCoroutine(a->forever());
  b->StartCoroutine(b->forever());
  driver.step(3);
  a->StopCoroutine(handle);
  // Switching the object off ends its routines altogether, which is why the count of live routines
  // below is zero and not one.
  driver.find("b")->SetActive(false);
  const auto a_count = a->woke.size(), b_count = b->woke.size();
  driver.step(3);
  EXPECT_EQ(a->woke.size(), a_count);
  EXPECT_EQ(b->woke.size(), b_count);
  EXPECT_EQ(driver.scene().routines().size(), 0u);
}

TEST_F(EngineTest, ATweenCancelledWithoutCompletionNeverCallsIt) {
  load([](Scene& s) { s.CreateObject("o"); });
  int completed = 0;
  auto quiet = engine::tween::scale(*driver.find("o"), {2, 2, 1}, 1.0).on_complete([&] { ++completed; });
  driver.advance(0.5);
  quiet.cancel();
  driver.advance(1.0);
  EXPECT_EQ(completed, 0);
  auto loud = engine::tween::scale(*driver.find("o"), {3, 3, 1}, 1.0).on_complete([&] { ++completed; });
  // With true the tween jumps to its end and calls the completion inside cancel itself; no frame
  // runs before the checks.
  loud.cancel(true);
  EXPECT_EQ(completed, 1);
  EXPECT_EQ(driver.find("o")->transform().localScale(), Vec3(3, 3, 1));
}

TEST_F(EngineTest, FinishingAnObjectsTweensPutsEachAtItsEndAndLeavesOtherObjectsAlone) {
  load([](Scene& s) {
    s.CreateObject("held");
    s.CreateObject("other");
  });
  GameObject& held = *driver.find("held");
  int completed = 0;
  engine::tween::jump(held, {4, 0, 0}, 1.0f, 0.5).on_complete([&] { ++completed; });
  engine::tween::scale(held, {1, 1, 1}, 0.5).ease(engine::Ease::Spring);
  auto other = engine::tween::move(*driver.find("other"), {1, 0, 0}, 1.0);
  // Moves the scale away from 1 after the tween was made, so finish has to write the end value for
  // the check below to hold.
  held.transform().setLocalScale({0.4f, 0.4f, 1});
  driver.step(2);
  driver.scene().tweens().finish(held);
  EXPECT_EQ(held.transform().position(), Vec3(4, 0, 0));
  EXPECT_EQ(held.transform().localScale(), Vec3(1, 1, 1));
  EXPECT_EQ(completed, 1);
  // A finished tween that was still running would pull the object back from here during the next
  // second.
  held.transform().setPosition({-2, 0, 0});
  driver.advance(1.0);
  EXPECT_EQ(held.transform().position(), Vec3(-2, 0, 0));  // nothing moves it any more
  EXPECT_FALSE(other.alive());
  EXPECT_EQ(driver.find("other")->transform().position(), Vec3(1, 0, 0));
}

TEST_F(EngineTest, AnOvershootingEaseNeverTurnsAScaleOver) {
  load([](Scene& s) {
    s.CreateObject("shrinking");
    s.CreateObject("flipping");
  });
  GameObject& shrinking = *driver.find("shrinking");
  GameObject& flipping = *driver.find("flipping");
  // An elastic ease swings past its end. From 1 down to 0 that would give negative scales, which
  // mirror the picture, so the engine has to stop at 0 on the way.
  engine::tween::scale(shrinking, {0, 0, 1}, 0.75).ease(engine::Ease::OutElastic);
  // This one runs from 1 to -1 and crosses 0 by intent, so the limit must not apply to it.
  engine::tween::scale(flipping, {-1, 1, 1}, 0.75).ease(engine::Ease::OutElastic);
  float smallest = 1, overshoot = 0;
  // Fifty frames are about 0.83 s, a little longer than the tweens, so the last values are the
  // settled ones.
  for (int frame = 0; frame < 50; ++frame) {
    driver.step(1);
    smallest = std::min({smallest, shrinking.transform().localScale().x, shrinking.transform().localScale().y});
    overshoot = std::min(overshoot, flipping.transform().localScale().x);
  }
  EXPECT_EQ(smallest, 0);
  EXPECT_EQ(shrinking.transform().localScale(), Vec3(0, 0, 1));
  EXPECT_LT(overshoot, -1.05f);  // a scale meant to cross 0 still swings past its end
}

TEST_F(EngineTest, ATweenWhoseDelayEndsInAFrameLeavesTheOtherTweensTheirWholeFrame) {
  load([](Scene& s) {
    s.CreateObject("late");
    s.CreateObject("other");
  });
  engine::tween::move(*driver.find("late"), {10, 0, 0}, 1.0).delay(0.505);
  engine::tween::move(*driver.find("other"), {1, 0, 0}, 1.0);
  driver.step(45);  // 0.75 s; the delay ends inside the 31st frame
  EXPECT_NEAR(driver.find("other")->transform().position().x, 0.75f, 1e-4f);
  // 0.75 - 0.505 = 0.245 s of motion at 10 units a second gives 2.45. The part of the 31st frame
  // left after the delay counts as motion.
  EXPECT_NEAR(driver.find("late")->transform().position().x, 2.45f, 1e-3f);
}

TEST_F(EngineTest, ACompletionWhoseComponentIsGoneIsNeverCalled) {
  load([](Scene& s) {
    s.CreateObject("target");
    s.CreateObject("kept").AddComponent<Recorder>();
    s.CreateObject("gone").AddComponent<Recorder>();
  });
  std::vector<std::string> completed;
  GameObject& target = *driver.find("target");
  auto& kept = *driver.find("kept")->GetComponent<Recorder>();
  auto& gone = *driver.find("gone")->GetComponent<Recorder>();
  // The component named here guards the callback: it is called only while that component still
  // exists. The tween's target is a separate object and doesn't decide this.
  engine::tween::scale(target, {2, 2, 1}, 0.5).on_complete(kept, [&] { completed.push_back("kept"); });
  engine::tween::move(target, {1, 0, 0}, 0.5).on_complete(gone, [&] { completed.push_back("gone"); });
  auto cancelled = engine::tween::rotate(target, {0, 0, 90}, 0.5).on_complete(gone, [&] { completed.push_back("cancel"); });
  driver.scene().Destroy(gone);
  // Destruction takes effect at the end of a frame, so one step has to pass before the component
  // is really gone.
  driver.step(1);
  cancelled.cancel(true);  // jumps to its end, but its component is gone
  driver.advance(1.0);
  EXPECT_EQ(completed, std::vector<std::string>{"kept"});
  EXPECT_FLOAT_EQ(target.transform().position().x, 1.0f);  // the motion itself still ran
}

TEST_F(EngineTest, PausedTweenResumesWhereItStoppedAndPingPongComesBack) {
  load([](Scene& s) {
    s.CreateObject("a");
    s.CreateObject("b");
  });
  auto fill = engine::tween::move(*driver.find("a"), {6, 0, 0}, 3.0);
  driver.advance(1.0);
  fill.pause();
  driver.advance(5.0);
  // Six units in 3 s are 2 units after the first second; the five paused seconds add nothing.
  EXPECT_NEAR(driver.find("a")->transform().position().x, 2.0f, 0.1f);
  fill.resume();
  // Two seconds of motion remain; the extra 0.05 s allows for rounding to whole frames.
  driver.advance(2.05);
  EXPECT_FALSE(fill.alive());
  // The 2 counts single trips, one out and one back. After 1.5 s the object is halfway home at
  // 0.5, and after 2 s it has ended at its start.
  auto pp = engine::tween::move(*driver.find("b"), {1, 0, 0}, 1.0).loop(engine::LoopMode::PingPong, 2);
  driver.advance(1.5);
  EXPECT_NEAR(driver.find("b")->transform().position().x, 0.5f, 0.05f);
  driver.advance(0.6);
  EXPECT_FALSE(pp.alive());
  EXPECT_NEAR(driver.find("b")->transform().position().x, 0.0f, 1e-4f);
}

TEST_F(EngineTest, ATweenWhoseTargetIsDestroyedFinishesQuietly) {
  load([](Scene& s) { s.CreateObject("o"); });
  bool completed = false;
  auto t = engine::tween::move(*driver.find("o"), {5, 0, 0}, 1.0).on_complete([&] { completed = true; });
  driver.scene().Destroy(*driver.find("o"));
  // Runs well past the tween's length, so a completion that was merely late would have shown up.
  driver.advance(2.0);
  EXPECT_FALSE(t.alive());
  EXPECT_FALSE(completed);
}

TEST_F(EngineTest, ADestroyedObjectsReferenceReadsEmpty) {
  load([](Scene& s) { s.CreateObject("o").AddComponent<Recorder>(); });
  engine::Ref<GameObject> object = driver.find("o");
  engine::Ref<Recorder> component = driver.find("o")->GetComponent<Recorder>();
  driver.scene().Destroy(*object);
  EXPECT_TRUE(object);  // still there until the end of the frame
  driver.step(1);
  EXPECT_FALSE(object);
  EXPECT_FALSE(component);
  EXPECT_EQ(object.get(), nullptr);
  EXPECT_EQ(driver.find("o"), nullptr);
}

TEST_F(EngineTest, ACopyRepointsReferencesInsideItselfAndKeepsOutsideOnes) {
  load([](Scene& s) {
    GameObject& outside = s.CreateObject("outside");
    GameObject& root = s.CreateObject("root");
    GameObject& child = s.CreateObject("child", &root);
    auto& r = root.AddComponent<Recorder>();
    r.inside = &child;
    r.outside = &outside;
  });
  // The copy is placed through its second argument, while inside and outside are fields that the
  // copying has to sort out by itself.
  GameObject& copy = driver.scene().Instantiate(*driver.find("root"), Vec3{4, 0, 0});
  auto* r = copy.GetComponent<Recorder>();
  ASSERT_EQ(copy.transform().childCount(), 1);
  EXPECT_EQ(r->inside.get(), copy.transform().GetChild(0));
  EXPECT_EQ(r->outside.get(), driver.find("outside"));
  EXPECT_EQ(copy.transform().position(), Vec3(4, 0, 0));
  // The original must still point at its own child; re-pointing applies to the copy alone.
  EXPECT_EQ(driver.find("root")->GetComponent<Recorder>()->inside.get(), driver.find("child"));
}

TEST_F(EngineTest, ASceneLoadReplacesEveryObjectExceptProcessWideOnes) {
  load([](Scene& s) {
    s.CreateObject("local").AddComponent<Recorder>().tag = "local";
    GameObject& keep = s.CreateObject("keep");
    keep.AddComponent<Recorder>().tag = "keep";
    s.CreateObject("kept child", &keep);
    // Marking the parent keeps its child as well, which is checked after the load.
    s.DontDestroyOnLoad(keep);
  }, "first");
  engine::Ref<GameObject> keep = driver.find("keep");
  driver.runtime().registry().add("second", [](Scene& s) { s.CreateObject("new"); });
  // LoadScene only accepts the request here; the change of scene happens in the step that follows.
  ASSERT_TRUE(driver.runtime().LoadScene("second"));
  driver.step(1);
  EXPECT_EQ(driver.scene().name(), "second");
  EXPECT_EQ(driver.find("local"), nullptr);
  EXPECT_NE(driver.find("new"), nullptr);
  // Comparing with the earlier reference shows that it is the same object and not a rebuilt one.
  EXPECT_EQ(driver.find("keep"), keep.get());
  EXPECT_NE(driver.find("kept child"), nullptr);
  EXPECT_GE(index_of("local:destroy"), 0);
  EXPECT_EQ(index_of("keep:destroy"), -1);
}

TEST_F(EngineTest, AProcessWideObjectsWaitsKeepTheirTimeLeftAcrossASceneLoad) {
  struct Timers : engine::Component {
    ENGINE_COMPONENT(Timers)
    std::vector<double> game_wakes, real_wakes;
    engine::Routine every_game_second() {
      while (true) {
        co_await engine::wait(1.0);
        game_wakes.push_back(scene().time());
      }
    }
    engine::Routine every_real_second() {
      while (true) {
        co_await engine::wait_realtime(1.0);
        real_wakes.push_back(scene().realtime());
      }
    }
  };
  load([](Scene& s) { s.DontDestroyOnLoad(s.CreateObject("timers")); }, "long");
  // Added after the load, on the object that outlives the scene, because its routines have to
  // carry on in the next one.
  auto& timers = driver.find("timers")->AddComponent<Timers>();
  timers.StartCoroutine(timers.every_game_second());
  timers.StartCoroutine(timers.every_real_second());
  // Thirty wakes have passed and the next is due at 31 s. The new scene's clock starts again near
  // 0, so a wait kept as a fixed time of 31 s would not end within this test.
  driver.advance(30.5);  // the old scene's clocks stand at 30.5 s
  driver.runtime().registry().add("short", [](Scene& s) { s.CreateObject("new"); });
  ASSERT_TRUE(driver.runtime().LoadScene("short"));
  driver.step(1);
  ASSERT_EQ(driver.scene().name(), "short");
  // Drops the wakes of the old scene, so that index 0 is the first one on the new clock.
  timers.game_wakes.clear();
  timers.real_wakes.clear();
  driver.advance(2.0);  // half a second was left of each wait, then one more
  ASSERT_EQ(timers.game_wakes.size(), 2u);
  ASSERT_EQ(timers.real_wakes.size(), 2u);
  EXPECT_NEAR(timers.game_wakes[0], 0.5, 2.0 / 60);
  EXPECT_NEAR(timers.real_wakes[0], 0.5, 2.0 / 60);
}

TEST_F(EngineTest, ASceneLoadRestoresTimeScaleOneAndARegisteredNameTakesANewBuilderInItsPlace) {
  // The lookup gives an optional, and reading it directly relies on the driver's runtime having
  // registered this scene already.
  const int position = *driver.runtime().registry().position_of("MainMenu");
  load([](Scene& s) { s.CreateObject("stand-in"); }, "MainMenu");
  EXPECT_EQ(driver.runtime().registry().position_of("MainMenu"), position);
  EXPECT_NE(driver.find("stand-in"), nullptr);
  driver.runtime().timeScale = 0;  // left while paused
  // Loads the scene by the ordinary route while time stands still, so the load itself must not
  // depend on the time scale.
  ASSERT_TRUE(driver.runtime().LoadScene("MainMenu"));
  driver.step(1);
  EXPECT_EQ(driver.runtime().timeScale, 1);
}

TEST_F(EngineTest, BadRequestsAreRefusedWithALogLine) {
  // The log is shared by the process, so lines from earlier tests have to go before this one
  // searches it.
  engine::clear_recent_log_lines();
  EXPECT_FALSE(driver.runtime().LoadScene("NoSuchScene"));
  EXPECT_FALSE(driver.runtime().LoadScene(99));
  EXPECT_FALSE(engine::services().resources->LoadText("NoSuchResource"));
  // A name that climbs out of the resource folder is refused even where such a file may exist.
  EXPECT_FALSE(engine::services().resources->LoadText("../CMakeLists"));
  const auto lines = engine::recent_log_lines();
  auto logged = [&](const std::string& part) {
    return std::any_of(lines.begin(), lines.end(), [&](const auto& l) { return l.find(part) != std::string::npos; });
  };
  EXPECT_TRUE(logged("NoSuchScene"));
  EXPECT_TRUE(logged("build position 99"));
  EXPECT_TRUE(logged("NoSuchResource"));
  load([](Scene& s) { s.CreateObject("o").AddComponent<Recorder>(); });
  engine::Ref<Recorder> gone = driver.find("o")->GetComponent<Recorder>();
  driver.scene().Destroy(*driver.find("o"));
  driver.step(1);
  EXPECT_EQ(gone.get(), nullptr);
}

TEST_F(EngineTest, RandomRangeIsHalfOpenAndGivesMinForAnEmptyRange) {
  engine::Random random(7);
  EXPECT_EQ(random.Range(3, 3), 3);
  // A maximum below the minimum is treated like an empty range and gives the minimum, not an
  // error.
  EXPECT_EQ(random.Range(3, 1), 3);
  for (int i = 0; i < 200; ++i) {
    // With a range of 0 to 3 the possible results are 0, 1 and 2.
    const int v = random.Range(0, 3);
    EXPECT_TRUE(v >= 0 && v < 3);
  }
}

TEST_F(EngineTest, ButtonsClickOnReleaseOverThemAndAreNotPressableWhenOff) {
  int clicks = 0;
  load([&](Scene& s) {
    make_camera(s);
    GameObject& canvas = s.CreateObject("canvas");
    canvas.AddComponent<engine::Canvas>();
    GameObject& button = s.CreateObject("button", &canvas);
    button.transform().setLocalPosition({100, 50, 0});
    button.AddComponent<engine::Image>().size = {200, 80};
    button.AddComponent<engine::Button>().AddListener([&] { ++clicks; });
    GameObject& cover = s.CreateObject("cover", &canvas);
    cover.transform().setLocalPosition({-300, 0, 0});
    cover.AddComponent<engine::Image>().size = {100, 100};
    GameObject& hidden = s.CreateObject("hidden", &canvas);
    hidden.transform().setLocalPosition({-300, 0, 0});
    hidden.AddComponent<engine::Image>().size = {50, 50};
    hidden.AddComponent<engine::Button>();
    s.CreateObject("under", &cover);
  });
  EXPECT_TRUE(driver.press(driver.find("button")));
  EXPECT_EQ(clicks, 1);
  // press reports whether the button could be pressed, so switching this off has to turn the
  // result false without adding a click.
  driver.find("button")->GetComponent<engine::Button>()->interactable = false;
  EXPECT_FALSE(driver.press(driver.find("button")));
  EXPECT_FALSE(driver.press(driver.find("cover")));  // no button
  driver.find("cover")->SetActive(false);
  EXPECT_TRUE(driver.press(driver.find("hidden")));
  // The refused presses and the press on the other button have left this button's count alone.
  EXPECT_EQ(clicks, 1);
}

TEST_F(EngineTest, AGroupThatBlocksNoPressesLetsThemThroughToWhatLiesBeneath) {
  load([](Scene& s) {
    make_camera(s);
    make_box(s, "kitchen", {0, 0, 0}, {4, 4});
    GameObject& canvas = s.CreateObject("canvas");
    canvas.AddComponent<engine::Canvas>();
    GameObject& panel = s.CreateObject("panel", &canvas);
    panel.AddComponent<engine::Image>().size = {400, 400};
    GameObject& button = s.CreateObject("panel_button", &panel);
    button.AddComponent<engine::Image>().size = {100, 60};
    button.AddComponent<engine::Button>();
  });
  // Canvas positions count from the middle of the screen and the camera looks at the world origin,
  // so the panel, its button and the box all meet at this point.
  const engine::Vec2 centre{engine::kScreenWidth / 2, engine::kScreenHeight / 2};
  EXPECT_EQ(engine::PointerDispatcher::hit_test(driver.scene(), centre), driver.find("panel_button"));
  auto& group = driver.find("panel")->AddComponent<engine::CanvasGroup>();
  // The group sits on the panel, yet the button below it must let presses through as well;
  // otherwise the hit would still be the button.
  group.blocksRaycasts = false;
  EXPECT_EQ(engine::PointerDispatcher::hit_test(driver.scene(), centre), driver.find("kitchen"));
  group.blocksRaycasts = true;
  EXPECT_EQ(engine::PointerDispatcher::hit_test(driver.scene(), centre), driver.find("panel_button"));
}

TEST_F(EngineTest, TheTopmostAreaTakesThePressAndKeepsDragAndUp) {
  load([](Scene& s) {
    make_camera(s);
    make_box(s, "low", {0, 0, 0}, {2, 2}).AddComponent<Recorder>().tag = "low";
    GameObject& high = make_box(s, "high", {0, 0, 0}, {2, 2});
    // Both boxes have the same place and size, so the sorting order is what puts this one on top.
    high.GetComponent<engine::SpriteRenderer>()->sortingOrder = 5;
    high.AddComponent<Recorder>().tag = "high";
  });
  events.clear();
  driver.tap(driver.find("low"));  // covered everywhere: the player hits what is on top
  EXPECT_EQ(index_of("low:down"), -1);
  EXPECT_GE(index_of("high:down"), 0);
  EXPECT_GE(index_of("high:up"), 0);
}

TEST_F(EngineTest, AnimatorPlaysItsDefaultClipFromTheStartWhenEnabled) {
  load([](Scene& s) {
    GameObject& dialog = s.CreateObject("dialog");
    dialog.transform().setLocalScale({0, 0, 1});
    auto& animator = dialog.AddComponent<engine::Animator>();
    animator.enabled = false;
    // The clip doesn't loop and takes the scale from 0 to 1 over 0.3 s. The five frames before
    // enabling must leave the scale at 0, and the half second after it outlasts the clip.
    engine::AnimationClip show{"show", 0.3f, false, {{engine::AnimatedProperty::Scale, {{0, {0, 0, 1}}, {0.3f, {1, 1, 1}}}}}, {}};
    animator.clips.push_back(show);
  });
  driver.step(5);
  EXPECT_EQ(driver.find("dialog")->transform().localScale(), Vec3(0, 0, 1));
  driver.find("dialog")->GetComponent<engine::Animator>()->enabled = true;
  driver.advance(0.5);
  EXPECT_EQ(driver.find("dialog")->transform().localScale(), Vec3(1, 1, 1));
}

// An hour of play in one-second frames: a looping clip, a looping effect and a looping tween
// each keep their time within one round, and still show the phase the hour left them at.
TEST_F(EngineTest, LoopingTimeStaysWithinOneRoundHoweverLongItRuns) {
  load([](Scene& s) {
    GameObject& hand = s.CreateObject("hand");
    auto& animator = hand.AddComponent<engine::Animator>();
    animator.clips.push_back({"tap", 0.6f, true, {{engine::AnimatedProperty::Scale, {{0, {1, 1, 1}}, {0.3f, {0.8f, 0.8f, 1}}, {0.6f, {1, 1, 1}}}}}, {}});
    auto& smoke = s.CreateObject("smoke").AddComponent<engine::ParticleEffect>();
    smoke.loop = true;
    smoke.Play();
    s.CreateObject("mover");
  });
  auto move = engine::tween::move(*driver.find("mover"), {1, 0, 0}, 0.8).loop(engine::LoopMode::Loop);
  auto& animator = *driver.find("hand")->GetComponent<engine::Animator>();
  auto& smoke = *driver.find("smoke")->GetComponent<engine::ParticleEffect>();
  animator.Rebind();  // all three from 0 now
  smoke.Play();
  // Steps the runtime directly because the driver's frames are 1/60 s. Each step here is longer
  // than a round of the clip and of the tween, so whole rounds have to be taken off within one
  // frame.
  for (int second = 0; second < 3600; ++second) driver.runtime().Step(1.0);
  driver.runtime().Step(0.3);
  EXPECT_LT(animator.clip_time(), 0.6f);
  // 3600 s are 6000 rounds of 0.6 s, so the last step ends at 0.3 s, on the middle key with scale
  // 0.8.
  EXPECT_NEAR(driver.find("hand")->transform().localScale().x, 0.8f, 1e-3f);
  EXPECT_LT(smoke.age(), engine::ParticleEffect::kLoopCycle);
  // Only the fraction of a second is compared, as the hour of whole seconds must leave no trace in
  // it.
  EXPECT_NEAR(std::fmod(smoke.age(), 1.0), 0.3, 1e-6);
  EXPECT_LT(move.elapsed(), 0.8);
  EXPECT_NEAR(move.elapsed(), 0.3, 1e-6);  // 3600 s is 4500 rounds
}

// ---- click-to-carry ----

struct CarryTest : EngineTest {
  // The base version has to come first, since it connects the event list. The option is set after
  // loading, and the events of the load are thrown away.
  void SetUp() override {
    EngineTest::SetUp();
    load([](Scene& s) {
      make_camera(s);
      make_box(s, "item", {-3, 0, 0}).AddComponent<Draggable>();
      make_box(s, "plate", {3, 0, 0}).AddComponent<Recorder>().tag = "plate";
      GameObject& canvas = s.CreateObject("canvas");
      canvas.AddComponent<engine::Canvas>();
      GameObject& button = s.CreateObject("button", &canvas);
      button.transform().setLocalPosition({0, 300, 0});
      button.AddComponent<engine::Image>().size = {120, 60};
      button.AddComponent<engine::Button>().AddListener([] { note("button:click"); });
    });
    driver.runtime().access.click_to_carry = true;
    events.clear();
  }
  Draggable& item() { return *driver.find("item")->GetComponent<Draggable>(); }
  GameObject* carried() { return driver.scene().pointer().carried(); }
};

TEST_F(CarryTest, AClickPicksUpWhatFollowsThePointerAndAClickElsewherePutsItDownThere) {
  driver.tap(driver.find("item"));
  EXPECT_EQ(carried(), driver.find("item"));
  EXPECT_EQ(index_of("drag:release"), -1);  // held, not released
  EXPECT_EQ(driver.find("item")->transform().position().xy(), engine::Vec2(-3, 0));  // it waits where it was
  driver.tap(driver.find("plate"));
  EXPECT_EQ(index_of("drag:release"), -1);  // it rests over the plate before its release
  // The item needs frames over the plate before it is let go, so that the trigger step can see the
  // overlap. Released at once, it would report no contact.
  driver.step(engine::PointerDispatcher::kSettleFrames);
  EXPECT_GE(index_of("drag:release"), 0);
  EXPECT_TRUE(item().touching_at_release);
  EXPECT_EQ(carried(), nullptr);
  driver.step(1);
  EXPECT_EQ(driver.find("item")->transform().position(), Vec3(-3, 0, 0));
}

TEST_F(CarryTest, ASecondClickOnTheCarriedObjectPutsItBackWithACancelledUp) {
  driver.tap(driver.find("item"));
  driver.tap(driver.find("item"));
  // The put-back ends in OnPointerUp with cancelled set, so an item can tell it from a real drop.
  EXPECT_GE(index_of("drag:put back"), 0);
  EXPECT_EQ(index_of("drag:release"), -1);
  EXPECT_EQ(carried(), nullptr);
  driver.tap(driver.find("item"));  // and it can be picked up again
  EXPECT_EQ(carried(), driver.find("item"));
}

TEST_F(CarryTest, APressOnTheInterfaceWhileCarryingPutsItBackAndPressesThere) {
  driver.tap(driver.find("item"));
  EXPECT_TRUE(driver.press(driver.find("button")));
  // The carried item is dealt with before the button acts, so a click handler never runs with
  // something still in hand.
  EXPECT_LT(index_of("drag:put back"), index_of("button:click"));
  EXPECT_EQ(carried(), nullptr);
}

TEST_F(CarryTest, ADragStillDragsAndWithTheOptionOffAClickIsATap) {
  driver.drag(driver.find("item"), driver.find("plate"));
  EXPECT_GE(index_of("drag:release"), 0);
  EXPECT_TRUE(item().touching_at_release);
  EXPECT_EQ(carried(), nullptr);
  events.clear();
  // With the option off the press and release of a tap reach the item as an ordinary pair, so it
  // is let go at once.
  driver.runtime().access.click_to_carry = false;
  driver.tap(driver.find("item"));
  EXPECT_GE(index_of("drag:release"), 0);
  EXPECT_EQ(carried(), nullptr);
}

TEST_F(CarryTest, WhatCanNoLongerBeCarriedIsPutBack) {
  const std::vector<std::function<void()>> ways = {
      [&] { driver.find("item")->GetComponent<engine::BoxArea>()->enabled = false; },
      [&] { driver.find("item")->SetActive(false); },
      [&] { driver.runtime().access.click_to_carry = false; },
  };
  for (std::size_t i = 0; i < ways.size(); ++i) {
    // Each way leaves its own switch off, so every round first restores all three.
    driver.find("item")->SetActive(true);
    driver.find("item")->GetComponent<engine::BoxArea>()->enabled = true;
    driver.runtime().access.click_to_carry = true;
    events.clear();
    driver.tap(driver.find("item"));
    // Without this, a round in which nothing was picked up would leave the put-back check with
    // nothing to prove.
    ASSERT_EQ(carried(), driver.find("item")) << i;
    ways[i]();
    driver.step(1);
    EXPECT_GE(index_of("drag:put back"), 0) << i;
    EXPECT_EQ(carried(), nullptr) << i;
  }
}

// ---- reduced motion ----

// With reduced motion a tween or a clip takes as long and completes when it would, but nothing
// overshoots, shakes, pulses or jumps.
TEST_F(EngineTest, ReducedMotionKeepsEveryLengthAndCompletionButNoOvershootShakeOrPulse) {
  // Both settings go through the same scene and the same measurements, so the full-motion round
  // also shows that the limits below can be exceeded.
  for (const bool reduced : {false, true}) {
    load([](Scene& s) {
      for (const char* name : {"pop", "shake", "pulse", "jumper", "clip"}) s.CreateObject(name);
      auto& animator = s.Find("clip")->AddComponent<engine::Animator>();
      animator.clips.push_back({"show", 0.3f, false,
                                {{engine::AnimatedProperty::Scale, {{0, {0, 0, 1}}, {0.2f, {1.2f, 1.2f, 1}}, {0.3f, {1, 1, 1}}}}},
                                {}});
    });
    // Set after the load and before the tweens are made, so every motion measured below runs under
    // the setting.
    driver.runtime().access.reduced_motion = reduced;
    GameObject& pop = *driver.find("pop");
    pop.transform().setLocalScale({0, 0, 1});
    bool done = false;
    engine::tween::scale(pop, {1, 1, 1}, 1.0).ease(engine::Ease::OutElastic).on_complete([&] { done = true; });
    engine::tween::rotate(*driver.find("shake"), {0, 0, 30}, 0.2).loop(engine::LoopMode::Loop);
    engine::tween::scale(*driver.find("pulse"), {0.8f, 0.8f, 1}, 0.5).loop(engine::LoopMode::PingPong);
    engine::tween::jump(*driver.find("jumper"), {4, 0, 0}, 2.0f, 1.0);
    float widest = 0, highest_jump = 0, turned = 0, pulsed = 0, clip_widest = 0;
    double done_at = 0;
    // Ninety frames are 1.5 s, enough for the one-second tweens to end and for the shake and pulse
    // to pass their widest points.
    for (int frame = 0; frame < 90; ++frame) {
      driver.step(1);
      widest = std::max(widest, pop.transform().localScale().x);
      clip_widest = std::max(clip_widest, driver.find("clip")->transform().localScale().x);
      highest_jump = std::max(highest_jump, driver.find("jumper")->transform().position().y);
      turned = std::max(turned, std::abs(driver.find("shake")->transform().eulerAngles().z));
      pulsed = std::max(pulsed, 1 - driver.find("pulse")->transform().localScale().x);
      // Keeps the first frame in which completion was seen. The value must be near 1.0 in both
      // rounds, so this relies on the driver's clock starting again with each load.
      if (done && done_at == 0) done_at = driver.now();
    }
    const std::string which = reduced ? "reduced motion" : "full motion";
    EXPECT_NEAR(done_at, 1.0, 0.02) << which;
    EXPECT_EQ(pop.transform().localScale().x, 1.0f) << which;
    EXPECT_EQ(driver.find("jumper")->transform().position().x, 4.0f) << which;
    // Comparing with !reduced checks both directions: full motion must pass the limit and reduced
    // motion must not.
    EXPECT_EQ(widest > 1.01f, !reduced) << which << ": " << widest;
    EXPECT_EQ(clip_widest > 1.01f, !reduced) << which << ": " << clip_widest;
    EXPECT_EQ(highest_jump > 0.5f, !reduced) << which << ": " << highest_jump;
    EXPECT_EQ(turned > 1, !reduced) << which << ": " << turned;
    EXPECT_EQ(pulsed > 0.05f, !reduced) << which << ": " << pulsed;
  }
}

}  // namespace
