/*
 * Runs one thread that takes painting jobs in the order they were asked for and queues the
 * finished surfaces for collection. ask() and take_done() meet work() at two queues guarded by one
 * mutex. Composing happens outside the lock, so neither call waits for a picture to be painted.
 */
#include "frontend/picture_worker.h"

#include <SDL_thread.h>

#include <system_error>

#include "platform/log.h"

namespace frontend {

PictureWorker::PictureWorker(const PictureTable& table, const std::string& emoji_font_path) {
  font_.reset(TTF_OpenFont(emoji_font_path.c_str(), PictureComposer::kEmojiPointSize));
  if (!font_) return;  // the art library reports a missing font itself
  composer_ = std::make_unique<PictureComposer>(table, font_.get());
  try {
    thread_ = std::thread([this] { work(); });
  } catch (const std::system_error& e) {
    engine::log_warn("art: no thread for painting pictures ({}); painting them between frames", e.what());
  }
}

PictureWorker::~PictureWorker() {
  if (thread_.joinable()) {
    {
      std::lock_guard lock(mutex_);
      // Set under the lock, or the worker could test its condition, miss the notification and
      // sleep on while join() waits for it.
      stopping_ = true;
    }
    wake_.notify_all();
    thread_.join();
  }
  composer_.reset();
  font_.reset();  // closed on the thread that opened it
}

void PictureWorker::ask(Job job) {
  {
    std::lock_guard lock(mutex_);
    jobs_.push_back(std::move(job));
  }
  wake_.notify_one();
}

std::vector<PictureWorker::Done> PictureWorker::take_done() {
  std::vector<Done> taken;
  std::lock_guard lock(mutex_);
  taken.swap(done_);
  return taken;
}

void PictureWorker::work() {
  for (;;) {
    Job job;
    {
      std::unique_lock lock(mutex_);
      wake_.wait(lock, [this] { return stopping_ || !jobs_.empty(); });
      // Stopping comes before queued jobs: those still waiting are dropped unpainted.
      if (stopping_) break;
      job = std::move(jobs_.front());
      jobs_.pop_front();
    }
    SurfacePtr surface = composer_->compose(*job.entry, job.width, job.height);
    if (surface && job.greyed) PictureComposer::make_grey(*surface);
    std::lock_guard lock(mutex_);
    // A failed painting is queued too, with an empty surface, so the caller gets an answer for it.
    done_.push_back({std::move(job.key), job.entry, std::move(surface)});
  }
  SDL_TLSCleanup();  // an error text SDL kept for this thread (it frees it only on its own threads)
}

}  // namespace frontend
