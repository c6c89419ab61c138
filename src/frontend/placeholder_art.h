#pragma once
// Simple drawings for picture ids, used when the colour emoji font is missing: each id is
// matched against an ordered table of substring rules (first match wins), painted once in
// code and kept as a texture. An id no rule knows draws a magenta box, logged once.
#include <SDL.h>

#include <span>
#include <string>
#include <string_view>
#include <unordered_map>

#include "frontend/art_shapes.h"
#include "frontend/sdl_handles.h"
#include "frontend/string_key.h"

namespace frontend {

struct ArtRule {
  std::string_view pattern;  // lower-case substring of the picture id
  ArtShape shape;
};

class PlaceholderArt {
 public:
  static constexpr int kSize = 128;

  // The renderer is not owned.
  explicit PlaceholderArt(SDL_Renderer* renderer);

  // The texture of a picture id, painted on first use; null only when SDL itself fails.
  SDL_Texture* texture(std::string_view id);
  // A soft white disc for particles.
  SDL_Texture* dot();

  // The first rule matching `id` (case-insensitive), or null for an unknown id.
  static const ArtRule* match(std::string_view id);
  static std::span<const ArtRule> rules();
  // Paints the picture of `id` into a fresh kSize x kSize RGBA surface.
  static SurfacePtr paint(std::string_view id);

  std::size_t cached_count() const { return cache_.size(); }

 private:
  SDL_Texture* upload(const SurfacePtr& surface);

  SDL_Renderer* renderer_;
  std::unordered_map<std::string, TexturePtr, StringHash, std::equal_to<>> cache_;
  TexturePtr dot_;
};

}  // namespace frontend
