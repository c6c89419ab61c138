#pragma once
// What the display can do, asked before choosing a renderer.
#include <SDL.h>

namespace frontend {

// True when `window` is on an X server that offers no direct rendering (neither DRI3 nor
// DRI2, as Xvfb and remote displays): OpenGL could only be emulated on the processor there,
// so it is not worth trying (its driver alone keeps some 50 MB resident).
bool x_server_without_direct_rendering(SDL_Window* window);

}  // namespace frontend
