/*
 * Paints a table entry into a fresh RGBA surface, layer upon layer, so later layers cover earlier
 * ones. Composing creates the canvas and works out its scale on each axis; each layer's offset
 * from the centre is then turned into pixels and a glyph, an included picture or a shape is
 * painted there. Glyphs and included pictures go through draw_transformed, which samples in
 * premultiplied alpha and blends into a straight-alpha target. Both are kept in maps, failures
 * too, so a composer makes each of them once.
 */
#include "frontend/picture_composer.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "frontend/surface_painter.h"
#include "platform/log.h"

namespace frontend {
namespace {

constexpr int kMaxDepth = 8;  // included pictures; the table refuses cycles already

// Colours run from 0 to 255 and are already multiplied by alpha, which runs from 0 to 1. Averaging
// in this form keeps the hidden colour of transparent pixels from bleeding into edges.
struct Premultiplied {
  float r = 0, g = 0, b = 0, a = 0;
};

// Rows lie `pitch` bytes apart, which can be more than four times the width.
const std::uint8_t* row_of(const SDL_Surface& s, int y) { return static_cast<const std::uint8_t*>(s.pixels) + y * s.pitch; }
std::uint8_t* row_of(SDL_Surface& s, int y) { return static_cast<std::uint8_t*>(s.pixels) + y * s.pitch; }

Premultiplied texel(const SDL_Surface& s, int x, int y) {
  // Outside the picture everything is transparent, so sampling across the border fades the edge
  // out.
  if (x < 0 || y < 0 || x >= s.w || y >= s.h) return {};
  const std::uint8_t* p = row_of(s, y) + x * 4;
  const float a = p[3] / 255.0f;
  return {p[0] * a, p[1] * a, p[2] * a, a};
}

Premultiplied bilinear(const SDL_Surface& s, float u, float v) {
  // Pixel centres lie at halves: u = 0.5 gives exactly pixel 0, and u = 1.0 an even mix of pixels
  // 0 and 1.
  const float fx = u - 0.5f, fy = v - 0.5f;
  // Floor, not a plain cast: -0.3 must go to -1, while a cast would give 0 and a negative weight.
  const int x0 = static_cast<int>(std::floor(fx)), y0 = static_cast<int>(std::floor(fy));
  const float tx = fx - static_cast<float>(x0), ty = fy - static_cast<float>(y0);
  const Premultiplied c00 = texel(s, x0, y0), c10 = texel(s, x0 + 1, y0), c01 = texel(s, x0, y0 + 1),
                      c11 = texel(s, x0 + 1, y0 + 1);
  const auto mix = [&](float a, float b, float c, float d) {
    return (a * (1 - tx) + b * tx) * (1 - ty) + (c * (1 - tx) + d * tx) * ty;
  };
  return {mix(c00.r, c10.r, c01.r, c11.r), mix(c00.g, c10.g, c01.g, c11.g), mix(c00.b, c10.b, c01.b, c11.b),
          mix(c00.a, c10.a, c01.a, c11.a)};
}

// Half the size, each pixel the premultiplied mean of four.
SurfacePtr halved(const SDL_Surface& s) {
  SurfacePtr out = make_rgba_surface(std::max(1, s.w / 2), std::max(1, s.h / 2));
  if (!out) return out;
  for (int y = 0; y < out->h; ++y) {
    std::uint8_t* row = row_of(*out, y);
    for (int x = 0; x < out->w; ++x) {
      Premultiplied sum;
      for (int k = 0; k < 4; ++k) {
        // k walks the 2x2 block: k % 2 is the column and k / 2 the row.
        const Premultiplied t = texel(s, 2 * x + k % 2, 2 * y + k / 2);
        sum = {sum.r + t.r, sum.g + t.g, sum.b + t.b, sum.a + t.a};
      }
      const float a = sum.a / 4;
      std::uint8_t* p = row + x * 4;
      // Dividing by the mean alpha returns to straight colour. One opaque red pixel among three
      // transparent ones gives 63.75 / 0.25 = 255 red with alpha 64, not a darkened red.
      p[0] = a > 0 ? static_cast<std::uint8_t>(std::clamp(sum.r / 4 / a, 0.0f, 255.0f)) : 0;
      p[1] = a > 0 ? static_cast<std::uint8_t>(std::clamp(sum.g / 4 / a, 0.0f, 255.0f)) : 0;
      p[2] = a > 0 ? static_cast<std::uint8_t>(std::clamp(sum.b / 4 / a, 0.0f, 255.0f)) : 0;
      p[3] = static_cast<std::uint8_t>(std::lround(a * 255));
    }
  }
  return out;
}

// Straight-alpha "over" of a premultiplied colour.
void blend_over(std::uint8_t* p, Premultiplied c) {
  // Also keeps out_a above zero for the division below.
  if (c.a <= 0.0005f) return;
  const float da = p[3] / 255.0f;
  const float out_a = c.a + da * (1 - c.a);
  const auto mix = [&](float src, std::uint8_t dst) {
    // Half-transparent white over opaque black: out_a is 1 and the source adds 127.5, which rounds
    // to 128.
    return static_cast<std::uint8_t>(std::clamp((src + dst * da * (1 - c.a)) / out_a, 0.0f, 255.0f) + 0.5f);
  };
  p[0] = mix(c.r, p[0]);
  p[1] = mix(c.g, p[1]);
  p[2] = mix(c.b, p[2]);
  p[3] = static_cast<std::uint8_t>(std::clamp(out_a * 255.0f + 0.5f, 0.0f, 255.0f));
}

SurfacePtr to_rgba(SDL_Surface* rendered) {
  if (!rendered) return nullptr;
  // Takes ownership of the rendered surface first, so it is freed even when the conversion fails.
  // The conversion puts the bytes in the R, G, B, A order the pixel code here indexes.
  SurfacePtr owned(rendered);
  return SurfacePtr(SDL_ConvertSurfaceFormat(owned.get(), SDL_PIXELFORMAT_RGBA32, 0));
}

Rgba as_rgba(Tint t) { return {t.r, t.g, t.b, t.a}; }

}  // namespace

// Works backwards: for each target pixel near the drawing it finds the source point that lands
// there, so turning or enlarging leaves no holes. Drawings under half a pixel on either side are
// left out.
void draw_transformed(SDL_Surface& target, const SDL_Surface& source, float cx, float cy, float width, float height,
                      float degrees, bool flip, Tint tint) {
  if (width < 0.5f || height < 0.5f || source.w <= 0 || source.h <= 0) return;
  // Pick a source at most twice the drawn size.
  SurfacePtr reduced;
  const SDL_Surface* from = &source;
  // Bilinear sampling reads only four pixels and would skip detail in a much larger source. For a
  // drawing 20 pixels square the limit is 42, so a 136-pixel source is halved to 68 and then 34.
  // If a halving fails, the last good size is used.
  while (from->w > 2 * width + 2 && from->h > 2 * height + 2 && from->w > 1 && from->h > 1) {
    SurfacePtr next = halved(*from);
    if (!next) break;
    reduced = std::move(next);
    from = reduced.get();
  }
  const float turn = degrees * std::numbers::pi_v<float> / 180.0f;
  const float c = std::cos(turn), s = std::sin(turn);
  const float hw = width / 2, hh = height / 2;
  // Half the diagonal plus a pixel covers the rectangle at any angle.
  const float reach = std::sqrt(hw * hw + hh * hh) + 1;
  // Clipping to the target here is what keeps the pixel writes below within its rows.
  const int x0 = std::max(0, static_cast<int>(std::floor(cx - reach))), x1 = std::min(target.w - 1, static_cast<int>(std::ceil(cx + reach)));
  const int y0 = std::max(0, static_cast<int>(std::floor(cy - reach))), y1 = std::min(target.h - 1, static_cast<int>(std::ceil(cy + reach)));
  const float tr = tint.r / 255.0f, tg = tint.g / 255.0f, tb = tint.b / 255.0f, ta = tint.a / 255.0f;
  for (int y = y0; y <= y1; ++y) {
    std::uint8_t* row = row_of(target, y);
    for (int x = x0; x <= x1; ++x) {
      // Back from the canvas into the layer: undo the turn (clockwise on screen, y down).
      const float dx = static_cast<float>(x) + 0.5f - cx, dy = static_cast<float>(y) + 0.5f - cy;
      float lx = dx * c + dy * s;
      const float ly = -dx * s + dy * c;
      // Mirrored after the turn is undone, so the flip follows the picture's own axis and not the
      // screen's.
      if (flip) lx = -lx;
      // The extra pixel on each side leaves room for the soft edge that sampling past the border
      // gives.
      if (lx < -hw - 1 || lx > hw + 1 || ly < -hh - 1 || ly > hh + 1) continue;
      const float u = (lx / width + 0.5f) * static_cast<float>(from->w);
      const float v = (ly / height + 0.5f) * static_cast<float>(from->h);
      Premultiplied p = bilinear(*from, u, v);
      // Premultiplied colours must be scaled by the tint's alpha as well as by its colour.
      p = {p.r * tr * ta, p.g * tg * ta, p.b * tb * ta, p.a * ta};
      blend_over(row + x * 4, p);
    }
  }
}

PictureComposer::PictureComposer(const PictureTable& table, TTF_Font* emoji_font) : table_(table), font_(emoji_font) {}

bool PictureComposer::provides(char32_t code) const {
  // Without a font no glyph is provided, and glyph layers are then left out.
  return font_ && TTF_GlyphIsProvided32(font_, static_cast<Uint32>(code)) != 0;
}

const SDL_Surface* PictureComposer::glyph(char32_t code) {
  if (auto it = glyphs_.find(code); it != glyphs_.end()) return it->second.get();
  SurfacePtr rendered;
  // White ink lets a single-colour glyph take on the layer's tint unchanged.
  if (provides(code)) rendered = to_rgba(TTF_RenderGlyph32_Blended(font_, static_cast<Uint32>(code), {255, 255, 255, 255}));
  if (!rendered) engine::log_warn("art: the emoji font draws no glyph U+{:X}", static_cast<unsigned>(code));
  // An empty result is stored too, so a missing glyph is looked up and logged once. The map keeps
  // ownership of the surface; callers only borrow it.
  return glyphs_.emplace(code, std::move(rendered)).first->second.get();
}

const SDL_Surface* PictureComposer::included(const std::string& id) {
  if (auto it = pictures_.find(id); it != pictures_.end()) return it->second.get();
  // Composed at the entry's own size whatever canvas asked for it, so one copy serves all; the
  // layer's scale is applied when it is drawn.
  SurfacePtr made = compose(id);
  return pictures_.emplace(id, std::move(made)).first->second.get();
}

void PictureComposer::draw_layer(SDL_Surface& canvas, const PictureLayer& layer, int depth, float sx, float sy) {
  // With a 200x100 entry on a 400x200 canvas both scales are 2, and a layer at x = 10 is centred
  // at 200 + 20 = 220.
  const float cx = static_cast<float>(canvas.w) / 2 + layer.x * sx, cy = static_cast<float>(canvas.h) / 2 + layer.y * sy;
  // Thicknesses and corner radii belong to neither axis, so they follow the smaller scale.
  const float least = std::min(sx, sy);
  switch (layer.kind) {
    case LayerKind::Glyph: {
      const SDL_Surface* g = glyph(layer.glyph);
      if (!g) return;
      // Sized from the entry's own canvas, so a picture drawn larger keeps its proportions.
      const float h = layer.scale * static_cast<float>(std::min(canvas.w / sx, canvas.h / sy));
      // Width follows the bitmap's proportions: at h = 50, a 136x128 glyph is 53.125 wide. Both
      // are in entry units until sx and sy are applied.
      const float w = h * static_cast<float>(g->w) / static_cast<float>(g->h);
      draw_transformed(canvas, *g, cx, cy, w * sx, h * sy, layer.rotation, layer.flip, layer.tint);
      return;
    }
    case LayerKind::Picture: {
      if (depth >= kMaxDepth) return;
      const PictureEntry* entry = table_.find(layer.picture);
      if (!entry) return;
      const SDL_Surface* p = included(layer.picture);
      if (!p) return;
      draw_transformed(canvas, *p, cx, cy, static_cast<float>(p->w) * layer.scale * sx,
                       static_cast<float>(p->h) * layer.scale * sy, layer.rotation, layer.flip, layer.tint);
      return;
    }
    case LayerKind::Shape: {
      // Shapes take position, size and tint from the layer; its rotation and flip play no part
      // here.
      SurfacePainter painter(canvas);
      const float hw = layer.width * sx / 2, hh = layer.height * sy / 2;
      const Rgba color = as_rgba(layer.tint);
      switch (layer.shape) {
        case ShapeKind::Ellipse: painter.ellipse(cx, cy, hw, hh, color); break;
        case ShapeKind::Ring: {
          // Less than half a pixel between the half-sides counts as a circle and is painted
          // directly.
          if (std::abs(hw - hh) < 0.5f) {
            painter.ring(cx, cy, hw, std::max(0.0f, hw - layer.thickness * least), color);
            break;
          }
          // An elliptic band: a round ring painted large, then squashed into place.
          const float r = std::max(hw, hh);
          SurfacePtr round = make_rgba_surface(static_cast<int>(2 * r) + 2, static_cast<int>(2 * r) + 2);
          if (!round) break;
          {
            SurfacePainter rp(*round);
            // Thickened in advance to make up for the squash: with half-sides 100 and 50 and a
            // thickness of 5, the round ring is 10 thick, and halving its height leaves about 5 at
            // top and bottom.
            rp.ring(r + 1, r + 1, r, std::max(0.0f, r - layer.thickness * least * r / std::min(hw, hh)), color);
          }
          // The ring already carries the layer's colour, so the layer's tint is not passed a
          // second time.
          draw_transformed(canvas, *round, cx, cy, 2 * hw, 2 * hh, 0, false, {});
          break;
        }
        case ShapeKind::Rect: painter.rounded_rect(cx - hw, cy - hh, cx + hw, cy + hh, layer.radius * least, color); break;
        // A star is sized by the layer's width alone.
        case ShapeKind::Star: painter.star(cx, cy, hw, hw * 0.45f, color); break;
      }
      return;
    }
  }
}

namespace {

// One axis of a frame's rectangle: its insets from the two edges grow by the smaller scale `least`
// and the shape takes what is left, so a rim is as thick across as along.
void keep_insets(float canvas_side, float entry_side, float scale, float least, float& centre, float& side) {
  // For a side of 80 centred in an entry of 100, both insets are 10. On a 300-pixel canvas with
  // scale 3 and least 1, 280 pixels are left for the shape, where plain stretching would give 240.
  const float before = entry_side / 2 + centre - side / 2, after = entry_side / 2 - centre - side / 2;
  // Insets that together exceed the canvas leave a side of 0, not a negative one.
  const float drawn = std::max(0.0f, canvas_side - (before + after) * least);
  // Given back in entry units, because draw_layer multiplies by the scale again.
  side = drawn / scale;
  centre = (before * least + drawn / 2 - canvas_side / 2) / scale;
}

}  // namespace

void PictureComposer::compose_into(SDL_Surface& canvas, const PictureEntry& entry, int depth) {
  // The entry's width and height must not be zero, since both scales divide by them.
  const float sx = static_cast<float>(canvas.w) / static_cast<float>(entry.width);
  const float sy = static_cast<float>(canvas.h) / static_cast<float>(entry.height);
  const float least = std::min(sx, sy);
  for (const PictureLayer& layer : entry.layers) {
    // Only rectangles of an entry that keeps its edges are refitted; every other layer stretches
    // with the canvas.
    if (!entry.keeps_edges || layer.kind != LayerKind::Shape || layer.shape != ShapeKind::Rect) {
      draw_layer(canvas, layer, depth + 1, sx, sy);
      continue;
    }
    // A copy is adjusted, so the table's layer stays as it was for the next size.
    PictureLayer framed = layer;
    keep_insets(static_cast<float>(canvas.w), static_cast<float>(entry.width), sx, least, framed.x, framed.width);
    keep_insets(static_cast<float>(canvas.h), static_cast<float>(entry.height), sy, least, framed.y, framed.height);
    draw_layer(canvas, framed, depth + 1, sx, sy);
  }
}

SurfacePtr PictureComposer::compose(const PictureEntry& entry) { return compose(entry, entry.width, entry.height); }

SurfacePtr PictureComposer::compose(const PictureEntry& entry, int width, int height) {
  // A width or height of zero or less becomes one pixel.
  SurfacePtr canvas = make_rgba_surface(std::max(1, width), std::max(1, height));
  if (!canvas) return canvas;
  // SDL asks for a lock around direct pixel access on surfaces that need one, and each lock must
  // be paired with an unlock.
  SDL_LockSurface(canvas.get());
  compose_into(*canvas, entry, 0);
  SDL_UnlockSurface(canvas.get());
  return canvas;
}

SurfacePtr PictureComposer::compose(std::string_view id) {
  const PictureEntry* entry = table_.find(id);
  return entry ? compose(*entry) : nullptr;
}

void PictureComposer::make_grey(SDL_Surface& surface) {
  for (int y = 0; y < surface.h; ++y) {
    std::uint8_t* row = row_of(surface, y);
    for (int x = 0; x < surface.w; ++x) {
      std::uint8_t* p = row + x * 4;
      const float light = 0.3f * p[0] + 0.59f * p[1] + 0.11f * p[2];
      // Squeezes lightness into 20 to 224: black becomes 20 and white 255 * 0.8 + 20 = 224. Alpha
      // is left alone, so the outline does not change.
      const auto grey = static_cast<std::uint8_t>(std::clamp(light * 0.8f + 20, 0.0f, 255.0f));
      p[0] = p[1] = p[2] = grey;
    }
  }
}

}  // namespace frontend
