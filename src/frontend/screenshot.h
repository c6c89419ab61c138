#pragma once
// Runs the game for some seconds of game time as fast as the machine can, then saves the
// frame the window would show. Needs no display.
#include <string>

namespace engine {
class Runtime;
}

namespace frontend {

// False with the reason in `error` when drawing or saving fails.
bool take_screenshot(engine::Runtime& runtime, double after_seconds, const std::string& png_path, std::string& error);

}  // namespace frontend
