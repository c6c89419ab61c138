/*
 * Checks that AudioPlayer makes the mixer follow the audio sources of a scene, by counting busy
 * channels with Mix_Playing(-1). The fixture's scene has a listener, a one-shot source and a
 * looping one. A test changes a source or the listener, then calls frame(), which steps the
 * runtime and syncs the player; the count is read after that.
 */
#include "frontend/audio_player.h"

#include <gtest/gtest.h>

#include <cstdlib>

#include "frontend_test_support.h"
#include "platform/audio_listener.h"
#include "platform/audio_source.h"

namespace frontend {
namespace {

using testing::runtime_with;

class AudioPlayerTest : public testing::SdlTest {
 protected:
  void SetUp() override {
    // Set before the base class starts SDL, which reads the variable when it picks an audio
    // driver; the dummy driver needs no sound card.
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    SdlTest::SetUp();
    runtime_ = runtime_with([this](engine::Scene& scene) {
      listener_ = &scene.CreateObject("listener").AddComponent<engine::AudioListener>();
      auto& object = scene.CreateObject("sounds");
      once_ = &object.AddComponent<engine::AudioSource>();
      once_->clip = "coin";
      loop_ = &object.AddComponent<engine::AudioSource>();
      loop_->clip = "cooking";
      loop_->loop = true;
    });
    player_ = std::make_unique<AudioPlayer>();
    if (!player_->available()) GTEST_SKIP() << "no dummy audio device";
  }
  void TearDown() override {
    // The player goes first, while the SDL session it plays through is still running.
    player_.reset();
    SdlTest::TearDown();
  }
  void frame() {
    runtime_->Step(1.0 / 60);
    player_->sync(runtime_->scene());
  }

  std::unique_ptr<engine::Runtime> runtime_;
  std::unique_ptr<AudioPlayer> player_;
  engine::AudioListener* listener_ = nullptr;
  engine::AudioSource* once_ = nullptr;
  engine::AudioSource* loop_ = nullptr;
};

TEST_F(AudioPlayerTest, APlayStartsItsClipAndALoopStopsWithItsSource) {
  frame();
  EXPECT_EQ(Mix_Playing(-1), 0);
  loop_->Play();
  frame();
  EXPECT_EQ(Mix_Playing(-1), 1);
  once_->Play();
  frame();
  EXPECT_EQ(Mix_Playing(-1), 2);
  loop_->Stop();
  frame();
  EXPECT_LE(Mix_Playing(-1), 1);  // the one-shot may have finished on its own by now
}

TEST_F(AudioPlayerTest, ADisabledListenerSilencesEverythingAndALoopResumesAfter) {
  loop_->Play();
  frame();
  ASSERT_EQ(Mix_Playing(-1), 1);
  listener_->enabled = false;
  frame();
  EXPECT_EQ(Mix_Playing(-1), 0);
  once_->Play();
  frame();
  EXPECT_EQ(Mix_Playing(-1), 0);
  listener_->enabled = true;
  frame();
  EXPECT_EQ(Mix_Playing(-1), 1);  // the loop again; the one-shot played while muted is not replayed late
}

TEST_F(AudioPlayerTest, ALoopOfADestroyedObjectStops) {
  loop_->Play();
  frame();
  ASSERT_EQ(Mix_Playing(-1), 1);
  // Both sources sit on this one object, so neither loop_ nor once_ may be used after it is
  // destroyed.
  runtime_->scene()->Destroy(loop_->gameObject());
  frame();
  EXPECT_EQ(Mix_Playing(-1), 0);
  EXPECT_EQ(player_->tracked(), 0u);
}

}  // namespace
}  // namespace frontend
