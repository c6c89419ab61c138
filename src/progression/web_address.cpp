/*
 * Passes addresses to the platform's page opener and looks up the configured ones.
 */
#include "progression/web_address.h"

#include "platform/web_page.h"
#include "platform/runtime.h"
#include "platform/settings.h"

namespace game {

bool open_web_address(std::string_view url) { return engine::open_web_page(url); }

const engine::WebSettings& web_addresses() {
  // Static because the function returns a reference, which has to outlive the call.
  static const engine::WebSettings defaults;
  const auto& settings = engine::services().settings;
  return settings ? settings->web() : defaults;
}

}  // namespace game
