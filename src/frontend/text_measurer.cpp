/*
 * Works out where a text would land on the screen by following the renderer's steps without
 * drawing. `measure` drops a text that shows nothing, finds its place, lets the fitter choose a
 * scale, and takes the rendered size from `rendered_size`, which keeps each size it has worked
 * out.
 */
#include "frontend/text_measurer.h"

#include "platform/canvas.h"
#include "platform/game_object.h"
#include "platform/scene.h"
#include "platform/text.h"

namespace frontend {
namespace {

// Whether the nearest enabled canvas above the text is a screen canvas, as the renderer
// decides where to draw it.
bool on_screen_canvas(const engine::GameObject& object) {
  for (const engine::GameObject* o = &object; o; o = o->transform().parent()) {
    if (const auto* canvas = o->GetComponent<engine::Canvas>(); canvas && canvas->enabled) return canvas->screenSpace;
  }
  return false;
}

}  // namespace

// The fitter's callback holds `this`, so it draws on the same font shelf as the measuring, and the
// measurer must stay at its address.
TextMeasurer::TextMeasurer(std::string font_path, float text_scale)
    : fonts_(std::move(font_path)), text_scale_(text_scale), fitter_([this](int px) { return fonts_.font(px); }) {}

std::optional<TextMeasurer::Extent> TextMeasurer::measure(const engine::Text& text) {
  const engine::GameObject& object = text.gameObject();
  if (text.text.empty() || !text.enabled || !object.activeInHierarchy()) return std::nullopt;
  const auto at = screen_place(text.transform().position(), on_screen_canvas(object), object.scene().mainCamera());
  if (!at) return std::nullopt;
  const auto request = fitter_.request(text, at->center, at->unit, text_scale_);
  if (!request) return std::nullopt;
  const Size size = rendered_size(text, *request);
  if (size.width <= 0) return std::nullopt;
  return Extent{request->box, full_text_extent(text, *request, size.width, size.height), request->text_scale};
}

TextMeasurer::Size TextMeasurer::rendered_size(const engine::Text& text, const TextRequest& request) {
  // The text comes last, so a slash in it can't be mixed up with the numbers: "24/300/0/Hi" is
  // size 24, wrap 300, centred.
  std::string key = std::to_string(request.font_px) + "/" + std::to_string(request.wrap_width) + "/" +
                    std::to_string(static_cast<int>(request.align)) + "/" + text.text;
  if (auto it = sizes_.find(key); it != sizes_.end()) return it->second;
  Size size;
  if (SurfacePtr surface = render_text(fonts_.font(request.font_px), text.text, request.wrap_width, request.align)) {
    size = {surface->w, surface->h};
  }
  // A failed rendering is kept too, as 0 x 0, which `measure` reports as nothing.
  sizes_.emplace(std::move(key), size);
  return size;
}

}  // namespace frontend
