#pragma once
// Runs the game for some seconds of game time as fast as the machine can, then saves the
// frame the window would show. Needs no display.
#include <string>

namespace engine {
class Runtime;
}

namespace frontend {

struct Notice;

// False with the reason in `error` when drawing or saving fails. A save that stopped keeping
// progress shows its notice, as the window would.
bool take_screenshot(engine::Runtime& runtime, double after_seconds, const std::string& png_path, std::string& error);
// The picture the window shows for a start that was refused.
bool save_notice_screenshot(const Notice& notice, const std::string& png_path, std::string& error);

}  // namespace frontend
