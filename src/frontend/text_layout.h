#pragma once
// How the window lays out a text: the font size it renders at, the width it wraps to, and,
// once rendered, the part of it that is shown and where on the 1280x720 screen. The renderer
// draws with it and the layout check measures with it, so both agree to the pixel.
#include <SDL.h>
#include <SDL_ttf.h>

#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>

#include "frontend/sdl_handles.h"
#include "platform/math.h"

namespace engine {
class Camera;
class Text;
}

namespace frontend {

enum class TextLineAlign { Center, Left, Right };

// Where a point of the scene lies on the 1280x720 screen, and how many screen pixels one unit
// of a component's size takes there: canvas pixels on a screen canvas, the main camera's view
// in the world. The renderer places every item with it, the measurer every text.
struct ScreenPlace {
  SDL_FPoint center;
  float unit;
};
// Nothing for a point of the world without a camera that shows it.
std::optional<ScreenPlace> screen_place(engine::Vec3 position, bool screen_space, const engine::Camera* camera);

// The text font at each pixel size, opened on first use.
class FontShelf {
 public:
  explicit FontShelf(std::string font_path) : font_path_(std::move(font_path)) {}
  // Null when the font file cannot be read (said once in the log).
  TTF_Font* font(int pixel_size);
  bool available() const { return !failed_; }

 private:
  std::string font_path_;
  std::map<int, FontPtr> fonts_;
  bool failed_ = false;
};

// The text rendered white, wrapped at `wrap_width` pixels (0 = one line) only when it needs
// it, its wrapped lines aligned as asked.
SurfacePtr render_text(TTF_Font* font, std::string_view text, int wrap_width, TextLineAlign align);

struct TextRequest {
  int font_px = 0;     // the size the text is rendered at
  int wrap_width = 0;  // in rendered pixels; 0 = one line
  TextLineAlign align = TextLineAlign::Center;
  float ratio = 1;     // screen pixels per rendered pixel
  SDL_FRect box{};     // the text's box on the screen
  float text_scale = 1;  // how many times its own size the text is drawn
};

// What a text centred at `center`, with `unit` screen pixels per unit of its size, is rendered
// as; nothing when it is too small to be drawn. `text_scale` enlarges the letters (a large-text
// setting), not the box they are laid out in.
std::optional<TextRequest> text_request(const engine::Text& text, SDL_FPoint center, float unit, float text_scale = 1);

// Large text: a text grows by the text scale as far as its box lets it, and never below the
// size its scene gives it. The scale a text gets is worked out once per text, size and box.
class TextFitter {
 public:
  // The font at a pixel size (the renderer's or the measurer's), null without one.
  using FontOf = std::function<TTF_Font*(int pixel_size)>;
  explicit TextFitter(FontOf font_of) : font_of_(std::move(font_of)) {}

  // `text_request` at the largest scale from `text_scale` down to 1 at which the rendered text
  // lies within its box (wrapped lines within its height, so a line whose box has the height
  // for two may wrap; a line never wrapped, which shows its end, within its height); at 1 when
  // none does.
  std::optional<TextRequest> request(const engine::Text& text, SDL_FPoint center, float unit, float text_scale);

 private:
  bool fits(const engine::Text& text, const TextRequest& request);

  FontOf font_of_;
  std::unordered_map<std::string, float> scales_;  // by text, size, box and asked scale
  std::string key_;  // reused every frame, so a text met before allocates nothing
};

struct TextPlacement {
  SDL_Rect src;   // the part of the rendered text that is drawn
  SDL_FRect dst;  // where on the screen
};
// Where a rendered text of `width` x `height` pixels is drawn. One line wider than its box
// shows its end, cut at the box's left edge.
TextPlacement place_text(const engine::Text& text, const TextRequest& request, int width, int height);
// Where the whole rendered text lies, uncut: what must fit for the text to be read.
SDL_FRect full_text_extent(const engine::Text& text, const TextRequest& request, int width, int height);

}  // namespace frontend
