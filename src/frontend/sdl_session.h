#pragma once
// SDL and its font and image libraries, started for the life of this object.
#include <memory>
#include <string>

namespace frontend {

class SdlSession {
 public:
  // With `video`, the windowing system too; without, enough for offscreen drawing. Empty
  // with a reason in `error` when SDL cannot start.
  static std::unique_ptr<SdlSession> start(bool video, std::string& error);
  SdlSession(const SdlSession&) = delete;
  SdlSession& operator=(const SdlSession&) = delete;
  ~SdlSession();

  // True when a windowing system can be reached: SDL_VIDEODRIVER is set explicitly, or
  // DISPLAY or WAYLAND_DISPLAY names a display.
  static bool display_configured();

 private:
  SdlSession() = default;
  bool video_ = false;
};

}  // namespace frontend
