// The frame's caches and short cuts give the answers the plain walks give: world values and
// activity after any change above, contacts and their events against a brute-force check,
// Update for every class that has one, type look-ups for every pair of classes, and a steady
// frame that allocates nothing.
#include <gtest/gtest.h>

#include <cstdlib>
#include <new>
#include <random>
#include <string>
#include <utility>
#include <vector>

#include "platform/ad_services.h"
#include "platform/box_area.h"
#include "platform/runtime.h"
#include "platform/tween.h"
#include "sim/driver.h"

namespace {
// Makes seeded random changes to small scenes and compares the engine's answers with slow
// recomputations written here: walks up the parent chain for transforms and activity, and a test
// of every pair of areas for contacts. Other tests count Update calls, ask for components by
// class, and measure heap use through replaced global allocation operators that raise
// g_allocations. Each test loads its scene through the fixture's driver and advances it by whole
// frames. The contact test points g_log at a local vector before its measured frames and clears it
// afterwards, since the probes write through that pointer.
std::size_t g_allocations = 0;
}  // namespace

// Counts heap allocations for the steady-frame test. Every plain and nothrow form is replaced,
// so each release meets the allocation it belongs to (the sanitizers check that pairing).
// GCC takes the free() in a replaced operator delete for a mismatch; here it is the match.
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wmismatched-new-delete"
namespace {
// The count goes up before malloc is tried, so a failed request counts too. Null is passed on to
// the caller, which suits the nothrow forms directly.
void* counted_allocation(std::size_t size) noexcept {
  ++g_allocations;
  // malloc(0) may return null, which the callers would take for a lack of memory, so an empty
  // request asks for one byte.
  return std::malloc(size ? size : 1);
}
// The plain forms of operator new may not return null, so a failed allocation becomes an exception
// here.
void* counted_or_throw(std::size_t size) {
  if (void* p = counted_allocation(size)) return p;
  throw std::bad_alloc();
}
}  // namespace
// A replacement at global scope serves the whole program, so allocations made with new inside the
// engine and the standard library are counted as well. Direct malloc calls are not, nor are
// over-aligned types, which use other forms of new.
void* operator new(std::size_t size) { return counted_or_throw(size); }
void* operator new[](std::size_t size) { return counted_or_throw(size); }
void* operator new(std::size_t size, const std::nothrow_t&) noexcept { return counted_allocation(size); }
void* operator new[](std::size_t size, const std::nothrow_t&) noexcept { return counted_allocation(size); }
void operator delete(void* p) noexcept { std::free(p); }
void operator delete[](void* p) noexcept { std::free(p); }
// free needs only the pointer, so the size the compiler passes is ignored.
void operator delete(void* p, std::size_t) noexcept { std::free(p); }
void operator delete[](void* p, std::size_t) noexcept { std::free(p); }
// The nothrow forms of delete are called when a constructor throws inside a nothrow new
// expression.
void operator delete(void* p, const std::nothrow_t&) noexcept { std::free(p); }
void operator delete[](void* p, const std::nothrow_t&) noexcept { std::free(p); }
#pragma GCC diagnostic pop

