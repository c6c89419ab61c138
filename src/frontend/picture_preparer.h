#pragma once
// The pictures a scene is about to show, composed on worker threads while the main thread
// does something else (opens the window), so that the first frame only uploads them. Each
// worker has its own composer and its own handle on the emoji font; the fonts are opened
// and closed on the calling thread, and nothing else uses the font library meanwhile.
#include <SDL_ttf.h>

#include <memory>
#include <string>
#include <thread>
#include <unordered_map>
#include <vector>

#include "frontend/art_library.h"
#include "frontend/sdl_handles.h"
#include "frontend/string_key.h"

namespace engine {
class Scene;
}

namespace frontend {

// Pictures at their table size, by picture id.
using PreparedPictures = std::unordered_map<std::string, SurfacePtr, StringHash, std::equal_to<>>;

class PicturePreparer {
 public:
  // Starts composing what the active sprites and images of `scene` show, on up to `threads`
  // workers. Does nothing without the picture table or the emoji font.
  PicturePreparer(const engine::Scene& scene, int threads, ArtSources sources = {});
  PicturePreparer(const PicturePreparer&) = delete;
  PicturePreparer& operator=(const PicturePreparer&) = delete;
  ~PicturePreparer();

  // Waits for the workers and hands over what they made.
  PreparedPictures take();

  // The picture ids the active sprites and images of `scene` show, each once.
  static std::vector<std::string> shown_in(const engine::Scene& scene);

 private:
  struct Worker {
    FontPtr font;
    std::unique_ptr<PictureComposer> composer;
    std::vector<std::string> ids;
    PreparedPictures made;
    std::thread thread;
  };
  void finish();

  std::shared_ptr<const PictureTable> table_;
  std::vector<std::unique_ptr<Worker>> workers_;
  bool ttf_started_ = false;
};

}  // namespace frontend
