/*
 * Checks the frontend's timing and sound without a window or an audio device, by feeding in
 * made-up times and clip names. The clock and the pacer cases are tables: each row gets a fresh
 * object, its frames are fed in order, and the answer to a frame depends on what the earlier ones
 * left behind. The sound tests keep no state; they look at the kind picked for a clip name and at
 * the samples made for a kind.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <vector>

#include "frontend/fixed_step_clock.h"
#include "frontend/frame_pacer.h"
#include "frontend/sound_synth.h"

namespace frontend {
namespace {

// Traced for 2.5 steps then 0.5: the first frame yields 2 and leaves half a step, which the second
// completes to yield 1.
TEST(FixedStepClockTest, RealTimeIsSpentInWholeStepsAndAStallIsCapped) {
  struct Case {
    std::vector<double> frames;
    std::vector<int> steps;
  };
  const double s = FixedStepClock::kStep;
  const Case cases[] = {
      {{s, s, s}, {1, 1, 1}},                 // a 60 Hz display
      {{s / 2, s / 2, s / 2, s / 2}, {0, 1, 0, 1}},  // 120 Hz: every other frame
      {{2.5 * s, 0.5 * s}, {2, 1}},           // leftover time carries over
      {{3.0, s}, {FixedStepClock::kMaxSteps, 1}},   // a 3 s stall: capped, the rest dropped
      {{-1.0, s}, {0, 1}},                    // a clock going backwards adds nothing
  };
  for (const Case& c : cases) {
    FixedStepClock clock;
    std::vector<int> got;
    for (double f : c.frames) got.push_back(clock.advance(f));
    EXPECT_EQ(got, c.steps);
    // After the 3 s stall this holds only if the time beyond the cap was dropped, not kept for
    // later frames.
    EXPECT_LT(clock.pending(), s + 1e-9);
  }
}

// Each case gives how long drawing and presenting took in each frame; the pacer answers how
// long to sleep before the next one.
TEST(FramePacerTest, FramesBeginOnePeriodApartWhateverPresentingCosts) {
  struct Case {
    const char* label;
    std::vector<double> frame_costs;
    std::vector<double> sleeps;
  };
  // Slow row: frame 1 begins at p and costs 0.1 s, so frame 2 is already past its time at 2p and
  // sleeps 0.
  const double p = 1.0 / 60;
  const Case cases[] = {
      {"no vsync, quick frames", {0.002, 0.002, 0.002}, {0, p - 0.002, p - 0.002}},
      {"vsync honoured: presenting waits a period", {p, p, p}, {0, 0, 0}},
      {"one slow frame is not made up for", {0.002, 0.1, 0.002}, {0, p - 0.002, 0}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.label);
    FramePacer pacer(60);
    double now = 0;
    for (std::size_t i = 0; i < c.frame_costs.size(); ++i) {
      const double sleep = pacer.before_frame(now);
      EXPECT_NEAR(sleep, c.sleeps[i], 1e-9) << "frame " << i;
      // The made-up time moves by the sleep as well as the cost, as if the caller had really
      // slept.
      now += sleep + c.frame_costs[i];
    }
  }
}

TEST(SoundSynthTest, ClipNamesPickTheirSound) {
  const std::pair<const char*, SoundKind> cases[] = {
      {"button_click", SoundKind::Click}, {"Coin_Sound", SoundKind::Chime},  {"order_ready", SoundKind::Chime},
      {"level_failed", SoundKind::Buzz},  {"bell", SoundKind::Bell},         {"cooking_loop", SoundKind::Sizzle},
      {"pour", SoundKind::Pour},          {"tik_tik", SoundKind::Tick},      {"trash", SoundKind::Thump},
      {"dialogue_open", SoundKind::Whoosh}, {"something_else", SoundKind::Blip},
  };
  for (const auto& [clip, kind] : cases) EXPECT_EQ(SoundSynth::kind_of(clip), kind) << clip;
}

TEST(SoundSynthTest, EverySoundIsAudibleShortAndInRange) {
  // Blip must stay the last kind: one added after it would not be tried here.
  for (int k = 0; k <= static_cast<int>(SoundKind::Blip); ++k) {
    const auto samples = SoundSynth::synthesize(static_cast<SoundKind>(k), 22050);
    SCOPED_TRACE(k);
    ASSERT_FALSE(samples.empty());
    EXPECT_LE(samples.size(), 22050u * 2);
    float peak = 0;
    for (float v : samples) peak = std::max(peak, std::abs(v));
    EXPECT_GT(peak, 0.05f);
    EXPECT_LE(peak, 1.0f);
  }
}

}  // namespace
}  // namespace frontend