namespace {

using engine::GameObject;
using engine::Scene;
using engine::Vec3;

struct EngineFrameTest : ::testing::Test {
  game::sim::Driver driver;
  // Registers the builder under one fixed name and loads it at once. The reference returned is to
  // the driver's current scene, so it should not be used after another load.
  Scene& load(std::function<void(Scene&)> builder) {
    driver.runtime().registry().add("frame", std::move(builder));
    driver.load_scene("frame");
    return driver.scene();
  }
};

// ---------------------------------------------------------------------------------------
// World values and activity

Vec3 walked_lossy_scale(const GameObject& o) {
  // Multiplies outwards from the object's own scale: 2 under parents of 0.5 and 3 gives 3. The
  // result is compared exactly, so the order of the multiplications matters as well as the
  // factors.
  Vec3 s = o.transform().localScale();
  for (const GameObject* p = o.transform().parent(); p; p = p->transform().parent()) s = scale(s, p->transform().localScale());
  return s;
}

// The angles are added without wrapping: 200 degrees under a parent at 200 gives 400, and the
// engine has to report the same.
float walked_rotation(const GameObject& o) {
  float z = o.transform().localEulerAngles().z;
  for (const GameObject* p = o.transform().parent(); p; p = p->transform().parent()) z += p->transform().localEulerAngles().z;
  return z;
}

// The walk starts at the object itself, so one that is switched off is inactive whatever its
// parents are, and one that is on is still inactive below a parent that is off.
bool walked_active(const GameObject& o) {
  for (const GameObject* p = &o; p; p = p->transform().parent())
    if (!p->activeSelf()) return false;
  return true;
}

// TransformPoint walks the locals on every call; the cached values must match it bit for bit.
void expect_matches_walk(const GameObject& o, int step) {
  const engine::Transform& t = o.transform();
  const GameObject* parent = t.parent();
  // Without a parent the local position already is the world position.
  const Vec3 walked = parent ? parent->transform().TransformPoint(t.localPosition()) : t.localPosition();
  EXPECT_EQ(t.position(), walked) << o.name << " after step " << step;
  EXPECT_EQ(t.lossyScale(), walked_lossy_scale(o)) << o.name << " after step " << step;
  EXPECT_EQ(t.eulerAngles().z, walked_rotation(o)) << o.name << " after step " << step;
  EXPECT_EQ(o.activeInHierarchy(), walked_active(o)) << o.name << " after step " << step;
  if (const auto* area = o.GetComponent<engine::BoxArea>()) {
    const Vec3 s = walked_lossy_scale(o);
    const Vec3 c = t.TransformPoint({area->offset.x, area->offset.y, 0});
    // Sizes and scales may be negative here, so the half extents take the absolute value: size -4
    // at scale 0.5 gives 1. Rotation doesn't enter into the extents; it only moves the centre,
    // through TransformPoint, when there is an offset.
    const float hx = std::abs(area->size.x * s.x) / 2, hy = std::abs(area->size.y * s.y) / 2;
    const engine::Rect r = area->world_rect();
    EXPECT_EQ(r.min, (engine::Vec2{c.x - hx, c.y - hy})) << o.name << " after step " << step;
    EXPECT_EQ(r.max, (engine::Vec2{c.x + hx, c.y + hy})) << o.name << " after step " << step;
  }
}

TEST_F(EngineFrameTest, CachedWorldValuesAndActivityFollowEveryChangeAboveThem) {
  constexpr int kObjects = 10;
  Scene& s = load([](Scene& scene) {
    for (int i = 0; i < kObjects; ++i) {
      // Halving the index builds a tree several levels deep: 1 hangs under 0, 2 and 3 under 1, 4
      // and 5 under 2, and 8 is reached through 4, 2, 1 and 0. A change near the root therefore
      // has many objects to reach.
      GameObject& o = scene.CreateObject("n" + std::to_string(i), i > 0 ? scene.objects()[static_cast<std::size_t>(i / 2)].get() : nullptr);
      o.AddComponent<engine::BoxArea>().offset = {0.25f * static_cast<float>(i % 3), -0.5f};
    }
  });
  std::vector<GameObject*> nodes;
  for (const auto& o : s.objects()) nodes.push_back(o.get());
  // The fixed seed makes a failing step come back on the next run.
  std::mt19937 random(5);
  auto pick = [&] { return nodes[random() % nodes.size()]; };
  // Gives -5 to 5 in steps of a quarter, which floats hold exactly. Zero and negative values are
  // included, so flat and mirrored scales occur too.
  auto value = [&] { return static_cast<float>(static_cast<int>(random() % 41) - 20) / 4.0f; };
  for (int step = 0; step < 400; ++step) {
    // Changes with reads in between, so each change meets a mix of fresh and stale caches.
    for (int change = 0; change < 3; ++change) {
      for (int r = 0; r < 2; ++r) {
        GameObject* o = pick();
        (void)o->transform().position();
        (void)o->activeInHierarchy();
        (void)o->GetComponent<engine::BoxArea>()->world_rect();
      }
      GameObject* o = pick();
      engine::Transform& t = o->transform();
      switch (random() % 8) {
        case 0: t.setLocalPosition({value(), value(), 0}); break;
        case 1: t.setLocalEulerAngles({0, 0, value() * 10}); break;
        case 2: t.setLocalScale({value(), value(), 1}); break;
        case 3: t.setPosition({value(), value(), 0}); break;
        case 4: t.setEulerAngles({0, 0, value() * 7}); break;
        // One time in four the object loses its parent. Otherwise pick() may return the object
        // itself or something below it, so the test relies on SetParent not forming a loop: the
        // walks above would never end on one.
        case 5: t.SetParent(random() % 4 == 0 ? nullptr : pick(), random() % 2 == 0); break;
        case 6: o->SetActive(!o->activeSelf()); break;
        case 7: o->GetComponent<engine::BoxArea>()->size = {value(), value()}; break;
      }
    }
    // Checking in a new order each time means that a child is sometimes read before its parents
    // and sometimes after, so a stale value can't hide behind a fixed order of reads.
    std::shuffle(nodes.begin(), nodes.end(), random);
    for (GameObject* n : nodes) expect_matches_walk(*n, step);
    // Later steps build on this state and would only repeat the same failure.
    if (HasFailure()) return;
  }
}

// ---------------------------------------------------------------------------------------
// Contacts

std::vector<std::string>* g_log = nullptr;

// Logs every trigger event its object hears, naming the other area.
class Probe : public engine::Component {
 public:
  ENGINE_COMPONENT(Probe)
  void OnTriggerEnter(engine::BoxArea& other) override { log("enter", other); }
  void OnTriggerExit(engine::BoxArea& other) override { log("exit", other); }

