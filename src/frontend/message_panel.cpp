/*
 * Turns the store's troubles into a notice and draws notices as a full screen or as a top banner.
 * Both drawings fill their background first, then hand a box to one shared routine that stacks
 * centred texts downward. The textures come from a cache, so colour and alpha are set again before
 * every copy.
 */
#include "frontend/message_panel.h"

namespace frontend {
namespace {

constexpr int kWidth = 1280;
constexpr int kHeight = 720;
constexpr int kBannerHeight = 170;
constexpr int kMargin = 60;

void fill(SDL_Renderer* renderer, const SDL_Rect& rect, SDL_Color colour) {
  SDL_SetRenderDrawBlendMode(renderer, SDL_BLENDMODE_BLEND);
  SDL_SetRenderDrawColor(renderer, colour.r, colour.g, colour.b, colour.a);
  SDL_RenderFillRect(renderer, &rect);
}

}  // namespace

std::optional<Notice> store_notice(const engine::PreferenceStore& store) {
  const std::string problem = store.saving_problem();
  std::vector<std::string> lines = store.notices();
  // The saving problem is listed after the store's notices, yet it alone decides the title below.
  if (!problem.empty()) lines.push_back(problem);
  if (lines.empty()) return std::nullopt;
  for (std::string& line : lines) {
    // With the full stop appended the line is never empty when its first letter is looked at:
    // "disk full" becomes "Disk full."
    line += ".";
    if (line[0] >= 'a' && line[0] <= 'z') line[0] = static_cast<char>(line[0] - 'a' + 'A');
  }
  lines.push_back("Click this notice to close it.");
  return Notice{problem.empty() ? "Your saved game was damaged" : "Progress is not being saved", std::move(lines)};
}

MessagePanel::MessagePanel(SDL_Renderer* renderer, std::string font_path)
    : renderer_(renderer), texts_(renderer, std::move(font_path), 32) {}

SDL_Rect MessagePanel::banner_rect() { return {0, 0, kWidth, kBannerHeight}; }

int MessagePanel::draw_lines(const Notice& notice, const SDL_Rect& box, int title_px, int line_px) {
  int y = box.y;
  const auto put = [&](const std::string& text, int px, SDL_Color colour, int gap_after) {
    const TextTexture tex = texts_.get(text, px, box.w);
    // A text without a texture is skipped and takes up no height.
    if (!tex.texture) return;
    // In a box at x = 60 that is 1160 wide, a text 400 wide starts at 60 + 380 = 440.
    const SDL_Rect at{box.x + (box.w - tex.width) / 2, y, tex.width, tex.height};
    SDL_SetTextureColorMod(tex.texture, colour.r, colour.g, colour.b);
    SDL_SetTextureAlphaMod(tex.texture, colour.a);
    SDL_RenderCopy(renderer_, tex.texture, nullptr, &at);
    y += tex.height + gap_after;
  };
  put(notice.title, title_px, {255, 226, 140, 255}, line_px);
  for (const std::string& line : notice.lines) put(line, line_px, {240, 240, 240, 255}, line_px / 2);
  return y - box.y;
}

void MessagePanel::draw_screen(const Notice& notice) {
  fill(renderer_, {0, 0, kWidth, kHeight}, {38, 30, 44, 255});
  const SDL_Rect box{kMargin * 2, kHeight / 4, kWidth - kMargin * 4, kHeight / 2};
  draw_lines(notice, box, 40, 24);
}

void MessagePanel::draw_banner(const Notice& notice) {
  const SDL_Rect band = banner_rect();
  fill(renderer_, band, {70, 24, 24, 255});
  // A strip along the lower edge, covering rows 166 to 169 of the 170-pixel band.
  fill(renderer_, {0, band.h - 4, band.w, 4}, {255, 226, 140, 255});
  draw_lines(notice, {kMargin, 18, kWidth - kMargin * 2, band.h - 24}, 28, 19);
}

}  // namespace frontend
