#pragma once
// Where the renderer gets the picture of an id: the picture table drawn with the colour
// emoji font, each picture composed on first use and kept in the atlas. Without the font
// (or without a readable table) every picture is the hand-drawn placeholder, after one log
// line; an id the table lacks gets its placeholder too, logged once.
#include <SDL.h>
#include <SDL_ttf.h>

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <unordered_set>

#include "frontend/picture_atlas.h"
#include "frontend/picture_composer.h"
#include "frontend/picture_table.h"
#include "frontend/picture_worker.h"
#include "frontend/placeholder_art.h"
#include "frontend/sdl_handles.h"
#include "frontend/string_key.h"

namespace frontend {

struct Picture {
  AtlasRegion region;
  PictureFit fit = PictureFit::Stretch;
  bool greys_parent = false;
  mutable std::uint64_t used_in_scene = 0;  // the art library's scene count when last asked for
};

struct ArtSources {
  std::string emoji_font_path = TT_EMOJI_FONT_PATH;
  // Null: the game's table (assets/art), read once per run.
  std::shared_ptr<const PictureTable> table;
  // One frame drawn alone (a screenshot): each size is painted when first asked for, on this
  // thread, so the frame shows what the window shows once it has settled.
  bool sizes_at_once = false;
};

class ArtLibrary {
 public:
  explicit ArtLibrary(SDL_Renderer* renderer, ArtSources sources = {});
  ArtLibrary(const ArtLibrary&) = delete;
  ArtLibrary& operator=(const ArtLibrary&) = delete;
  ~ArtLibrary();

  // The picture of `id` (greyed: without its colours, as a station not bought yet).
  const Picture& picture(std::string_view id, bool greyed = false);
  // The picture painted at `width` x `height` pixels, once that size has been asked for in
  // kSteadyFrames frames in a row (a size that changes every frame, as in a pop-in, gets the
  // picture itself); `frame` counts the caller's frames. It is painted on the picture worker:
  // until `begin_frame` has taken it in, the picture itself stands in.
  const Picture& sized(std::string_view id, bool greyed, int width, int height, std::uint64_t frame);
  // Once a frame, before drawing: takes in the pictures the worker has painted since the last
  // call, and frees the pages a new scene does not show once it has settled. Either raises
  // the generation.
  void begin_frame(std::uint64_t frame);
  // Counts the pictures that replaced a stand-in: a frame drawn at an older generation may
  // look different drawn again.
  std::uint64_t generation() const { return generation_; }
  // Sizes still being painted.
  std::size_t painting() const { return painting_.size(); }

  // A new scene is on the screen: what the last one showed is no longer needed. Once the new
  // scene has been drawn for kSettleFrames frames, the atlas pages holding nothing it drew are
  // freed (the atlas is as large as what one scene shows, not as all scenes seen).
  void new_scene(std::uint64_t frame);
  static constexpr std::uint64_t kSettleFrames = 90;
  static constexpr int kSteadyFrames = 8;
  static constexpr int kLargestSide = 2048;
  static constexpr std::size_t kMaxWatchedSizes = 4096;

  // Pictures composed ahead (by id, at their table size), used instead of composing them
  // again when they are first asked for.
  void adopt(std::unordered_map<std::string, SurfacePtr, StringHash, std::equal_to<>> composed);

  // A soft white disc for particles.
  SDL_Texture* dot() { return placeholder_.dot(); }

  // True when pictures come from the emoji font and the table.
  bool uses_emoji() const { return composer_ != nullptr; }
  const PictureTable* table() const { return table_.get(); }
  std::size_t cached_count() const { return cache_.size(); }
  std::size_t atlas_pages() const { return atlas_.pages(); }

 private:
  Picture make(std::string_view id, bool greyed);
  const Picture& used(const Picture& picture) const {
    picture.used_in_scene = scene_;
    return picture;
  }
  void drop_what_the_scene_does_not_show();
  Picture upload_placeholder(std::string_view id, bool greyed);

  SDL_Renderer* renderer_;
  std::shared_ptr<const PictureTable> table_;
  FontPtr emoji_font_;
  std::unique_ptr<PictureComposer> composer_;
  std::unique_ptr<PictureWorker> worker_;  // null without the font
  PictureAtlas atlas_;
  PlaceholderArt placeholder_;
  // Key: the id, with a trailing "\x01" for its greyed form.
  std::unordered_map<std::string, Picture, StringHash, std::equal_to<>> cache_;
  std::unordered_map<std::string, SurfacePtr, StringHash, std::equal_to<>> composed_ahead_;
  std::string probe_;
  struct Asked {
    std::uint64_t last_frame = 0;
    int frames = 0;
  };
  std::unordered_map<std::string, Asked, StringHash, std::equal_to<>> asked_;
  std::unordered_set<std::string, StringHash, std::equal_to<>> painting_;  // keys asked of the worker
  std::uint64_t generation_ = 0;
  std::uint64_t scene_ = 1;
  std::uint64_t settle_at_frame_ = 0;  // 0: nothing to drop
  bool sizes_at_once_ = false;
};

}  // namespace frontend
