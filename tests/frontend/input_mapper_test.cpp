/*
 * Feeds hand-made SDL events to an InputMapper and checks what arrives in a running scene. Pointer
 * and key input is posted to the scene and reaches components when the runtime steps, so the tests
 * step before they look. Quitting and full screen are not posted; they come back as the result of
 * handle for the caller to act on. Positions are pixels of a view whose centre is 640,360.
 */
#include "frontend/input_mapper.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "frontend_test_support.h"
#include "platform/box_area.h"
#include "platform/canvas.h"
#include "platform/image.h"
#include "platform/input_field.h"
#include "platform/text.h"

namespace frontend {
namespace {

using testing::add_camera;
using testing::runtime_with;

// Writes pointer calls down as text in the order they arrive, so a test can compare a whole
// gesture at once. Keys are polled in Update because GetKeyDown reports a press only for its
// frame.
struct PointerRecorder : engine::Component {
  ENGINE_COMPONENT(PointerRecorder)
  std::vector<std::string> calls;
  // Stays true once set, so a test can look after the frame of the press has passed.
  bool back_seen = false;
  // A count and not a flag, so that a second pause from the same press would show.
  int pauses_seen = 0;
  static std::string at(const char* what, const engine::PointerEvent& e) {
    return std::string(what) + " " + std::to_string(static_cast<int>(e.screen_position.x)) + "," +
           std::to_string(static_cast<int>(e.screen_position.y));
  }
  void OnPointerDown(const engine::PointerEvent& e) override { calls.push_back(at("down", e)); }
  void OnPointerDrag(const engine::PointerEvent& e) override { calls.push_back(at("drag", e)); }
  void OnPointerUp(const engine::PointerEvent& e) override { calls.push_back(at("up", e)); }
  void Update() override {
    back_seen = back_seen || scene().GetKeyDown(engine::Key::Back);
    if (scene().GetKeyDown(engine::Key::Pause)) ++pauses_seen;
  }
};

SDL_Event button(Uint32 type, int x, int y, Uint8 which = SDL_BUTTON_LEFT) {
  SDL_Event e{};
  e.type = type;
  e.button.button = which;
  e.button.x = x;
  e.button.y = y;
  return e;
}

// SDL sets repeat on the extra key events it sends while a key is held down.
SDL_Event key_down(SDL_Keycode key, Uint16 mod = KMOD_NONE, Uint8 repeat = 0) {
  SDL_Event e{};
  e.type = SDL_KEYDOWN;
  e.key.keysym.sym = key;
  e.key.keysym.mod = mod;
  e.key.repeat = repeat;
  return e;
}

SDL_Event motion(int x, int y) {
  SDL_Event e{};
  e.type = SDL_MOUSEMOTION;
  e.motion.x = x;
  e.motion.y = y;
  return e;
}

class InputMapperTest : public ::testing::Test {
 protected:
  void SetUp() override {
    runtime_ = runtime_with([this](engine::Scene& scene) {
      add_camera(scene);
      auto& target = scene.CreateObject("target");  // world box 2x2 at the centre: 144x144 px
      target.AddComponent<engine::BoxArea>().size = {2, 2};
      // The scene owns the recorder, so this pointer is good only while runtime_ keeps that scene.
      recorder_ = &target.AddComponent<PointerRecorder>();
    });
  }
  // Each event gets a frame of its own. The result of handle is dropped, so tests that need it
  // call the mapper directly.
  void feed(const SDL_Event& e) {
    mapper_.handle(e, runtime_->scene());
    runtime_->Step(1.0 / 60);
  }

