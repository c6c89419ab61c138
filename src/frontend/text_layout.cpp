#include "frontend/text_layout.h"

#include <algorithm>
#include <charconv>
#include <cmath>

#include "platform/camera.h"
#include "platform/log.h"
#include "platform/game_object.h"
#include "platform/text.h"

namespace frontend {
namespace {

// Renders text at a few sizes only, so a pop-in scale animation reuses textures.
int quantized_font_size(float px) {
  const int p = std::max(4, static_cast<int>(std::lround(px)));
  if (p <= 24) return p;
  if (p <= 64) return (p + 2) / 4 * 4;
  return (p + 4) / 8 * 8;
}

TextLineAlign line_align(engine::TextAlign align) {
  switch (align) {
    case engine::TextAlign::Left: return TextLineAlign::Left;
    case engine::TextAlign::Right: return TextLineAlign::Right;
    case engine::TextAlign::Center: break;
  }
  return TextLineAlign::Center;
}

}  // namespace

std::optional<ScreenPlace> screen_place(engine::Vec3 position, bool screen_space, const engine::Camera* camera) {
  if (screen_space) return ScreenPlace{{position.x + engine::kScreenWidth / 2, engine::kScreenHeight / 2 - position.y}, 1.0f};
  if (!camera || camera->orthographicSize <= 0) return std::nullopt;
  const engine::Vec3 s = camera->WorldToScreenPoint(position);
  return ScreenPlace{{s.x, s.y}, engine::kScreenHeight / (2 * camera->orthographicSize)};
}

TTF_Font* FontShelf::font(int pixel_size) {
  pixel_size = std::clamp(pixel_size, 4, 200);
  if (auto it = fonts_.find(pixel_size); it != fonts_.end()) return it->second.get();
  if (failed_) return nullptr;
  FontPtr opened(TTF_OpenFont(font_path_.c_str(), pixel_size));
  if (!opened) {
    failed_ = true;
    engine::log_error("text: font {} cannot be opened ({}); texts are not drawn", font_path_, TTF_GetError());
    return nullptr;
  }
  TTF_Font* raw = opened.get();
  TTF_SetFontWrappedAlign(raw, TTF_WRAPPED_ALIGN_CENTER);
  fonts_.emplace(pixel_size, std::move(opened));
  return raw;
}

SurfacePtr render_text(TTF_Font* font, std::string_view text, int wrap_width, TextLineAlign align) {
  if (!font || text.empty()) return nullptr;
  const std::string value(text);
  const SDL_Color white{255, 255, 255, 255};
  // Wrap only what needs it: a line that fits its box renders as one line.
  int line_width = 0;
  const bool needs_wrap = wrap_width > 0 && (value.find('\n') != std::string::npos ||
                                             (TTF_SizeUTF8(font, value.c_str(), &line_width, nullptr) == 0 &&
                                              line_width > wrap_width));
  if (!needs_wrap) return SurfacePtr(TTF_RenderUTF8_Blended(font, value.c_str(), white));
  TTF_SetFontWrappedAlign(font, align == TextLineAlign::Left    ? TTF_WRAPPED_ALIGN_LEFT
                                : align == TextLineAlign::Right ? TTF_WRAPPED_ALIGN_RIGHT
                                                                : TTF_WRAPPED_ALIGN_CENTER);
  return SurfacePtr(TTF_RenderUTF8_Blended_Wrapped(font, value.c_str(), white, static_cast<Uint32>(wrap_width)));
}

std::optional<TextRequest> text_request(const engine::Text& text, SDL_FPoint center, float unit, float text_scale) {
  const engine::Vec3 scale = text.transform().lossyScale();
  const float sy = std::abs(scale.y) * unit, sx = std::abs(scale.x) * unit;
  const float wanted_px = text.fontSize * sy * text_scale;
  if (wanted_px < 2) return std::nullopt;
  TextRequest request;
  request.font_px = quantized_font_size(wanted_px);
  request.ratio = wanted_px / static_cast<float>(request.font_px);
  const float box_w = text.size.x * sx, box_h = text.size.y * sy;
  request.box = {center.x - box_w / 2, center.y - box_h / 2, box_w, box_h};
  request.wrap_width = text.wrap ? static_cast<int>(box_w / request.ratio) : 0;
  request.align = line_align(text.alignment);
  request.text_scale = text_scale;
  return request;
}

// Steps of a twentieth of the size: fine enough that a text keeps most of the growth it has
// room for, coarse enough that a text that fits nowhere is tried a few times only.
constexpr float kFitStep = 0.05f;
constexpr float kFitSlack = 0.0f;  // screen pixels: within the box, not on its edge

std::optional<TextRequest> TextFitter::request(const engine::Text& text, SDL_FPoint center, float unit, float text_scale) {
  if (text_scale <= 1) return text_request(text, center, unit, 1);
  const auto at_one = text_request(text, center, unit, 1);
  if (!at_one) return text_request(text, center, unit, text_scale);
  key_.assign(text.text);
  for (const long part : {static_cast<long>(at_one->font_px), std::lround(at_one->ratio * 1000), std::lround(at_one->box.w),
                          std::lround(at_one->box.h), static_cast<long>(text.wrap), std::lround(text_scale * 1000)}) {
    char digits[24];
    key_ += '|';
    key_.append(digits, std::to_chars(digits, digits + sizeof digits, part).ptr);
  }
  auto it = scales_.find(key_);
  if (it == scales_.end()) {
    float chosen = 1;
    // Wrapped or not, as its box allows: a line that has the room for a second line may take it.
    for (float s = text_scale; s > 1 + kFitStep / 2; s -= kFitStep) {
      const auto candidate = text_request(text, center, unit, s);
      if (candidate && fits(text, *candidate)) {
        chosen = s;
        break;
      }
    }
    it = scales_.emplace(key_, chosen).first;
  }
  return text_request(text, center, unit, it->second);
}

bool TextFitter::fits(const engine::Text& text, const TextRequest& request) {
  SurfacePtr rendered = render_text(font_of_ ? font_of_(request.font_px) : nullptr, text.text, request.wrap_width, request.align);
  if (!rendered) return true;  // nothing drawn: nothing to outgrow its box
  const float w = static_cast<float>(rendered->w) * request.ratio, h = static_cast<float>(rendered->h) * request.ratio;
  // A line that is never wrapped shows its end when it is longer than its box (what is being
  // typed): only its height must fit.
  return (!text.wrap || w <= request.box.w + kFitSlack) && h <= request.box.h + kFitSlack;
}

namespace {

// The left edge and top of `w` x `h` screen pixels of text laid out in the request's box.
SDL_FPoint corner_of(const engine::Text& text, const TextRequest& request, float w, float h, bool cut) {
  const SDL_FRect& box = request.box;
  const float center_x = box.x + box.w / 2, center_y = box.y + box.h / 2;
  float x = center_x - w / 2;
  if (text.alignment == engine::TextAlign::Left || cut) x = box.x;
  if (text.alignment == engine::TextAlign::Right && !cut) x = box.x + box.w - w;
  const float y = text.verticalAlignment == engine::TextVerticalAlign::Top ? box.y : center_y - h / 2;
  return {x, y};
}

}  // namespace

TextPlacement place_text(const engine::Text& text, const TextRequest& request, int width, int height) {
  SDL_Rect src{0, 0, width, height};
  const float box_w = request.box.w;
  if (!text.wrap && static_cast<float>(width) * request.ratio > box_w && box_w > 0) {
    src.w = std::max(1, static_cast<int>(box_w / request.ratio));
    src.x = width - src.w;
  }
  const float w = static_cast<float>(src.w) * request.ratio, h = static_cast<float>(height) * request.ratio;
  const SDL_FPoint at = corner_of(text, request, w, h, src.x > 0);
  return {src, {at.x, at.y, w, h}};
}

SDL_FRect full_text_extent(const engine::Text& text, const TextRequest& request, int width, int height) {
  const float w = static_cast<float>(width) * request.ratio, h = static_cast<float>(height) * request.ratio;
  const SDL_FPoint at = corner_of(text, request, w, h, false);
  return {at.x, at.y, w, h};
}

}  // namespace frontend
