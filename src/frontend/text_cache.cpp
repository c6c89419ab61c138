/*
 * Looks texts up by string, size, wrap width and alignment, and renders them on a miss. The list
 * owns the textures in order of use and the map holds iterators into it, so both must change
 * together.
 */
#include "frontend/text_cache.h"

#include <algorithm>
#include <functional>

namespace frontend {

std::size_t TextCache::KeyHash::operator()(const Key& k) const {
  const std::size_t h = std::hash<std::string>{}(k.text);
  return h ^ (static_cast<std::size_t>(k.size) * 0x9e3779b97f4a7c15ull) ^ (static_cast<std::size_t>(k.wrap) << 20) ^
         (static_cast<std::size_t>(k.align) << 40);
}

TextCache::TextCache(SDL_Renderer* renderer, std::string font_path, std::size_t capacity)
    : renderer_(renderer), fonts_(std::move(font_path)), capacity_(std::max<std::size_t>(capacity, 1)) {}

TTF_Font* TextCache::font(int pixel_size) { return fonts_.font(pixel_size); }

TextTexture TextCache::get(std::string_view text, int pixel_size, int wrap_width, LineAlign align) {
  if (text.empty()) return {};
  probe_.text.assign(text);
  // Clamped to the same range as the font shelf, so sizes 200 and 500 share one entry.
  probe_.size = std::clamp(pixel_size, 4, 200);
  probe_.wrap = std::max(wrap_width, 0);
  probe_.align = align;
  if (auto it = index_.find(probe_); it != index_.end()) {
    // Marks the entry as most recently used; splice keeps the iterator stored in the map valid.
    entries_.splice(entries_.begin(), entries_, it->second);
    const Entry& e = *it->second;
    return {e.texture.get(), e.width, e.height};
  }
  return render(probe_);
}

TextTexture TextCache::render(const Key& key) {
  SurfacePtr surface = render_text(font(key.size), key.text, key.wrap, key.align);
  // A failure is not cached, so the next request for this text tries again.
  if (!surface) return {};
  TexturePtr texture(SDL_CreateTextureFromSurface(renderer_, surface.get()));
  if (!texture) return {};
  SDL_SetTextureBlendMode(texture.get(), SDL_BLENDMODE_BLEND);
  if (entries_.size() >= capacity_) {
    // The map entry goes first, because its key is read from the list entry about to be removed.
    index_.erase(entries_.back().key);
    entries_.pop_back();
  }
  entries_.push_front(Entry{key, std::move(texture), surface->w, surface->h});
  index_.emplace(key, entries_.begin());
  const Entry& e = entries_.front();
  return {e.texture.get(), e.width, e.height};
}

}  // namespace frontend
