#pragma once
// Rendered texts, kept as textures and reused while they are shown. Texts are rendered white
// and tinted when drawn, so a colour or opacity change (a fade) reuses the same texture. The
// cache holds at most `capacity` textures and drops the least recently used.
#include <SDL.h>
#include <SDL_ttf.h>

#include <list>
#include <string>
#include <string_view>
#include <unordered_map>

#include "frontend/sdl_handles.h"
#include "frontend/text_layout.h"

namespace frontend {

struct TextTexture {
  SDL_Texture* texture = nullptr;
  int width = 0, height = 0;
};

class TextCache {
 public:
  TextCache(SDL_Renderer* renderer, std::string font_path, std::size_t capacity = 256);

  using LineAlign = TextLineAlign;
  // The texture of `text` at `pixel_size`, wrapped at `wrap_width` pixels (0 = one line), its
  // wrapped lines aligned in the texture as asked.
  TextTexture get(std::string_view text, int pixel_size, int wrap_width, LineAlign align = LineAlign::Center);
  // The font at a pixel size, opened on first use; null when the font file cannot be read.
  TTF_Font* font(int pixel_size);

  std::size_t size() const { return entries_.size(); }
  bool font_available() const { return fonts_.available(); }

 private:
  struct Key {
    std::string text;
    int size = 0, wrap = 0;
    LineAlign align = LineAlign::Center;
    bool operator==(const Key&) const = default;
  };
  struct KeyHash {
    std::size_t operator()(const Key& k) const;
  };
  struct Entry {
    Key key;
    TexturePtr texture;
    int width = 0, height = 0;
  };
  TextTexture render(const Key& key);

  SDL_Renderer* renderer_;
  FontShelf fonts_;
  std::size_t capacity_;
  std::list<Entry> entries_;  // most recently used first
  std::unordered_map<Key, std::list<Entry>::iterator, KeyHash> index_;
  Key probe_;  // reused for lookups, so a hit allocates nothing once warm
};

}  // namespace frontend
