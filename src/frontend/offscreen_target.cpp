/*
 * Pairs a memory surface with a software renderer that draws into it, so that pixels can be read
 * back or saved as PNG.
 */
#include "frontend/offscreen_target.h"

#include <SDL_image.h>

namespace frontend {

OffscreenTarget::OffscreenTarget(int width, int height) : surface_(make_rgba_surface(width, height)) {
  if (surface_) renderer_.reset(SDL_CreateSoftwareRenderer(surface_.get()));
}

Rgba OffscreenTarget::pixel(int x, int y) const {
  if (!surface_ || x < 0 || y < 0 || x >= surface_->w || y >= surface_->h) return {0, 0, 0, 0};
  const bool lock = SDL_MUSTLOCK(surface_.get());
  if (lock) SDL_LockSurface(surface_.get());
  const auto* p = static_cast<const std::uint8_t*>(surface_->pixels) + y * surface_->pitch + x * 4;
  Uint8 r = 0, g = 0, b = 0, a = 0;
  Uint32 value = 0;
  // Copied bytewise because p is a byte pointer; value then holds the pixel in the surface's own
  // format, which SDL_GetRGBA splits.
  SDL_memcpy(&value, p, sizeof value);
  SDL_GetRGBA(value, surface_->format, &r, &g, &b, &a);
  if (lock) SDL_UnlockSurface(surface_.get());
  return {r, g, b, a};
}

bool OffscreenTarget::save_png(const std::string& path, std::string& error) const {
  if (!ok()) {
    error = "no picture to save";
    return false;
  }
  // SDL batches draw calls; without the flush the file could miss the latest ones.
  SDL_RenderFlush(renderer_.get());
  if (IMG_SavePNG(surface_.get(), path.c_str()) != 0) {
    error = IMG_GetError();
    return false;
  }
  return true;
}

}  // namespace frontend
