/*
 * Turns a picture id into a drawing made in code, for use as a texture. texture() looks in the
 * cache first; on a miss it has paint() choose a shape through match() and draw it on a surface,
 * which upload() copies into a texture. The rule table and the painting are static and need no
 * renderer; uploading and the cache belong to the instance. Returned texture pointers are owned by
 * the instance and end with it.
 */
#include "frontend/placeholder_art.h"

#include <algorithm>
#include <cctype>

#include "frontend/surface_painter.h"
#include "platform/log.h"

namespace frontend {
namespace {

// Ordered: buttons first (their ids name what they do: "start_btn", "unlock_btn"), then
// more specific patterns first ("kebab2" before "kebab", "plate" before the foods
// that name their plate, "sausage" before "sause").
constexpr ArtRule kRules[] = {
    {"button", ArtShape::Button},
    {"btn", ArtShape::Button},
    {"timer", ArtShape::Clock},
    {"clock", ArtShape::Clock},
    {"lock", ArtShape::Lock},
    {"hand", ArtShape::Hand},
    {"pointer", ArtShape::Hand},
    {"finger", ArtShape::Hand},
    {"bar_bg", ArtShape::Panel},
    {"patience", ArtShape::Bar},
    {"time_bar", ArtShape::Bar},
    {"angry", ArtShape::Bar},
    {"bar", ArtShape::Bar},
    {"coin", ArtShape::Coins},
    {"gem", ArtShape::Gem},
    {"diamond", ArtShape::Gem},
    {"star", ArtShape::Star},
    {"customer", ArtShape::Customer},
    {"person", ArtShape::Customer},
    {"plate", ArtShape::Plate},
    {"stove", ArtShape::Stove},
    {"oven", ArtShape::Stove},
    {"burner", ArtShape::Stove},
    {"grill", ArtShape::Stove},
    {"steamer", ArtShape::Stove},
    {"maker", ArtShape::Stove},
    {"machine", ArtShape::Stove},
    {"trash", ArtShape::Bin},
    {"bin", ArtShape::Bin},
    {"panel", ArtShape::Panel},
    {"dialog", ArtShape::Panel},
    {"popup", ArtShape::Panel},
    {"background", ArtShape::Panel},
    {"bg", ArtShape::Panel},
    {"kebab2", ArtShape::Bbq},
    {"bbq", ArtShape::Bbq},
    {"tikka", ArtShape::Bbq},
    {"kebab", ArtShape::Kebab},
    {"kabab", ArtShape::Kebab},
    {"steak", ArtShape::Steak},
    {"sausage", ArtShape::Sausage},
    {"sause", ArtShape::Sauce},
    {"sauce", ArtShape::Sauce},
    {"salad", ArtShape::Salad},
    {"coffee", ArtShape::Drink},
    {"drink", ArtShape::Drink},
    {"shake", ArtShape::Drink},
    {"juice", ArtShape::Drink},
    {"glass", ArtShape::Drink},
    {"cup", ArtShape::Drink},
    {"icecream", ArtShape::IceCream},
    {"ice_cream", ArtShape::IceCream},
    {"cone", ArtShape::IceCream},
    {"pancake", ArtShape::Pancake},
    {"cake", ArtShape::Pancake},
    {"pie", ArtShape::Bread},
    {"bread", ArtShape::Bread},
    {"loaf", ArtShape::Bread},
    {"toast", ArtShape::Bread},
    {"pizza", ArtShape::Pizza},
    {"cheese", ArtShape::Cheese},
    {"ketchup", ArtShape::Ketchup},
    {"olive", ArtShape::Olives},
    {"mushroom", ArtShape::Mushroom},
    {"capsicum", ArtShape::Capsicum},
    {"pepper", ArtShape::Capsicum},
    {"donut", ArtShape::Donut},
    {"doughnut", ArtShape::Donut},
    {"sweet", ArtShape::Candy},
    {"candy", ArtShape::Candy},
    {"soup", ArtShape::Soup},
    {"soop", ArtShape::Soup},
    {"bowl", ArtShape::Soup},
    {"egg", ArtShape::Egg},
    {"fries", ArtShape::Fries},
    {"strawberry", ArtShape::Fruit},
    {"mango", ArtShape::Fruit},
    {"fruit", ArtShape::Fruit},
    {"smoke", ArtShape::Puff},
    {"fire", ArtShape::Puff},
    {"door", ArtShape::Panel},
    {"table", ArtShape::Table},
    {"counter", ArtShape::Table},
    {"arrow", ArtShape::Arrow},
};

// The cast to unsigned char matters: tolower() is undefined for negative values, which a plain
// char holding a byte above 127 can be.
std::string lower(std::string_view id) {
  std::string s(id);
  std::transform(s.begin(), s.end(), s.begin(), [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
  return s;
}

}  // namespace

PlaceholderArt::PlaceholderArt(SDL_Renderer* renderer) : renderer_(renderer) {}

std::span<const ArtRule> PlaceholderArt::rules() { return kRules; }

// Searches for each pattern anywhere in the lowered id, in table order and not by position or
// length. "Sausage_Plate" becomes "sausage_plate" and yields Plate, because that rule stands
// before "sausage". A new short pattern can therefore take over ids from rules below it. The
// returned pointer leads into the constant table and stays valid.
const ArtRule* PlaceholderArt::match(std::string_view id) {
  const std::string key = lower(id);
  for (const ArtRule& rule : kRules) {
    if (key.find(rule.pattern) != std::string::npos) return &rule;
  }
  return nullptr;
}

// An id without a rule still gets a surface, painted with the Unknown shape, so an empty result
// means that the surface could not be made. The lowered id goes along to paint_shape() with the
// shape.
SurfacePtr PlaceholderArt::paint(std::string_view id) {
  SurfacePtr surface = make_rgba_surface(kSize, kSize);
  if (!surface) return surface;
  const ArtRule* rule = match(id);
  const std::string key = lower(id);
  {
    // The inner block ends the painter before the surface is handed out.
    SurfacePainter painter(*surface);
    paint_shape(painter, rule ? rule->shape : ArtShape::Unknown, key);
  }
  return surface;
}

// The pixels are copied into the texture, so the caller keeps the surface and may free it
// afterwards.
SDL_Texture* PlaceholderArt::upload(const SurfacePtr& surface) {
  if (!surface) return nullptr;
  SDL_Texture* texture = SDL_CreateTextureFromSurface(renderer_, surface.get());
  if (texture) SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
  return texture;
}

SDL_Texture* PlaceholderArt::texture(std::string_view id) {
  if (auto it = cache_.find(id); it != cache_.end()) return it->second.get();
  // Reached only on a cache miss, which is what limits the warning to one for each id.
  if (!match(id)) engine::log_warn("art: no drawing for picture \"{}\"; showing a magenta box", id);
  TexturePtr made(upload(paint(id)));
  SDL_Texture* raw = made.get();
  cache_.emplace(std::string(id), std::move(made));  // a failed upload is cached too: no retry every frame
  return raw;
}

// Made on first use and kept. Unlike texture(), a failure is not remembered, so the next call
// tries again.
SDL_Texture* PlaceholderArt::dot() {
  if (dot_) return dot_.get();
  SurfacePtr surface = make_rgba_surface(32, 32);
  if (!surface) return nullptr;
  {
    SurfacePainter painter(*surface);
    // The faint disc of radius 15 under the opaque one of radius 11 leaves a rim 4 pixels wide as
    // the soft edge, and a pixel of margin inside the 32-pixel square. White lets a colour
    // modulation tint it to any colour.
    painter.circle(16, 16, 15, {255, 255, 255, 110});
    painter.circle(16, 16, 11, {255, 255, 255, 255});
  }
  dot_.reset(upload(surface));
  return dot_.get();
}

}  // namespace frontend
