/*
 * Collects the picture ids that a scene's live sprites and images name, deals them out to worker
 * threads that compose surfaces, and later merges the results into one map. Construction starts
 * the threads; take() or the destructor ends them through finish(). No lock is used, because a
 * running thread touches only its own Worker and reads the shared table, so `made` may be read
 * only after the join.
 */
#include "frontend/picture_preparer.h"

#include <SDL_thread.h>

#include <algorithm>
#include <set>

#include "platform/game_object.h"
#include "platform/image.h"
#include "platform/scene.h"
#include "platform/sprite_renderer.h"

namespace frontend {

std::vector<std::string> PicturePreparer::shown_in(const engine::Scene& scene) {
  std::set<std::string, std::less<>> ids;
  for (const auto& object : scene.objects()) {
    if (!object->activeInHierarchy() || object->is_destroying()) continue;
    for (const auto& component : object->components()) {
      if (!component->enabled) continue;
      if (const auto* sprite = component->as<engine::SpriteRenderer>(); sprite && !sprite->sprite.empty())
        ids.insert(sprite->sprite);
      else if (const auto* image = component->as<engine::Image>(); image && !image->sprite.empty())
        ids.insert(image->sprite);
    }
  }
  return {ids.begin(), ids.end()};
}

PicturePreparer::PicturePreparer(const engine::Scene& scene, int threads, ArtSources sources)
    : table_(sources.table ? sources.table : game_picture_table()) {
  if (!table_) return;
  std::vector<std::string> ids = shown_in(scene);
  std::erase_if(ids, [&](const std::string& id) { return !table_->find(id); });
  if (ids.empty()) return;
  if (TTF_Init() != 0) return;
  ttf_started_ = true;
  // Not more workers than pictures: 8 threads asked for 3 ids give 3. The ids are not empty here,
  // so the upper bound is at least 1.
  const int count = std::clamp(threads, 1, static_cast<int>(ids.size()));
  for (int i = 0; i < count; ++i) {
    auto worker = std::make_unique<Worker>();
    worker->font.reset(TTF_OpenFont(sources.emoji_font_path.c_str(), PictureComposer::kEmojiPointSize));
    if (!worker->font) break;  // the art library reports a missing font itself
    worker->composer = std::make_unique<PictureComposer>(*table_, worker->font.get());
    workers_.push_back(std::move(worker));
  }
  if (workers_.empty()) return;
  // Dealt in turn over the workers that got a font, which may be fewer than `count`: 5 ids on 2
  // workers give 3 and 2. The threads start after this loop, so no list grows while it is read.
  for (std::size_t i = 0; i < ids.size(); ++i) workers_[i % workers_.size()]->ids.push_back(std::move(ids[i]));
  for (auto& worker : workers_) {
    Worker* w = worker.get();
    w->thread = std::thread([w, table = table_.get()] {
      for (const std::string& id : w->ids) {
        if (SurfacePtr surface = w->composer->compose(*table->find(id))) w->made.emplace(id, std::move(surface));
      }
      SDL_TLSCleanup();  // an error text SDL kept for this thread (it frees it only on its own threads)
    });
  }
}

PicturePreparer::~PicturePreparer() { finish(); }

void PicturePreparer::finish() {
  for (auto& worker : workers_) {
    if (worker->thread.joinable()) worker->thread.join();
  }
  // A second loop, so that no font closes while another worker still draws. The composer goes
  // first because it was built on the font.
  for (auto& worker : workers_) {
    worker->composer.reset();
    worker->font.reset();  // fonts close here, on the thread that opened them
  }
  if (ttf_started_) TTF_Quit();
  ttf_started_ = false;
}

PreparedPictures PicturePreparer::take() {
  finish();
  PreparedPictures all;
  for (auto& worker : workers_) {
    for (auto& [id, surface] : worker->made) all.emplace(id, std::move(surface));
  }
  workers_.clear();
  return all;
}

}  // namespace frontend
