#pragma once
// Pictures painted once and kept on a few large textures: a steady frame only copies parts
// of them. Pictures are packed in shelves on 1024x1024 pages (a picture too large for a page
// gets a texture of its own); a gap around each keeps filtering from borrowing its
// neighbours' pixels.
#include <SDL.h>

#include <functional>
#include <memory>
#include <vector>

#include "frontend/sdl_handles.h"

namespace frontend {

struct AtlasRegion {
  SDL_Texture* texture = nullptr;
  SDL_FRect uv{0, 0, 1, 1};  // the picture's part of the texture, in 0..1
  int width = 0, height = 0;  // in pixels
};

class PictureAtlas {
 public:
  static constexpr int kPageSize = 1024;
  static constexpr int kGap = 2;

  explicit PictureAtlas(SDL_Renderer* renderer);

  // Copies `surface` (RGBA32) onto a page; an empty region when SDL fails.
  AtlasRegion add(const SDL_Surface& surface);
  std::size_t pages() const { return pages_.size(); }
  // Frees every page `keep` says no to; their regions must not be drawn any more.
  void drop_pages_unless(const std::function<bool(const SDL_Texture*)>& keep);

 private:
  struct Page {
    TexturePtr texture;
    int shelf_y = 0, shelf_height = 0, cursor_x = 0;
  };
  Page* new_page(int width, int height);
  static AtlasRegion region(const Page& page, int x, int y, int w, int h);

  SDL_Renderer* renderer_;
  std::vector<std::unique_ptr<Page>> pages_;
};

}  // namespace frontend
