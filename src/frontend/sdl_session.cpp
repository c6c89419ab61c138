/*
 * Starts SDL, its font library and its image library in that order and shuts them down in reverse
 * when the session is destroyed.
 */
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

}  // namespace

bool SdlSession::display_configured() { return set("SDL_VIDEODRIVER") || set("DISPLAY") || set("WAYLAND_DISPLAY"); }

std::unique_ptr<SdlSession> SdlSession::start(bool video, std::string& error) {
  if (SDL_Init(video ? SDL_INIT_VIDEO : 0) != 0) {
    error = SDL_GetError();
    return nullptr;
  }
  // Owned from here on, so a failed TTF_Init still runs the destructor and shuts SDL down; that is
  // why TTF_Quit is guarded.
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
