/*
 * Turns a picture id into a drawn texture and keeps it for later calls. texture() looks in the
 * cache first; on a miss, paint() finds the first rule whose pattern the id contains, draws that
 * shape in memory and labels it if the rule asks, and upload() copies the result to the renderer.
 * The cache owns the textures, so callers get plain pointers and must not destroy them. The order
 * of the rule table decides which shape wins, so a new pattern has to go before any broader one it
 * overlaps.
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
    {"button", ArtShape::Button, false},
    {"btn", ArtShape::Button, false},
    {"timer", ArtShape::Clock, false},
    {"clock", ArtShape::Clock, false},
    {"lock", ArtShape::Lock, false},
    {"hand", ArtShape::Hand, false},
    {"pointer", ArtShape::Hand, false},
    {"finger", ArtShape::Hand, false},
    {"bar_bg", ArtShape::Panel, false},
    {"patience", ArtShape::Bar, false},
    {"time_bar", ArtShape::Bar, false},
    {"angry", ArtShape::Bar, false},
    {"bar", ArtShape::Bar, false},
    {"coin", ArtShape::Coins, false},
    {"gem", ArtShape::Gem, false},
    {"diamond", ArtShape::Gem, false},
    {"star", ArtShape::Star, false},
    {"customer", ArtShape::Customer, false},
    {"person", ArtShape::Customer, false},
    {"plate", ArtShape::Plate, false},
    {"stove", ArtShape::Stove, true},
    {"oven", ArtShape::Stove, true},
    {"burner", ArtShape::Stove, true},
    {"grill", ArtShape::Stove, true},
    {"steamer", ArtShape::Stove, true},
    {"maker", ArtShape::Stove, true},
    {"machine", ArtShape::Stove, true},
    {"trash", ArtShape::Bin, false},
    {"bin", ArtShape::Bin, false},
    {"panel", ArtShape::Panel, false},
    {"dialog", ArtShape::Panel, false},
    {"popup", ArtShape::Panel, false},
    {"background", ArtShape::Panel, false},
    {"bg", ArtShape::Panel, false},
    {"kebab2", ArtShape::Bbq, false},
    {"bbq", ArtShape::Bbq, false},
    {"tikka", ArtShape::Bbq, false},
    {"kebab", ArtShape::Kebab, false},
    {"kabab", ArtShape::Kebab, false},
    {"steak", ArtShape::Steak, false},
    {"sausage", ArtShape::Sausage, false},
    {"sause", ArtShape::Sauce, true},
    {"sauce", ArtShape::Sauce, true},
    {"salad", ArtShape::Salad, true},
    {"coffee", ArtShape::Drink, false},
    {"drink", ArtShape::Drink, true},
    {"shake", ArtShape::Drink, true},
    {"juice", ArtShape::Drink, true},
    {"glass", ArtShape::Drink, true},
    {"cup", ArtShape::Drink, true},
    {"icecream", ArtShape::IceCream, true},
    {"ice_cream", ArtShape::IceCream, true},
    {"cone", ArtShape::IceCream, true},
    {"pancake", ArtShape::Pancake, true},
    {"cake", ArtShape::Pancake, true},
    {"pie", ArtShape::Bread, true},
    {"bread", ArtShape::Bread, true},
    {"loaf", ArtShape::Bread, true},
    {"toast", ArtShape::Bread, true},
    {"pizza", ArtShape::Pizza, true},
    {"cheese", ArtShape::Cheese, true},
    {"ketchup", ArtShape::Ketchup, true},
    {"olive", ArtShape::Olives, true},
    {"mushroom", ArtShape::Mushroom, true},
    {"capsicum", ArtShape::Capsicum, true},
    {"pepper", ArtShape::Capsicum, true},
    {"donut", ArtShape::Donut, false},
    {"doughnut", ArtShape::Donut, false},
    {"sweet", ArtShape::Candy, true},
    {"candy", ArtShape::Candy, true},
    {"soup", ArtShape::Soup, true},
    {"soop", ArtShape::Soup, true},
    {"bowl", ArtShape::Soup, true},
    {"egg", ArtShape::Egg, false},
    {"fries", ArtShape::Fries, false},
    {"strawberry", ArtShape::Fruit, true},
    {"mango", ArtShape::Fruit, true},
    {"fruit", ArtShape::Fruit, true},
    {"smoke", ArtShape::Puff, false},
    {"fire", ArtShape::Puff, false},
    {"door", ArtShape::Panel, false},
    {"table", ArtShape::Table, false},
    {"counter", ArtShape::Table, false},
    {"arrow", ArtShape::Arrow, false},
};

std::string lower(std::string_view id) {
  std::string s(id);
  // tolower is undefined for most negative values and a plain char may be negative, so the bytes
  // are taken as unsigned char.
  std::transform(s.begin(), s.end(), s.begin(), [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
  return s;
}

// The id written small along the bottom, on a pale strip so it reads over any shape.
void draw_label(SDL_Surface& target, std::string_view id, TTF_Font* font, SDL_Color ink) {
  if (!font || id.empty()) return;
  // Cut to the first 16 bytes to keep the label short; the copy also gives SDL_ttf the terminating
  // zero a string_view may lack.
  const std::string text(id.substr(0, 16));
  SurfacePtr rendered(TTF_RenderUTF8_Blended(font, text.c_str(), ink));
  if (!rendered) return;
  const int w = std::min(rendered->w, target.w);
  // On a surface 100 wide, a label 60 wide gives a strip from x = 18 to 82, two pixels beyond the
  // text on each side. Text wider than the surface starts at the left edge and is clipped on the
  // right.
  SDL_Rect strip{(target.w - w) / 2 - 2, target.h - rendered->h - 1, w + 4, rendered->h};
  {
    SurfacePainter painter(target);
    painter.rounded_rect(static_cast<float>(strip.x), static_cast<float>(strip.y),
                         static_cast<float>(strip.x + strip.w), static_cast<float>(strip.y + strip.h), 4,
                         {255, 255, 255, 200});
  }
  SDL_Rect dst{(target.w - w) / 2, strip.y, w, rendered->h};
  // Blended text is transparent around its letters; blending lets the strip show through there.
  SDL_SetSurfaceBlendMode(rendered.get(), SDL_BLENDMODE_BLEND);
  SDL_BlitSurface(rendered.get(), nullptr, &target, &dst);
}

}  // namespace

PlaceholderArt::PlaceholderArt(SDL_Renderer* renderer, TTF_Font* label_font)
    : renderer_(renderer), label_font_(label_font) {}

std::span<const ArtRule> PlaceholderArt::rules() { return kRules; }

// The pattern may sit anywhere in the id: "Coffee_Machine" is lower-cased and hits "machine"
// before "coffee", so it gives a Stove. A pattern must be lower case to match at all. An empty id
// gives null.
const ArtRule* PlaceholderArt::match(std::string_view id) {
  const std::string key = lower(id);
  for (const ArtRule& rule : kRules) {
    if (key.find(rule.pattern) != std::string::npos) return &rule;
  }
  return nullptr;
}

SurfacePtr PlaceholderArt::paint(std::string_view id, TTF_Font* label_font) {
  SurfacePtr surface = make_rgba_surface(kSize, kSize);
  if (!surface) return surface;
  const ArtRule* rule = match(id);
  const std::string key = lower(id);
  {
    // The block destroys this painter before draw_label() makes its own on the same surface.
    SurfacePainter painter(*surface);
    paint_shape(painter, rule ? rule->shape : ArtShape::Unknown, key);
  }
  // Ids with no rule are labelled too, so the picture names what lacks a drawing. The label shows
  // the id as given, not lower-cased.
  if (!rule || rule->labelled) draw_label(*surface, id, label_font, {20, 20, 20, 255});
  return surface;
}

SDL_Texture* PlaceholderArt::upload(const SurfacePtr& surface) {
  if (!surface) return nullptr;
  // The texture holds its own copy of the pixels, so the surface can be freed as soon as this
  // returns.
  SDL_Texture* texture = SDL_CreateTextureFromSurface(renderer_, surface.get());
  if (texture) SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
  return texture;
}

SDL_Texture* PlaceholderArt::texture(std::string_view id) {
  if (auto it = cache_.find(id); it != cache_.end()) return it->second.get();
  // Reached only on a cache miss, so an unknown id is logged once, not on each draw.
  if (!match(id)) engine::log_warn("art: no drawing for picture \"{}\"; showing a magenta box", id);
  TexturePtr made(upload(paint(id, label_font_)));
  // Taken before the move, which leaves made empty.
  SDL_Texture* raw = made.get();
  cache_.emplace(std::string(id), std::move(made));  // a failed upload is cached too: no retry every frame
  return raw;
}

// Builds the white disc on first use and reuses it. White matters: a colour mod multiplies the
// pixels, so white takes on the tint unchanged. Unlike in texture(), a failure is not remembered
// and the next call tries again.
SDL_Texture* PlaceholderArt::dot() {
  if (dot_) return dot_.get();
  SurfacePtr surface = make_rgba_surface(32, 32);
  if (!surface) return nullptr;
  {
    SurfacePainter painter(*surface);
    // A translucent halo of radius 15, one pixel short of the 32-pixel edge, goes under an opaque
    // core to soften the rim.
    painter.circle(16, 16, 15, {255, 255, 255, 110});
    painter.circle(16, 16, 11, {255, 255, 255, 255});
  }
  dot_.reset(upload(surface));
  return dot_.get();
}

}  // namespace frontend
