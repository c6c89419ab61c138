/*
 * Hands text to SDL's clipboard, copied first because SDL needs a terminated string; without video
 * it logs and returns false.
 */
#include "frontend/sdl_clipboard.h"

#include <SDL.h>

#include <string>

#include "platform/log.h"

namespace frontend {

bool SdlClipboard::set_text(std::string_view text) {
  const std::string value(text);
  if (SDL_WasInit(SDL_INIT_VIDEO) != 0 && SDL_SetClipboardText(value.c_str()) == 0) return true;
  engine::log_warn("clipboard: the text was not taken ({})", SDL_GetError());
  return false;
}

}  // namespace frontend
