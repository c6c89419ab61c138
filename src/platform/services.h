#pragma once
// The services of a runtime, each behind an interface with a real and a test implementation.
#include <memory>

#include "platform/preference_store.h"
#include "platform/random.h"
#include "platform/resources.h"
#include "platform/wall_clock.h"

namespace engine {

class Settings;

struct Services {
  std::unique_ptr<PreferenceStore> prefs;
  std::unique_ptr<Random> random;
  std::unique_ptr<WallClock> clock;
  std::unique_ptr<Resources> resources;
  std::shared_ptr<Settings> settings;

  // In-memory store, seeded random, fake clock, the shipped assets.
  static Services for_tests(std::uint64_t seed = 1);
};

}  // namespace engine
