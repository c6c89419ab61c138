#pragma once
// Short sounds made in code for clip ids until recorded clips exist: a click, a chime, a buzz,
// a bell, a sizzle, a pour, a tick, a thump, a whoosh or a soft blip, chosen by the clip's name.
#include <string_view>
#include <vector>

namespace frontend {

enum class SoundKind { Click, Chime, Buzz, Bell, Sizzle, Pour, Tick, Thump, Whoosh, Blip };

class SoundSynth {
 public:
  static SoundKind kind_of(std::string_view clip);
  // Mono samples in -1..1 at `rate` per second. Loops (sizzle, tick) are seamless.
  static std::vector<float> synthesize(SoundKind kind, int rate);
};

}  // namespace frontend
