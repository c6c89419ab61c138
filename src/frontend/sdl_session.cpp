#include "frontend/sdl_session.h"

#include <SDL.h>
#include <SDL_image.h>
#include <SDL_ttf.h>

#include <cstdlib>

namespace frontend {
namespace {

bool set(const char* name) {
  const char* value = std::getenv(name);
  return value && *value;
}

// The windowing systems the environment names, in SDL's own order. Left to itself SDL would
// go on to its invisible offscreen driver when none answers, and the game would run unseen.
std::string named_display_drivers() {
  std::string drivers;
  if (set("DISPLAY")) drivers = "x11";
  if (set("WAYLAND_DISPLAY")) drivers += drivers.empty() ? "wayland" : ",wayland";
  return drivers;
}

std::string named_displays() {
  std::string names;
  for (const char* variable : {"DISPLAY", "WAYLAND_DISPLAY"}) {
    if (!set(variable)) continue;
    names += (names.empty() ? "" : ", ") + std::string(variable) + "=" + std::getenv(variable);
  }
  return names;
}

}  // namespace

bool SdlSession::display_configured() { return set("SDL_VIDEODRIVER") || set("DISPLAY") || set("WAYLAND_DISPLAY"); }

std::unique_ptr<SdlSession> SdlSession::start(bool video, std::string& error) {
  const bool chosen_by_user = set("SDL_VIDEODRIVER");
  if (video && !chosen_by_user) SDL_SetHint(SDL_HINT_VIDEODRIVER, named_display_drivers().c_str());
  if (SDL_Init(video ? SDL_INIT_VIDEO : 0) != 0) {
    error = video && !chosen_by_user ? "cannot reach the display " + named_displays() + " (" + SDL_GetError() + ")"
                                     : std::string(SDL_GetError());
    return nullptr;
  }
  std::unique_ptr<SdlSession> session(new SdlSession());
  session->video_ = video;
  if (TTF_Init() != 0) {
    error = TTF_GetError();
    return nullptr;
  }
  IMG_Init(IMG_INIT_PNG);  // saving PNGs works without it; it only preloads the codec
  return session;
}

SdlSession::~SdlSession() {
  IMG_Quit();
  if (TTF_WasInit()) TTF_Quit();
  SDL_Quit();
}

}  // namespace frontend
