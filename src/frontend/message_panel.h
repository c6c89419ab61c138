#pragma once
// What the person must know when the game cannot go on as asked, drawn by the view itself so
// it shows even when no scene could be built: a whole screen for a start that was refused, a
// band across the top for a notice during play (progress that is not being saved, a damaged
// save kept aside).
#include <SDL.h>

#include <optional>
#include <string>
#include <vector>

#include "frontend/text_cache.h"
#include "platform/preference_store.h"

namespace frontend {

struct Notice {
  std::string title;
  std::vector<std::string> lines;
};

// What the saved game's store told the terminal, in its own words, for the band across the
// top: progress that is not being saved, a damaged file or log kept aside and what it lost.
// Nothing when it told nothing.
std::optional<Notice> store_notice(const engine::PreferenceStore& store);

class MessagePanel {
 public:
  explicit MessagePanel(SDL_Renderer* renderer, std::string font_path = TT_FONT_PATH);

  // Fills the whole 1280x720 frame.
  void draw_screen(const Notice& notice);
  // A band across the top of the frame, over whatever was drawn.
  void draw_banner(const Notice& notice);
  // Where the band is, in virtual-screen points (a click there closes it).
  static SDL_Rect banner_rect();

 private:
  // Draws the title and lines centred in `box`, top down; returns the height used.
  int draw_lines(const Notice& notice, const SDL_Rect& box, int title_px, int line_px);

  SDL_Renderer* renderer_;
  TextCache texts_;
};

}  // namespace frontend
