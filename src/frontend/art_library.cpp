/*
 * Finds or makes the picture for an id, puts it in the atlas and remembers it under a text key.
 * picture() makes a missing one at once; sized() starts from that picture and may hand a painting
 * job to the worker, whose results begin_frame() moves into the same cache. Each lookup stamps the
 * picture with the current scene number, and the clean-up after a scene change goes by those
 * stamps.
 */
#include "frontend/art_library.h"

#include "platform/log.h"

namespace frontend {
namespace {

constexpr char kGreyMark = '\x01';

}  // namespace

ArtLibrary::ArtLibrary(SDL_Renderer* renderer, ArtSources sources)
    : renderer_(renderer),
      table_(sources.table ? sources.table : game_picture_table()),
      atlas_(renderer),
      placeholder_(renderer),
      sizes_at_once_(sources.sizes_at_once) {
  // Leaving early keeps composer_ null, which is what sends each later request to the placeholder
  // drawings.
  if (!table_) return;  // already reported when it was read
  emoji_font_.reset(TTF_OpenFont(sources.emoji_font_path.c_str(), PictureComposer::kEmojiPointSize));
  if (!emoji_font_) {
    engine::log_warn("art: the colour emoji font {} cannot be opened ({}); drawing the simple shapes instead",
                     sources.emoji_font_path, TTF_GetError());
    return;
  }
  composer_ = std::make_unique<PictureComposer>(*table_, emoji_font_.get());
  worker_ = std::make_unique<PictureWorker>(*table_, sources.emoji_font_path);
}

ArtLibrary::~ArtLibrary() = default;

const Picture& ArtLibrary::picture(std::string_view id, bool greyed) {
  probe_.assign(id);
  if (greyed) probe_.push_back(kGreyMark);
  if (auto it = cache_.find(probe_); it != cache_.end()) return used(it->second);
  Picture made = make(id, greyed);
  // An empty picture is cached too, so a failed drawing is not tried again on each request.
  // References into this map survive later insertions, but not the removal of their entry in
  // begin_frame().
  return used(cache_.emplace(probe_, made).first->second);
}

const Picture& ArtLibrary::sized(std::string_view id, bool greyed, int width, int height, std::uint64_t frame) {
  const Picture& own = picture(id, greyed);
  if (!composer_ || (own.region.width == width && own.region.height == height)) return own;
  if (width < 1 || height < 1 || width > kLargestSide || height > kLargestSide) return own;
  const PictureEntry* entry = table_->find(id);
  if (!entry) return own;
  probe_.assign(id);
  if (greyed) probe_.push_back(kGreyMark);
  probe_ += '@' + std::to_string(width) + 'x' + std::to_string(height);
  if (auto it = cache_.find(probe_); it != cache_.end()) return used(it->second);
  if (painting_.contains(probe_)) return own;
  if (!sizes_at_once_) {
    if (asked_.size() > kMaxWatchedSizes) asked_.clear();  // passing sizes of animations
    Asked& asked = asked_[probe_];
    asked.frames = asked.last_frame + 1 == frame ? asked.frames + 1 : 1;
    asked.last_frame = frame;
    if (asked.frames < kSteadyFrames) return own;
    asked_.erase(probe_);
    // When the worker is not running, the size is composed right here instead. Once asked, the key
    // in painting_ keeps later frames from asking again.
    if (worker_ && worker_->running()) {
      worker_->ask({probe_, entry, width, height, greyed});
      painting_.insert(probe_);
      return own;
    }
  }
  SurfacePtr surface = composer_->compose(*entry, width, height);
  if (!surface) return own;
  if (greyed) PictureComposer::make_grey(*surface);
  ++generation_;
  return used(cache_.emplace(probe_, Picture{atlas_.add(*surface), entry->fit, entry->greys_parent}).first->second);
}

// Raising the scene number makes all earlier stamps stale at once. Called at frame 100, it sets
// the clean-up for frame 190; another call before then moves it further on.
void ArtLibrary::new_scene(std::uint64_t frame) {
  ++scene_;
  settle_at_frame_ = frame + kSettleFrames;
  asked_.clear();
}

void ArtLibrary::drop_what_the_scene_does_not_show() {
  settle_at_frame_ = 0;
  composed_ahead_.clear();  // made for the first scene; what it has not shown by now is not needed
  // Memory is freed by whole pages: one picture used in this scene keeps its page and everything
  // else on it. Cache entries go before their pages, so none is left pointing at a freed texture.
  std::unordered_set<const SDL_Texture*> shown;
  for (const auto& [key, picture] : cache_)
    if (picture.used_in_scene == scene_) shown.insert(picture.region.texture);
  // Pictures on the pages freed are made again if they are asked for again.
  std::erase_if(cache_, [&](const auto& entry) { return !shown.contains(entry.second.region.texture); });
  atlas_.drop_pages_unless([&](const SDL_Texture* page) { return shown.contains(page); });
  ++generation_;
}

void ArtLibrary::begin_frame(std::uint64_t frame) {
  if (settle_at_frame_ != 0 && frame >= settle_at_frame_) drop_what_the_scene_does_not_show();
  if (!worker_ || painting_.empty()) return;
  // The greyed flag went along with the request, so nothing is greyed here.
  for (PictureWorker::Done& done : worker_->take_done()) {
    painting_.erase(done.key);
    Picture picture;
    if (done.surface) {
      picture = {atlas_.add(*done.surface), done.entry->fit, done.entry->greys_parent};
    } else {
      // One that could not be painted keeps its stand-in (if still held): it is not asked for again.
      const auto own = cache_.find(std::string_view(done.key).substr(0, done.key.find('@')));
      // The text before the first '@' is the key of the unsized picture, so an id must not contain
      // that sign. If that picture has been dropped, nothing is stored and the size can be asked
      // for again.
      if (own == cache_.end()) continue;
      picture = own->second;
    }
    picture.used_in_scene = scene_;
    cache_.insert_or_assign(std::move(done.key), picture);
    ++generation_;
  }
}

Picture ArtLibrary::upload_placeholder(std::string_view id, bool greyed) {
  SurfacePtr surface = PlaceholderArt::paint(id);
  if (!surface) return {};
  if (greyed) PictureComposer::make_grey(*surface);
  const ArtRule* rule = PlaceholderArt::match(id);
  return {atlas_.add(*surface), PictureFit::Stretch, rule && rule->shape == ArtShape::Lock};
}

void ArtLibrary::adopt(std::unordered_map<std::string, SurfacePtr, StringHash, std::equal_to<>> composed) {
  // A later surface for the same id replaces the earlier one. Nothing reaches the atlas until
  // make() takes it.
  for (auto& [id, surface] : composed) composed_ahead_.insert_or_assign(id, std::move(surface));
}

Picture ArtLibrary::make(std::string_view id, bool greyed) {
  const PictureEntry* entry = composer_ ? table_->find(id) : nullptr;
  if (!entry) {
    if (composer_) engine::log_warn("art: the picture table has no picture \"{}\"; drawing a simple shape", id);
    return upload_placeholder(id, greyed);
  }
  SurfacePtr surface;
  if (auto ahead = composed_ahead_.find(id); ahead != composed_ahead_.end()) {
    // The greyed form is a grey copy; the plain one takes the surface itself.
    surface = greyed ? SurfacePtr(SDL_DuplicateSurface(ahead->second.get())) : std::move(ahead->second);
    if (!greyed) composed_ahead_.erase(ahead);
  }
  // Also covers a grey copy that could not be duplicated.
  if (!surface) surface = composer_->compose(*entry);
  if (!surface) return {};
  if (greyed) PictureComposer::make_grey(*surface);
  return {atlas_.add(*surface), entry->fit, entry->greys_parent};
}

}  // namespace frontend
