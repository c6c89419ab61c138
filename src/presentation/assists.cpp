#include "presentation/assists.h"

#include <algorithm>
#include <cstdlib>
#include <string_view>

#include "platform/runtime.h"
#include "state/preferences.h"

namespace game {
namespace {

template <std::size_t N>
int choice(const IntPref& pref, const std::array<int, N>& choices) {
  const int value = pref;
  return std::find(choices.begin(), choices.end(), value) != choices.end() ? value : choices.front();
}

}  // namespace

int Assists::pace() { return choice(Preferences::assist_pace, kPaces); }
int Assists::text_size() { return choice(Preferences::text_size, kTextSizes); }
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
  runtime.access.text_scale = static_cast<float>(text_size()) / 100.0f;
}

}  // namespace game