 private:
  // Stays silent while g_log is null, so events from loading and from moving the objects apart are
  // not recorded.
  void log(const char* what, engine::BoxArea& other) {
    if (g_log) g_log->push_back(gameObject().name + " " + what + " " + name_of(other));
  }
  static std::string name_of(engine::BoxArea& area) {
    // A second area on an object is told apart by a quote mark, as in "o3 enter o10'". The hearer
    // is named by its object alone, and two areas per object are all this can distinguish.
    const auto areas = area.gameObject().GetComponents<engine::BoxArea>();
    return area.gameObject().name + (areas.size() > 1 && areas[1] == &area ? "'" : "");
  }
};

TEST_F(EngineFrameTest, ContactsBeginAndEndExactlyForThePairsThatOverlapInAFixedOrder) {
  constexpr int kObjects = 24;
  std::vector<engine::BoxArea*> areas;  // in the order they joined the scene
  Scene& s = load([&](Scene& scene) {
    for (int i = 0; i < kObjects; ++i) {
      // Objects 5, 10, 15 and 20 hang under 1, 6, 11 and 16, so moving, turning or switching off a
      // parent also changes contacts of its child.
      GameObject* parent = i >= 4 && i % 5 == 0 ? scene.objects()[static_cast<std::size_t>(i - 4)].get() : nullptr;
      GameObject& o = scene.CreateObject("o" + std::to_string(i), parent);
      o.AddComponent<Probe>();
      areas.push_back(&o.AddComponent<engine::BoxArea>());
      // Objects 3, 10 and 17 get a second area, which makes 27 areas on 24 objects.
      if (i % 7 == 3) areas.push_back(&o.AddComponent<engine::BoxArea>());  // a second area on one object
    }
  });
  // Apart first, so the model starts from no contacts.
  for (std::size_t i = 0; i < s.objects().size(); ++i) s.objects()[i]->transform().setPosition({100.0f * static_cast<float>(i), 0, 0});
  driver.step(1);
  ASSERT_EQ(s.contacts().size(), 0u);
  std::vector<std::string> log, expected;
  g_log = &log;
  std::mt19937 random(11);
  std::uniform_real_distribution<float> spread(-4.0f, 4.0f);
  auto value = [&] { return spread(random); };
  std::vector<std::pair<std::size_t, std::size_t>> model;  // contacts in the order they began
  // An area takes part only while it is enabled and its object is active through all its parents.
  auto live = [&](const engine::BoxArea& a) { return a.enabled && a.gameObject().activeInHierarchy(); };
  // Each change is heard on both sides. The area that joined the scene first comes first in the
  // pair, and its object is expected to hear first.
  auto note = [&](std::size_t a, std::size_t b, const char* what) {
    auto name = [&](std::size_t i) {
      const auto on_object = areas[i]->gameObject().GetComponents<engine::BoxArea>();
      return areas[i]->gameObject().name + (on_object.size() > 1 && on_object[1] == areas[i] ? "'" : "");
    };
    expected.push_back(areas[a]->gameObject().name + " " + what + " " + name(b));
    expected.push_back(areas[b]->gameObject().name + " " + what + " " + name(a));
  };
  std::size_t events = 0;
  for (int frame = 0; frame < 300; ++frame) {
    for (int changes = 0; changes < 4; ++changes) {
      engine::BoxArea* a = areas[random() % areas.size()];
      switch (random() % 7) {
        case 0:
        case 1: a->transform().setLocalPosition({value(), value(), 0}); break;
        case 2: a->size = {value(), value()}; break;
        case 3: a->offset = {value() / 2, 0}; break;
        case 4: a->enabled = !a->enabled; break;
        case 5: a->gameObject().SetActive(!a->gameObject().activeSelf()); break;
        case 6: a->transform().setLocalEulerAngles({0, 0, value() * 20}); break;  // swings its children
      }
    }
    log.clear();
    expected.clear();
    // The model below reads the rectangles after this step. That works because nothing in this
    // scene moves by itself; the probes only log.
    driver.step(1);
    // The model: every pair of live areas on different objects whose rectangles overlap.
    std::vector<std::pair<std::size_t, std::size_t>> now;
    // Starting j after i takes each pair once and puts the earlier area first, which fixes the
    // order in which new contacts are expected.
    for (std::size_t i = 0; i < areas.size(); ++i)
      for (std::size_t j = i + 1; j < areas.size(); ++j)
        if (&areas[i]->gameObject() != &areas[j]->gameObject() && live(*areas[i]) && live(*areas[j]) &&
            areas[i]->world_rect().overlaps(areas[j]->world_rect()))
          now.emplace_back(i, j);
    // Ended contacts are noted first, in the order they began, and only then the new ones in pair
    // order. If A-B ends in the frame in which A-C begins, both exit lines come before both enter
    // lines.
    std::vector<std::pair<std::size_t, std::size_t>> kept;
    for (const auto& c : model) {
      if (std::find(now.begin(), now.end(), c) != now.end()) kept.push_back(c);
      else note(c.first, c.second, "exit");
    }
    for (const auto& p : now) {
      if (std::find(kept.begin(), kept.end(), p) != kept.end()) continue;
      kept.push_back(p);
      note(p.first, p.second, "enter");
    }
    // Surviving contacts keep their place and new ones follow them, so the next frame's exits are
    // again expected in order of beginning.
    model = std::move(kept);
    events += log.size();
    ASSERT_EQ(log, expected) << "frame " << frame;
    // Equal counts, together with every modelled pair touching, show that the engine holds no
    // extra contact.
    ASSERT_EQ(s.contacts().size(), model.size()) << "frame " << frame;
    for (const auto& [i, j] : model) ASSERT_TRUE(s.contacts().touching(*areas[i], *areas[j])) << "frame " << frame;
  }
  // The log is a local vector, so the pointer must not outlive this test.
  g_log = nullptr;
  EXPECT_GT(events, 400u);  // the run really made and broke contacts
}

// ---------------------------------------------------------------------------------------
// Update and type look-ups

class Counted : public engine::Component {
 public:
  ENGINE_COMPONENT(Counted)
  int updates = 0;
  bool switch_off_object = false;
  void Update() override {
    ++updates;
    if (switch_off_object) gameObject().SetActive(false);
  }
};
// Has no Update of its own, so the engine must still call the inherited one through this class.
class KeepsItsBasesUpdate : public Counted {
 public:
  ENGINE_COMPONENT(KeepsItsBasesUpdate)
};
// Its Update doesn't call the base version, so own_updates grows while updates stays put.
class UnmarkedWithItsOwnUpdate : public Counted {  // no ENGINE_COMPONENT line
 public:
  int own_updates = 0;
  void Update() override { ++own_updates; }
};
class Other : public engine::Component {
 public:
  ENGINE_COMPONENT(Other)
};
// Not a component itself. GetComponent<Talks> has to reach it sideways from the object's component
// class.
struct Talks {
  virtual ~Talks() = default;
  virtual int words() const = 0;
};
class Talker : public Other, public Talks {
 public:
  ENGINE_COMPONENT(Talker)
  int words() const override { return 3; }
};

TEST_F(EngineFrameTest, UpdateReachesEveryClassThatHasOneAndReadsActivityOncePerObject) {
  load([](Scene& scene) {
    scene.CreateObject("base").AddComponent<Counted>();
    scene.CreateObject("derived").AddComponent<KeepsItsBasesUpdate>();
    scene.CreateObject("unmarked").AddComponent<UnmarkedWithItsOwnUpdate>();
    GameObject& both = scene.CreateObject("both");
    both.AddComponent<Counted>();
    both.AddComponent<Counted>();
  });
  auto* base = driver.find("base")->GetComponent<Counted>();
  auto* derived = driver.find("derived")->GetComponent<KeepsItsBasesUpdate>();
  auto* unmarked = driver.find("unmarked")->GetComponent<UnmarkedWithItsOwnUpdate>();
  const auto both = driver.find("both")->GetComponents<Counted>();
  // Loading may already have run some updates, so the test compares differences, not totals.
  const int base_before = base->updates, derived_before = derived->updates, unmarked_before = unmarked->own_updates;
  const int both_before = both[1]->updates;
  both[0]->switch_off_object = true;
  driver.step(3);
  EXPECT_EQ(base->updates, base_before + 3);
  EXPECT_EQ(derived->updates, derived_before + 3);
  EXPECT_EQ(unmarked->own_updates, unmarked_before + 3);
  // The first component switched its object off; the second still ran in that frame, as a
  // walk over the objects runs it, and neither ran after.
  EXPECT_EQ(both[1]->updates, both_before + 1);
}

TEST_F(EngineFrameTest, TypeLookUpsAnswerForEveryPairOfClassesInAnyOrder) {
  load([](Scene& scene) {
    scene.CreateObject("counted").AddComponent<Counted>();
    scene.CreateObject("derived").AddComponent<KeepsItsBasesUpdate>();
    scene.CreateObject("unmarked").AddComponent<UnmarkedWithItsOwnUpdate>();
    scene.CreateObject("talker").AddComponent<Talker>();
  });
  struct Case {
    const char* object;
    const char* asked;
    bool found;
  };
  const std::vector<Case> cases = {
      {"counted", "Counted", true},    {"counted", "KeepsItsBasesUpdate", false},
      {"counted", "Unmarked", false},  {"counted", "Talks", false},
      {"derived", "Counted", true},    {"derived", "KeepsItsBasesUpdate", true},
      {"derived", "Unmarked", false},  {"unmarked", "Counted", true},
      {"unmarked", "Unmarked", true},  {"unmarked", "KeepsItsBasesUpdate", false},
      {"talker", "Talks", true},       {"talker", "Other", true},
      {"talker", "Counted", false},
  };
  // Turns the class name in a case into the matching template call; "Unmarked" stands for
  // UnmarkedWithItsOwnUpdate, and a name not listed means Talks. For Talks the virtual call also
  // shows that the pointer was adjusted to the right base, since 3 is what Talker answers.
  auto ask = [&](const Case& c) -> bool {
    GameObject* o = driver.find(c.object);
    const std::string asked = c.asked;
    if (asked == "Counted") return o->GetComponent<Counted>() != nullptr;
    if (asked == "KeepsItsBasesUpdate") return o->GetComponent<KeepsItsBasesUpdate>() != nullptr;
    if (asked == "Unmarked") return o->GetComponent<UnmarkedWithItsOwnUpdate>() != nullptr;
    if (asked == "Other") return o->GetComponent<Other>() != nullptr;
    if (Talks* t = o->GetComponent<Talks>()) return t->words() == 3;
    return false;
  };
  // The answers are remembered per pair of classes: ask in several orders, twice each.
  std::mt19937 random(3);
  // The first round meets pairs not asked before in this test; the later ones must get the same
  // answers from what was remembered.
  for (int round = 0; round < 4; ++round) {
    std::vector<Case> order = cases;
    std::shuffle(order.begin(), order.end(), random);
    for (const Case& c : order) EXPECT_EQ(ask(c), c.found) << c.object << " as " << c.asked << ", round " << round;
  }
  // Counted itself and its two derived classes match; the talker does not.
  EXPECT_EQ(driver.scene().FindObjectsOfType<Counted>().size(), 3u);
}

// ---------------------------------------------------------------------------------------
// Allocation

class Busy : public engine::Component {
 public:
  ENGINE_COMPONENT(Busy)
  int ticks = 0;
  void Update() override { ++ticks; }
  // Never finishes, so the measured frames include routines that keep waiting and resuming.
  engine::Routine tick() {
    while (true) {
      co_await engine::wait(0.1);
      ++ticks;
    }
  }
};

TEST_F(EngineFrameTest, ASteadyFrameAllocatesNothing) {
  load([](Scene& scene) {
    for (int i = 0; i < 40; ++i) {
      GameObject& o = scene.CreateObject("b" + std::to_string(i));
      // Forty objects stand in a grid of 8 by 5, one unit apart. Their boxes are 1.5 wide, so
      // neighbours overlap.
      o.transform().setPosition({static_cast<float>(i % 8), static_cast<float>(i / 8), 0});
      o.AddComponent<Busy>();
      o.AddComponent<engine::BoxArea>().size = {1.5f, 1.5f};
      scene.CreateObject("child", &o).AddComponent<engine::BoxArea>();
    }
  });
  for (const auto& o : driver.scene().objects()) {
    // The list also holds the child objects, which have no Busy.
    if (auto* busy = o->GetComponent<Busy>()) {
      busy->StartCoroutine(busy->tick());
      // Contacts begin and end all the time as these swing to and fro.
      engine::tween::move(*o, o->transform().position() + Vec3{0.7f, 0.4f, 0}, 0.5).loop(engine::LoopMode::PingPong);
    }
  }
  // The advert networks tick their live units every frame too.
  engine::AdServices& ads = *driver.runtime().services().ads;
  const auto banner = ads.mediation()->CreateBanner("banner", engine::BannerSize::Standard, engine::BannerAnchor::Top);
  const auto video = ads.video()->CreateRewardedVideo("video");
  banner->Load();
  video->Load();
  // Warm-up: lists and buffers reach their working size before counting starts. A swing takes 0.5
  // s each way, so 60 frames cover one full round, and the 120 measured frames repeat it twice.
  driver.step(60);
  const std::size_t before = g_allocations;
  driver.step(120);
  EXPECT_EQ(g_allocations - before, 0u);
  // Without contacts and loaded adverts, a count of zero would only show that an idle scene
  // allocates nothing.
  EXPECT_GT(driver.scene().contacts().size(), 0u);
  EXPECT_TRUE(banner->IsLoaded() && video->IsLoaded());
}

}  // namespace
