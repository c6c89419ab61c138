#pragma once
// Paints pictures of the table on a thread of its own while the game goes on: the art
// library asks for a picture at a size, draws what it has meanwhile and takes the painted
// surface in at the start of a later frame. The worker has its own composer and its own
// handle on the emoji font, opened and closed on the thread that makes and destroys the
// worker (a font face is used by one thread at a time; opening and closing faces stays on
// the main thread).
#include <condition_variable>
#include <deque>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "frontend/picture_composer.h"
#include "frontend/picture_table.h"
#include "frontend/sdl_handles.h"

namespace frontend {

class PictureWorker {
 public:
  struct Job {
    std::string key;  // the caller's name for the result
    const PictureEntry* entry = nullptr;
    int width = 0, height = 0;
    bool greyed = false;
  };
  struct Done {
    std::string key;
    const PictureEntry* entry = nullptr;
    SurfacePtr surface;  // empty when it could not be painted
  };

  // Not started (`running()` false) when the font cannot be opened or no thread made.
  PictureWorker(const PictureTable& table, const std::string& emoji_font_path);
  PictureWorker(const PictureWorker&) = delete;
  PictureWorker& operator=(const PictureWorker&) = delete;
  ~PictureWorker();

  bool running() const { return thread_.joinable(); }
  void ask(Job job);
  // What was painted since the last call, without waiting.
  std::vector<Done> take_done();

 private:
  void work();

  FontPtr font_;
  std::unique_ptr<PictureComposer> composer_;
  std::mutex mutex_;
  std::condition_variable wake_;
  std::deque<Job> jobs_;
  std::vector<Done> done_;
  bool stopping_ = false;
  std::thread thread_;
};

}  // namespace frontend
