/*
 * Builds the services for tests, with one seed for both the random numbers and the test adverts.
 */
#include "platform/services.h"

#include "platform/settings.h"

namespace engine {

Services Services::for_tests(std::uint64_t seed) {
  Services s;
  s.prefs = std::make_unique<MemoryPreferenceStore>();
  s.random = std::make_unique<Random>(seed);
  s.clock = std::make_unique<FakeWallClock>();
  s.resources = std::make_unique<Resources>();
  // With no file at this path the defaults stay, though the password variable is still read.
  s.settings = std::make_shared<Settings>(std::filesystem::path("/nonexistent/threetables-test-settings.json"));
  s.browser = std::make_unique<RecordingBrowser>();
  s.clipboard = std::make_unique<RecordingClipboard>();
  s.ads = AdServices::for_tests(seed);
  s.mail = std::make_unique<MailOutbox>();
  return s;
}

}  // namespace engine
