#include "progression/web_address.h"

#include "platform/log.h"
#include "platform/runtime.h"
#include "platform/settings.h"

namespace game {

bool open_web_address(std::string_view url) {
  engine::Browser* browser = engine::services().browser.get();
  if (!browser) {
    engine::log_warn("web page {} not opened: this runtime has no browser", url);
    return false;
  }
  return browser->Open(url);
}

const engine::WebSettings& web_addresses() {
  static const engine::WebSettings defaults;
  const auto& settings = engine::services().settings;
  return settings ? settings->web() : defaults;
}

}  // namespace game
