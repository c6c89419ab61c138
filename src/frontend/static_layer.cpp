/*
 * Keeps a leading run of stable items in a render-target texture. begin_frame compares signatures
 * with the previous frame's; a nonzero result means draw can copy the texture, while zero leaves
 * it to rebuild, which relies on the counts and signatures begin_frame just stored.
 */
#include "frontend/static_layer.h"

#include <algorithm>

namespace frontend {

StaticLayer::StaticLayer(SDL_Renderer* renderer, int width, int height)
    : renderer_(renderer), width_(width), height_(height) {}

std::size_t StaticLayer::begin_frame(const std::vector<std::uint64_t>& signatures) {
  unchanged_.resize(signatures.size(), 0);
  for (std::size_t i = 0; i < signatures.size(); ++i)
    unchanged_[i] = i < last_.size() && last_[i] == signatures[i] ? unchanged_[i] + 1 : 0;
  last_ = signatures;
  // The texture is reused whole or not at all: one changed or missing kept item drops it, while
  // items added after the kept ones do not.
  const bool still_valid = !kept_.empty() && kept_.size() <= signatures.size() &&
                           std::equal(kept_.begin(), kept_.end(), signatures.begin());
  if (!still_valid) kept_.clear();
  return kept_.size();
}

std::size_t StaticLayer::rebuild(SDL_Color background, const std::function<void(std::size_t)>& draw_item) {
  // Stops at the first recently changed item, since the layer lies beneath whatever is drawn
  // later: counts 40, 35, 31, 2, 50 give a run of 3, just enough.
  std::size_t run = 0;
  while (run < unchanged_.size() && unchanged_[run] >= kStableFrames) ++run;
  if (run < kMinimumItems || unsupported_) return 0;
  if (!texture_) {
    if (SDL_RenderTargetSupported(renderer_)) {
      texture_.reset(SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_TARGET, width_, height_));
    }
    if (!texture_) {
      unsupported_ = true;
      return 0;
    }
    // Opaque and copied pixel for pixel: no blending, no filtering.
    SDL_SetTextureBlendMode(texture_.get(), SDL_BLENDMODE_NONE);
    SDL_SetTextureScaleMode(texture_.get(), SDL_ScaleModeNearest);
  }
  // The caller may itself be drawing into a texture, so its target is put back afterwards.
  SDL_Texture* previous = SDL_GetRenderTarget(renderer_);
  if (SDL_SetRenderTarget(renderer_, texture_.get()) != 0) {
    unsupported_ = true;
    return 0;
  }
  SDL_SetRenderDrawColor(renderer_, background.r, background.g, background.b, 255);
  SDL_RenderClear(renderer_);
  for (std::size_t i = 0; i < run; ++i) draw_item(i);
  SDL_SetRenderTarget(renderer_, previous);
  kept_.assign(last_.begin(), last_.begin() + static_cast<std::ptrdiff_t>(run));
  ++rebuilds_;
  return run;
}

void StaticLayer::draw() const {
  if (texture_ && !kept_.empty()) SDL_RenderCopy(renderer_, texture_.get(), nullptr, nullptr);
}

}  // namespace frontend
