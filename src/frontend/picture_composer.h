#pragma once
// Paints a picture of the table into an RGBA surface: its layers in order, glyphs of the
// colour emoji font and included pictures placed, scaled, turned and tinted with filtered
// sampling, drawn shapes with the surface painter. Done once per picture; the atlas keeps
// the result.
#include <SDL_ttf.h>

#include <map>
#include <string>
#include <string_view>

#include "frontend/picture_table.h"
#include "frontend/sdl_handles.h"
#include "frontend/string_key.h"

namespace frontend {

class PictureComposer {
 public:
  // The size the emoji font is opened at: its bitmaps are drawn at this size only.
  static constexpr int kEmojiPointSize = 109;

  // Neither is owned; `emoji_font` must stay open while the composer is used.
  PictureComposer(const PictureTable& table, TTF_Font* emoji_font);

  // A fresh surface of the entry's canvas size; empty when SDL cannot make one.
  SurfacePtr compose(const PictureEntry& entry);
  // The same picture painted at `width` x `height` pixels (drawn at that size, it needs no
  // scaling: sharper, and a plain copy for the renderer).
  SurfacePtr compose(const PictureEntry& entry, int width, int height);
  // The picture of `id`, or empty when the table has no such picture.
  SurfacePtr compose(std::string_view id);

  // True when the font draws `glyph` (the font has a bitmap for it).
  bool provides(char32_t glyph) const;

  // Turns a picture grey (its lightness kept), for stations not bought yet.
  static void make_grey(SDL_Surface& surface);

 private:
  const SDL_Surface* glyph(char32_t code);
  const SDL_Surface* included(const std::string& id);
  void draw_layer(SDL_Surface& canvas, const PictureLayer& layer, int depth, float sx, float sy);
  void compose_into(SDL_Surface& canvas, const PictureEntry& entry, int depth);

  const PictureTable& table_;
  TTF_Font* font_;
  std::map<char32_t, SurfacePtr> glyphs_;
  std::map<std::string, SurfacePtr, std::less<>> pictures_;
};

// Draws `source` (RGBA32, straight alpha) onto `target` (RGBA32) with its centre at (cx, cy),
// `width` x `height` pixels large, turned `degrees` clockwise, mirrored when `flip`, its
// colours multiplied by `tint`. Sampling is bilinear from a source no more than twice as
// large as the drawing, so small drawings stay smooth.
void draw_transformed(SDL_Surface& target, const SDL_Surface& source, float cx, float cy, float width, float height,
                      float degrees, bool flip, Tint tint);

}  // namespace frontend
