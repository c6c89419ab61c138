/*
 * Saves one offscreen frame as a PNG, either after stepping the game or for a notice alone. Both
 * paths start SDL without video, draw, present and then save, leaving a reason in `error` when SDL
 * or the target fails.
 */
#include "frontend/screenshot.h"

#include <cmath>

#include "frontend/fixed_step_clock.h"
#include "frontend/message_panel.h"
#include "frontend/offscreen_target.h"
#include "frontend/scene_renderer.h"
#include "frontend/sdl_session.h"
#include "platform/runtime.h"

namespace frontend {

bool take_screenshot(engine::Runtime& runtime, double after_seconds, const std::string& png_path, std::string& error) {
  // Declared first so that it is destroyed last: the target and the renderer are gone before SDL
  // shuts down.
  auto session = SdlSession::start(false, error);
  if (!session) return false;
  // Rounded to whole steps; a negative time gives none. A quit request ends the stepping early,
  // and the frame is still drawn.
  const long steps = std::lround(std::max(after_seconds, 0.0) / FixedStepClock::kStep);
  for (long i = 0; i < steps && !runtime.quit_requested; ++i) runtime.Step(FixedStepClock::kStep);
  OffscreenTarget target;
  if (!target.ok()) {
    error = SDL_GetError();
    return false;
  }
  {
    ArtSources art;
    art.sizes_at_once = true;  // one frame alone: painted as the settled window shows it
    SceneRenderer renderer(target.renderer(), TT_FONT_PATH, art);
    renderer.draw(runtime.scene());
    if (const auto notice = store_notice(*runtime.services().prefs)) MessagePanel(target.renderer()).draw_banner(*notice);
    SDL_RenderPresent(target.renderer());
  }
  return target.save_png(png_path, error);
}

bool save_notice_screenshot(const Notice& notice, const std::string& png_path, std::string& error) {
  auto session = SdlSession::start(false, error);
  if (!session) return false;
  OffscreenTarget target;
  if (!target.ok()) {
    error = SDL_GetError();
    return false;
  }
  MessagePanel(target.renderer()).draw_screen(notice);
  SDL_RenderPresent(target.renderer());
  return target.save_png(png_path, error);
}

}  // namespace frontend
