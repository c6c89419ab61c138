#include "platform/services.h"

namespace engine {

Services Services::for_tests(std::uint64_t seed) {
  Services s;
  s.prefs = std::make_unique<MemoryPreferenceStore>();
  s.random = std::make_unique<Random>(seed);
  s.clock = std::make_unique<FakeWallClock>();
  s.resources = std::make_unique<Resources>();
  return s;
}

}  // namespace engine
