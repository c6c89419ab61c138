#pragma once
// Opening one of the game's web addresses (settings) in the system browser.
#include <string_view>

namespace engine {
struct WebSettings;
}

namespace game {

// False when the page could not be opened at once; the player has been told on screen, with
// the address on the clipboard (engine::open_web_page).
bool open_web_address(std::string_view url);
// The web addresses of the settings of this runtime (the defaults when it has none).
const engine::WebSettings& web_addresses();

}  // namespace game