  std::unique_ptr<engine::Runtime> runtime_;
  PointerRecorder* recorder_ = nullptr;
  InputMapper mapper_;
};

TEST_F(InputMapperTest, PressMotionAndReleaseBecomeDownDragAndUpOnTheObjectUnderThePress) {
  feed(button(SDL_MOUSEBUTTONDOWN, 640, 360));
  feed(motion(900, 100));  // far outside the object: the press keeps it
  feed(button(SDL_MOUSEBUTTONUP, 900, 100));
  // One motion is fed but two drags are expected, the first still at the point of the press.
  const std::vector<std::string> expected{"down 640,360", "drag 640,360", "drag 900,100", "up 900,100"};
  EXPECT_EQ(recorder_->calls, expected);
  EXPECT_FALSE(mapper_.held());
}

TEST_F(InputMapperTest, PressesElsewhereOtherButtonsAndPlainMotionReachNothing) {
  feed(motion(650, 350));
  feed(button(SDL_MOUSEBUTTONDOWN, 640, 360, SDL_BUTTON_RIGHT));
  feed(button(SDL_MOUSEBUTTONUP, 640, 360, SDL_BUTTON_RIGHT));
  // The target covers 640 ± 72 by 360 ± 72, so this press misses it. The release over it then
  // brings no up, because the press did not begin there.
  feed(button(SDL_MOUSEBUTTONDOWN, 100, 100));
  feed(button(SDL_MOUSEBUTTONUP, 640, 360));
  EXPECT_TRUE(recorder_->calls.empty());
}

TEST_F(InputMapperTest, EscapeIsTheBackKeyAndClosingTheWindowQuits) {
  SDL_Event esc{};
  esc.type = SDL_KEYDOWN;
  esc.key.keysym.sym = SDLK_ESCAPE;
  EXPECT_EQ(mapper_.handle(esc, runtime_->scene()), InputMapper::Result::Posted);
  runtime_->Step(1.0 / 60);
  EXPECT_TRUE(recorder_->back_seen);

  SDL_Event quit{};
  quit.type = SDL_QUIT;
  EXPECT_EQ(mapper_.handle(quit, runtime_->scene()), InputMapper::Result::Quit);
}

TEST_F(InputMapperTest, LosingFocusWhileHeldReleasesThePress) {
  feed(button(SDL_MOUSEBUTTONDOWN, 640, 360));
  SDL_Event lost{};
  lost.type = SDL_WINDOWEVENT;
  lost.window.event = SDL_WINDOWEVENT_FOCUS_LOST;
  feed(lost);
  ASSERT_FALSE(recorder_->calls.empty());
  // Only the kind of the last call is checked, not the position it carries.
  EXPECT_EQ(recorder_->calls.back().rfind("up ", 0), 0u);
}

TEST_F(InputMapperTest, SpaceAndPAreThePauseKeyOnceAPressAndF11OrAltEnterToggleFullScreen) {
  for (SDL_Keycode key : {SDLK_SPACE, SDLK_p}) {
    EXPECT_EQ(mapper_.handle(key_down(key), runtime_->scene()), InputMapper::Result::Posted);
    runtime_->Step(1.0 / 60);
    // The repeat is ignored, so holding the key does not pause again and again.
    EXPECT_EQ(mapper_.handle(key_down(key, KMOD_NONE, 1), runtime_->scene()), InputMapper::Result::Ignored);
    runtime_->Step(1.0 / 60);
  }
  EXPECT_EQ(recorder_->pauses_seen, 2);
  // With Ctrl held, P is not the pause key.
  EXPECT_EQ(mapper_.handle(key_down(SDLK_p, KMOD_LCTRL), runtime_->scene()), InputMapper::Result::Ignored);
  EXPECT_EQ(mapper_.handle(key_down(SDLK_F11), runtime_->scene()), InputMapper::Result::ToggleFullScreen);
  EXPECT_EQ(mapper_.handle(key_down(SDLK_RETURN, KMOD_LALT), runtime_->scene()), InputMapper::Result::ToggleFullScreen);
  // A held F11 must not keep switching the window back and forth.
  EXPECT_EQ(mapper_.handle(key_down(SDLK_F11, KMOD_NONE, 1), runtime_->scene()), InputMapper::Result::Ignored);
  // One more step gives a wrongly posted pause the chance to be counted before the total is
  // checked again.
  runtime_->Step(1.0 / 60);
  EXPECT_EQ(recorder_->pauses_seen, 2);
}

TEST(InputMapperTyping, SpaceAndPTypeIntoAFocusedFieldAndDoNotPause) {
  auto runtime = runtime_with([](engine::Scene& scene) {
    engine::GameObject& canvas = scene.CreateObject("canvas");
    canvas.AddComponent<engine::Canvas>();
    engine::GameObject& field = scene.CreateObject("field", &canvas);
    field.AddComponent<engine::Image>().size = {300, 40};
    auto& input = field.AddComponent<engine::InputField>();
    input.textComponent = scene.CreateObject("field_text", &field).AddComponent<engine::Text>();
  });
  InputMapper mapper;
  mapper.handle(button(SDL_MOUSEBUTTONDOWN, 640, 360), runtime->scene());
  mapper.handle(button(SDL_MOUSEBUTTONUP, 640, 360), runtime->scene());
  runtime->Step(1.0 / 60);
  // Without a focused field the two keys would count as pause, so the checks below depend on the
  // click having set the focus.
  ASSERT_NE(runtime->scene()->text_input().focused(), nullptr);
  for (SDL_Keycode key : {SDLK_SPACE, SDLK_p})
    EXPECT_EQ(mapper.handle(key_down(key), runtime->scene()), InputMapper::Result::Ignored);
  runtime->Step(1.0 / 60);
  // Ignored is only what the mapper reports; this confirms that the scene saw no pause either.
  EXPECT_FALSE(runtime->scene()->GetKeyDown(engine::Key::Pause));
}

}  // namespace
}  // namespace frontend
