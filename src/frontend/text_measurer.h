#pragma once
// Measures texts as the window draws them, without drawing: the same font, sizes, wrapping and
// placement as the renderer, at a chosen text scale. Tests use it to find texts that do not
// fit their boxes.
#include <SDL.h>

#include <optional>
#include <string>
#include <unordered_map>

#include "frontend/text_layout.h"

namespace engine {
class Text;
}

namespace frontend {

class TextMeasurer {
 public:
  explicit TextMeasurer(std::string font_path = TT_FONT_PATH, float text_scale = 1);

  struct Extent {
    SDL_FRect box;   // the text's box on the 1280x720 screen
    SDL_FRect text;  // where the whole rendered text lies, uncut
    float scale = 1;  // how many times its own size it is drawn (at most the text scale)
  };
  // Nothing for a text that draws nothing (empty, inactive, too small, or no font); a text in
  // the world is placed through its scene's main camera.
  std::optional<Extent> measure(const engine::Text& text);
  float text_scale() const { return text_scale_; }

 private:
  struct Size {
    int width = 0, height = 0;
  };
  Size rendered_size(const engine::Text& text, const TextRequest& request);

  FontShelf fonts_;
  float text_scale_;
  TextFitter fitter_;
  std::unordered_map<std::string, Size> sizes_;  // by size, wrap, alignment and text
};

}  // namespace frontend
