/*
 * Paints filled shapes straight into the bytes of a surface with four bytes per pixel. Each shape
 * supplies a bounding box and a test for whether a point is inside; fill_region runs the test at
 * four points per pixel, and blend mixes the colour in by the share that hit. The constructor
 * locks a surface that needs it and the destructor unlocks it, so the painter should be gone
 * before the surface is used elsewhere. Shapes reaching past the edges are clipped.
 */
#include "frontend/surface_painter.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <vector>

namespace frontend {
namespace {

// Four sub-samples per pixel: soft edges without a real rasteriser.
constexpr float kSubsample[4][2] = {{0.25f, 0.25f}, {0.75f, 0.25f}, {0.25f, 0.75f}, {0.75f, 0.75f}};

float distance_to_segment(Point p, Point a, Point b) {
  const float dx = b.x - a.x, dy = b.y - a.y;
  const float len2 = dx * dx + dy * dy;
  // Clamping t measures to the nearer end point, which gives lines round ends; a zero-length
  // segment becomes a dot.
  float t = len2 > 0 ? ((p.x - a.x) * dx + (p.y - a.y) * dy) / len2 : 0;
  t = std::clamp(t, 0.0f, 1.0f);
  const float ex = a.x + t * dx - p.x, ey = a.y + t * dy - p.y;
  return std::sqrt(ex * ex + ey * ey);
}

bool inside_polygon(const Point* pts, std::size_t n, float x, float y) {
  bool in = false;
  for (std::size_t i = 0, j = n - 1; i < n; j = i++) {
    const Point a = pts[i], b = pts[j];
    // Flips once for each edge crossed to the right of the point. Level edges fail the first test,
    // so the division by b.y - a.y never meets 0.
    if ((a.y > y) != (b.y > y) && x < (b.x - a.x) * (y - a.y) / (b.y - a.y) + a.x) in = !in;
  }
  return in;
}

}  // namespace

SurfacePainter::SurfacePainter(SDL_Surface& surface) : surface_(&surface) {
  if (SDL_MUSTLOCK(surface_)) locked_ = SDL_LockSurface(surface_) == 0;
}

SurfacePainter::~SurfacePainter() {
  if (locked_) SDL_UnlockSurface(surface_);
}

void SurfacePainter::clear(Rgba color) {
  for (int y = 0; y < height(); ++y) {
    // Rows are pitch bytes apart, which may be more than width * 4.
    auto* row = static_cast<std::uint8_t*>(surface_->pixels) + y * surface_->pitch;
    for (int x = 0; x < width(); ++x) {
      row[x * 4 + 0] = color.r;
      row[x * 4 + 1] = color.g;
      row[x * 4 + 2] = color.b;
      row[x * 4 + 3] = color.a;
    }
  }
}

Rgba SurfacePainter::pixel(int x, int y) const {
  if (x < 0 || y < 0 || x >= width() || y >= height()) return {0, 0, 0, 0};
  const auto* p = static_cast<const std::uint8_t*>(surface_->pixels) + y * surface_->pitch + x * 4;
  return {p[0], p[1], p[2], p[3]};
}

void SurfacePainter::blend(int x, int y, Rgba color, float coverage) {
  if (x < 0 || y < 0 || x >= width() || y >= height() || coverage <= 0) return;
  auto* p = static_cast<std::uint8_t*>(surface_->pixels) + y * surface_->pitch + x * 4;
  // Straight-alpha "over".
  const float sa = color.a / 255.0f * coverage;
  const float da = p[3] / 255.0f;
  // Half coverage of opaque black over opaque white gives 0.5 + 1 * 0.5 = 1 and channels of 128;
  // over an empty pixel the colour stays unmixed and only alpha is 0.5.
  const float out_a = sa + da * (1 - sa);
  // Nothing to see, and mix would divide by 0.
  if (out_a <= 0) return;
  auto mix = [&](std::uint8_t s, std::uint8_t d) {
    return static_cast<std::uint8_t>(std::lround((s * sa + d * da * (1 - sa)) / out_a));
  };
  p[0] = mix(color.r, p[0]);
  p[1] = mix(color.g, p[1]);
  p[2] = mix(color.b, p[2]);
  p[3] = static_cast<std::uint8_t>(std::lround(out_a * 255));
}

template <class Inside>
void SurfacePainter::fill_region(float x0, float y0, float x1, float y1, Rgba color, Inside inside) {
  // A shape wholly outside leaves a start beyond the end, so the loops do nothing.
  const int ix0 = std::max(0, static_cast<int>(std::floor(x0)));
  const int iy0 = std::max(0, static_cast<int>(std::floor(y0)));
  const int ix1 = std::min(width() - 1, static_cast<int>(std::ceil(x1)));
  const int iy1 = std::min(height() - 1, static_cast<int>(std::ceil(y1)));
  for (int y = iy0; y <= iy1; ++y) {
    for (int x = ix0; x <= ix1; ++x) {
      int hits = 0;
      for (const auto& s : kSubsample) hits += inside(static_cast<float>(x) + s[0], static_cast<float>(y) + s[1]) ? 1 : 0;
      // Three of four hits give coverage 0.75.
      if (hits) blend(x, y, color, static_cast<float>(hits) / 4.0f);
    }
  }
}

void SurfacePainter::ellipse(float cx, float cy, float rx, float ry, Rgba color) {
  if (rx <= 0 || ry <= 0) return;
  fill_region(cx - rx, cy - ry, cx + rx, cy + ry, color, [&](float x, float y) {
    const float nx = (x - cx) / rx, ny = (y - cy) / ry;
    return nx * nx + ny * ny <= 1;
  });
}

void SurfacePainter::ring(float cx, float cy, float outer, float inner, Rgba color) {
  fill_region(cx - outer, cy - outer, cx + outer, cy + outer, color, [&](float x, float y) {
    // Squared distances avoid a root; an inner radius of 0 gives a full disc.
    const float d2 = (x - cx) * (x - cx) + (y - cy) * (y - cy);
    return d2 <= outer * outer && d2 >= inner * inner;
  });
}

void SurfacePainter::rounded_rect(float x0, float y0, float x1, float y1, float radius, Rgba color) {
  // Limited to half the shorter side: a 40 by 20 box asked for 15 gets 10.
  radius = std::min({radius, (x1 - x0) / 2, (y1 - y0) / 2});
  fill_region(x0, y0, x1, y1, color, [&](float x, float y) {
    if (x < x0 || x > x1 || y < y0 || y > y1) return false;
    // qx and qy are 0 between the corner centres, so only points in a corner square are really
    // held to the radius.
    const float qx = std::max({x0 + radius - x, x - (x1 - radius), 0.0f});
    const float qy = std::max({y0 + radius - y, y - (y1 - radius), 0.0f});
    return qx * qx + qy * qy <= radius * radius;
  });
}

void SurfacePainter::polygon(std::initializer_list<Point> points, Rgba color) {
  if (points.size() < 3) return;
  float x0 = 1e9f, y0 = 1e9f, x1 = -1e9f, y1 = -1e9f;
  for (const Point& p : points) {
    x0 = std::min(x0, p.x);
    y0 = std::min(y0, p.y);
    x1 = std::max(x1, p.x);
    y1 = std::max(y1, p.y);
  }
  const Point* pts = points.begin();
  const std::size_t n = points.size();
  fill_region(x0, y0, x1, y1, color, [&](float x, float y) { return inside_polygon(pts, n, x, y); });
}

void SurfacePainter::line(Point a, Point b, float thickness, Rgba color) {
  const float h = thickness / 2;
  fill_region(std::min(a.x, b.x) - h, std::min(a.y, b.y) - h, std::max(a.x, b.x) + h, std::max(a.y, b.y) + h, color,
              [&](float x, float y) { return distance_to_segment({x, y}, a, b) <= h; });
}

void SurfacePainter::star(float cx, float cy, float outer, float inner, Rgba color) {
  Point pts[10];
  for (int i = 0; i < 10; ++i) {
    // Starts straight up, since y grows downwards, and alternates outer tip and inner notch every
    // 36 degrees.
    const float angle = -std::numbers::pi_v<float> / 2 + static_cast<float>(i) * std::numbers::pi_v<float> / 5;
    const float r = i % 2 == 0 ? outer : inner;
    pts[i] = {cx + r * std::cos(angle), cy + r * std::sin(angle)};
  }
  fill_region(cx - outer, cy - outer, cx + outer, cy + outer, color,
              [&](float x, float y) { return inside_polygon(pts, 10, x, y); });
}

}  // namespace frontend
