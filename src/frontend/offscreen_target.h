#pragma once
// A 1280x720 picture in memory with SDL's software renderer drawing into it: screenshots and
// renderer tests need no display at all.
#include <SDL.h>

#include <string>

#include "frontend/sdl_handles.h"
#include "frontend/surface_painter.h"

namespace frontend {

class OffscreenTarget {
 public:
  OffscreenTarget(int width = 1280, int height = 720);

  bool ok() const { return surface_ && renderer_; }
  SDL_Renderer* renderer() const { return renderer_.get(); }
  SDL_Surface* surface() const { return surface_.get(); }
  Rgba pixel(int x, int y) const;
  // Writes the picture as PNG; false with SDL's reason in `error`.
  bool save_png(const std::string& path, std::string& error) const;

 private:
  SurfacePtr surface_;
  RendererPtr renderer_;
};

}  // namespace frontend
