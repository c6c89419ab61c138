#pragma once
// Anti-aliased-enough filled shapes painted into an RGBA surface: the toolbox of the
// placeholder art. Coordinates are pixels of the surface, origin top left.
#include <SDL.h>

#include <cstdint>
#include <initializer_list>

namespace frontend {

struct Rgba {
  std::uint8_t r = 255, g = 255, b = 255, a = 255;
};

struct Point {
  float x = 0, y = 0;
};

class SurfacePainter {
 public:
  // The surface must be SDL_PIXELFORMAT_RGBA32; the painter does not own it.
  explicit SurfacePainter(SDL_Surface& surface);
  SurfacePainter(const SurfacePainter&) = delete;
  SurfacePainter& operator=(const SurfacePainter&) = delete;
  ~SurfacePainter();

  int width() const { return surface_->w; }
  int height() const { return surface_->h; }

  void clear(Rgba color);
  void ellipse(float cx, float cy, float rx, float ry, Rgba color);
  void circle(float cx, float cy, float r, Rgba color) { ellipse(cx, cy, r, r, color); }
  void ring(float cx, float cy, float outer, float inner, Rgba color);
  void rounded_rect(float x0, float y0, float x1, float y1, float radius, Rgba color);
  void rect(float x0, float y0, float x1, float y1, Rgba color) { rounded_rect(x0, y0, x1, y1, 0, color); }
  // A convex or concave polygon, even-odd filled.
  void polygon(std::initializer_list<Point> points, Rgba color);
  void line(Point a, Point b, float thickness, Rgba color);
  void star(float cx, float cy, float outer, float inner, Rgba color);

  Rgba pixel(int x, int y) const;

 private:
  // Blends `color` into the pixel with `coverage` in 0..1.
  void blend(int x, int y, Rgba color, float coverage);
  template <class Inside>
  void fill_region(float x0, float y0, float x1, float y1, Rgba color, Inside inside);

  SDL_Surface* surface_;
  bool locked_ = false;
};

}  // namespace frontend
