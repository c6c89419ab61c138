#include "frontend/text_cache.h"

#include <algorithm>
#include <functional>

#include "platform/log.h"

namespace frontend {

std::size_t TextCache::KeyHash::operator()(const Key& k) const {
  const std::size_t h = std::hash<std::string>{}(k.text);
  return h ^ (static_cast<std::size_t>(k.size) * 0x9e3779b97f4a7c15ull) ^ (static_cast<std::size_t>(k.wrap) << 20) ^
         (static_cast<std::size_t>(k.align) << 40);
}

TextCache::TextCache(SDL_Renderer* renderer, std::string font_path, std::size_t capacity)
    : renderer_(renderer), font_path_(std::move(font_path)), capacity_(std::max<std::size_t>(capacity, 1)) {}

TTF_Font* TextCache::font(int pixel_size) {
  pixel_size = std::clamp(pixel_size, 4, 200);
  if (auto it = fonts_.find(pixel_size); it != fonts_.end()) return it->second.get();
  if (font_failed_) return nullptr;
  FontPtr opened(TTF_OpenFont(font_path_.c_str(), pixel_size));
  if (!opened) {
    font_failed_ = true;
    engine::log_error("text: font {} cannot be opened ({}); texts are not drawn", font_path_, TTF_GetError());
    return nullptr;
  }
  TTF_Font* raw = opened.get();
  TTF_SetFontWrappedAlign(raw, TTF_WRAPPED_ALIGN_CENTER);
  fonts_.emplace(pixel_size, std::move(opened));
  return raw;
}

TextTexture TextCache::get(std::string_view text, int pixel_size, int wrap_width, LineAlign align) {
  if (text.empty()) return {};
  probe_.text.assign(text);
  probe_.size = std::clamp(pixel_size, 4, 200);
  probe_.wrap = std::max(wrap_width, 0);
  probe_.align = align;
  if (auto it = index_.find(probe_); it != index_.end()) {
    entries_.splice(entries_.begin(), entries_, it->second);
    const Entry& e = *it->second;
    return {e.texture.get(), e.width, e.height};
  }
  return render(probe_);
}

TextTexture TextCache::render(const Key& key) {
  TTF_Font* f = font(key.size);
  if (!f) return {};
  const SDL_Color white{255, 255, 255, 255};
  // Wrap only what needs it: a line that fits its box renders as one line.
  int line_width = 0;
  const bool needs_wrap = key.wrap > 0 && (key.text.find('\n') != std::string::npos ||
                                           (TTF_SizeUTF8(f, key.text.c_str(), &line_width, nullptr) == 0 && line_width > key.wrap));
  if (needs_wrap) {
    const int wrapped_align = key.align == LineAlign::Left    ? TTF_WRAPPED_ALIGN_LEFT
                              : key.align == LineAlign::Right ? TTF_WRAPPED_ALIGN_RIGHT
                                                              : TTF_WRAPPED_ALIGN_CENTER;
    TTF_SetFontWrappedAlign(f, wrapped_align);
  }
  SurfacePtr surface(needs_wrap ? TTF_RenderUTF8_Blended_Wrapped(f, key.text.c_str(), white, static_cast<Uint32>(key.wrap))
                                  : TTF_RenderUTF8_Blended(f, key.text.c_str(), white));
  if (!surface) return {};
  TexturePtr texture(SDL_CreateTextureFromSurface(renderer_, surface.get()));
  if (!texture) return {};
  SDL_SetTextureBlendMode(texture.get(), SDL_BLENDMODE_BLEND);
  if (entries_.size() >= capacity_) {
    index_.erase(entries_.back().key);
    entries_.pop_back();
  }
  entries_.push_front(Entry{key, std::move(texture), surface->w, surface->h});
  index_.emplace(key, entries_.begin());
  const Entry& e = entries_.front();
  return {e.texture.get(), e.width, e.height};
}

}  // namespace frontend
