#pragma once
// The part of a frame that stays the same, drawn once and copied: the first items of the draw
// order (the restaurant's background, the stations, a screen's panels and labels) whose look
// has not changed for a while are rendered into one screen-sized texture, and every frame starts with a copy of it while
// those items still look the same. Items are known by signatures the renderer computes.
#include <SDL.h>

#include <cstdint>
#include <functional>
#include <vector>

#include "frontend/sdl_handles.h"

namespace frontend {

class StaticLayer {
 public:
  static constexpr int kStableFrames = 30;        // unchanged this long before it is kept
  static constexpr std::size_t kMinimumItems = 3;  // fewer are not worth a full-screen copy

  StaticLayer(SDL_Renderer* renderer, int width, int height);

  // Takes this frame's signatures of the leading items that may be kept; returns how many of
  // them the kept layer shows (0: none, draw them all).
  std::size_t begin_frame(const std::vector<std::uint64_t>& signatures);
  // After begin_frame returned 0: keeps the longest run of unchanged leading items, drawn by
  // `draw_item` onto `background`; returns how many it keeps (0 when there is nothing worth it).
  std::size_t rebuild(SDL_Color background, const std::function<void(std::size_t)>& draw_item);
  // Copies the kept layer over the whole picture.
  void draw() const;
  // Drops what is kept (its items look different now, though their signatures did not change).
  void forget() { kept_.clear(); }

  std::size_t kept() const { return kept_.size(); }
  int rebuilds() const { return rebuilds_; }

 private:
  SDL_Renderer* renderer_;
  int width_, height_;
  TexturePtr texture_;
  bool unsupported_ = false;
  std::vector<std::uint64_t> kept_;      // signatures the texture shows
  std::vector<std::uint64_t> last_;      // last frame's signatures
  std::vector<int> unchanged_;           // frames each position has kept its signature
  int rebuilds_ = 0;
};

}  // namespace frontend
