/*
 * Turns stored preferences into values the game can use, then pushes three of them into the
 * runtime's access settings. The text size has two sources: a file-local override that lasts as
 * long as the process, and the saved preference behind it.
 */
#include "presentation/assists.h"

#include <algorithm>
#include <cstdlib>
#include <string_view>

#include "platform/runtime.h"
#include "state/preferences.h"

namespace game {
namespace {

// A stored 60 is not among the paces 100, 75 and 50, so it reads as the first entry, 100. The
// stored value itself is left alone.
template <std::size_t N>
int choice(const IntPref& pref, const std::array<int, N>& choices) {
  const int value = pref;
  return std::find(choices.begin(), choices.end(), value) != choices.end() ? value : choices.front();
}

int text_size_for_run = 0;  // 0: the saved one

}  // namespace

int Assists::pace() { return choice(Preferences::assist_pace, kPaces); }
int Assists::text_size() {
  if (text_size_for_run != 0) return text_size_for_run;
  return choice(Preferences::text_size, kTextSizes);
}
void Assists::use_text_size_for_run(int percent) {
  // A size outside the list, such as 110, becomes 0 and so leaves the saved size in force.
  text_size_for_run = std::find(kTextSizes.begin(), kTextSizes.end(), percent) != kTextSizes.end() ? percent : 0;
}
void Assists::choose_text_size(int percent) {
  // Without this, text_size() would go on returning the override and hide the new choice.
  text_size_for_run = 0;
  Preferences::text_size = percent;
}
// THREETABLES_REDUCED_MOTION=1 in the environment turns it on whatever the save says, for a
// desktop session set up that way.
bool Assists::reduced_motion() {
  const char* asked = std::getenv("THREETABLES_REDUCED_MOTION");
  return Preferences::reduced_motion == 1 || (asked && std::string_view(asked) == "1");
}
bool Assists::play_without_dragging() { return Preferences::play_without_dragging == 1; }

void Assists::apply(engine::Runtime& runtime) {
  runtime.access.click_to_carry = play_without_dragging();
  runtime.access.reduced_motion = reduced_motion();
  // The engine takes a factor, not a percentage: 125 becomes 1.25.
  runtime.access.text_scale = static_cast<float>(text_size()) / 100.0f;
}

}  // namespace game
