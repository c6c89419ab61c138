/*
 * Packs pictures onto static textures and reports where each one landed in 0..1 coordinates.
 * Pictures fill a shelf from left to right, shelves go from top to bottom, and a new page is
 * opened when the next shelf has no room. Adding looks at one existing page only, so room left on
 * others is not reused. A region borrows its texture from a page and must not outlive it.
 */
#include "frontend/picture_atlas.h"

#include <algorithm>

namespace frontend {

PictureAtlas::PictureAtlas(SDL_Renderer* renderer) : renderer_(renderer) {}

PictureAtlas::Page* PictureAtlas::new_page(int width, int height) {
  auto page = std::make_unique<Page>();
  page->texture.reset(SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STATIC, width, height));
  if (!page->texture) return nullptr;
  SDL_SetTextureBlendMode(page->texture.get(), SDL_BLENDMODE_BLEND);
  SDL_SetTextureScaleMode(page->texture.get(), SDL_ScaleModeLinear);
  // Start fully transparent: the gaps between pictures are sampled at their edges. One
  // update of the whole page (a row at a time costs a call per row on every renderer).
  const std::vector<Uint32> clear(static_cast<std::size_t>(width) * static_cast<std::size_t>(height), 0);
  // The pitch is in bytes, four to an RGBA32 pixel.
  SDL_UpdateTexture(page->texture.get(), nullptr, clear.data(), width * 4);
  pages_.push_back(std::move(page));
  // Pages are held by unique_ptr, so this pointer stays good when the vector grows.
  return pages_.back().get();
}

AtlasRegion PictureAtlas::region(const Page& page, int x, int y, int w, int h) {
  int tw = 0, th = 0;
  SDL_QueryTexture(page.texture.get(), nullptr, nullptr, &tw, &th);
  const float fw = static_cast<float>(tw), fh = static_cast<float>(th);
  return {page.texture.get(),
          {static_cast<float>(x) / fw, static_cast<float>(y) / fh, static_cast<float>(w) / fw, static_cast<float>(h) / fh},
          w, h};
}

AtlasRegion PictureAtlas::add(const SDL_Surface& surface) {
  const int w = surface.w, h = surface.h;
  // The gap is kept on both sides: a picture 100 wide takes 104, and the largest that fits a page
  // is 1020 each way.
  const int need_w = w + 2 * kGap, need_h = h + 2 * kGap;
  if (need_w > kPageSize || need_h > kPageSize) {
    Page* own = new_page(w, h);
    if (!own) return {};
    SDL_UpdateTexture(own->texture.get(), nullptr, surface.pixels, surface.pitch);
    return region(*own, 0, 0, w, h);
  }
  // The newest shared page, opening a new shelf or page when the picture does not fit.
  Page* page = nullptr;
  for (auto it = pages_.rbegin(); it != pages_.rend(); ++it) {
    int tw = 0;
    SDL_QueryTexture((*it)->texture.get(), nullptr, nullptr, &tw, nullptr);
    if (tw == kPageSize) {
      page = it->get();
      break;
    }
  }
  // The new shelf starts below the tallest picture of the last one. With the cursor at 1000, a
  // need of 104 passes 1024 and moves down.
  if (page && page->cursor_x + need_w > kPageSize) {
    page->shelf_y += page->shelf_height;
    page->shelf_height = 0;
    page->cursor_x = 0;
  }
  // Checked after the shelf change, because moving down may be what runs out of height.
  if (!page || page->shelf_y + need_h > kPageSize) page = new_page(kPageSize, kPageSize);
  if (!page) return {};
  const int x = page->cursor_x + kGap, y = page->shelf_y + kGap;
  const SDL_Rect dst{x, y, w, h};
  SDL_UpdateTexture(page->texture.get(), &dst, surface.pixels, surface.pitch);
  page->cursor_x += need_w;
  // A shelf is as tall as its tallest picture, gaps included.
  page->shelf_height = std::max(page->shelf_height, need_h);
  return region(*page, x, y, w, h);
}

void PictureAtlas::drop_pages_unless(const std::function<bool(const SDL_Texture*)>& keep) {
  std::erase_if(pages_, [&](const std::unique_ptr<Page>& page) { return !keep(page->texture.get()); });
}

}  // namespace frontend
