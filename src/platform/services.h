#pragma once
// The services of a runtime, each behind an interface with a real and a test implementation.
#include <memory>

#include "platform/ad_services.h"
#include "platform/browser.h"
#include "platform/clipboard.h"
#include "platform/mail.h"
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
  std::unique_ptr<Browser> browser;
  std::unique_ptr<Clipboard> clipboard;  // none: an address that did not open is only shown
  std::unique_ptr<AdServices> ads;  // none: no advert is ever ready
  std::unique_ptr<MailOutbox> mail;  // none: no mail can be sent

  // In-memory store, seeded random, fake clock, the shipped assets, default settings, a
  // browser that only records, a clipboard that keeps its text, test advertising networks that fill every load, a real mail
  // outbox (it sends where the settings say).
  static Services for_tests(std::uint64_t seed = 1);
};

}  // namespace engine
