/*
 * Builds the opening scene in one pass: a camera that carries the audio listener, the process-wide
 * objects, the music object, then a canvas with the title art and the back-key pop-ups.
 */
#include "scenes/start_scene.h"

#include "platform/audio_listener.h"
#include "platform/audio_source.h"
#include "platform/camera.h"
#include "platform/canvas.h"
#include "presentation/sounds_manager.h"
#include "scenes/back_key_popups.h"
#include "scenes/process_wide_objects.h"
#include "scenes/ui_prefabs.h"
#include "state/preferences.h"

namespace game {
namespace {

const engine::Color kBackdrop{0.32f, 0.2f, 0.14f, 1};
const engine::Color kTitleColor{1, 0.92f, 0.7f, 1};

// The music object lives for the whole run; a second visit of this scene keeps the first.
void build_background_music(engine::Scene& scene) {
  // Returning before anything is created keeps a repeat visit from adding a second source that
  // would play over the first.
  if (scene.FindObjectOfType<BgSoundScript>(true)) return;
  engine::GameObject& music = scene.CreateObject("BgMusic");
  music.AddComponent<BgSoundScript>();
  auto& source = music.AddComponent<engine::AudioSource>();
  source.clip = "music";
  source.loop = true;
  source.volume = 0.5f;
  // Zero means music on here; with any other stored value the source does not start by itself.
  source.playOnAwake = Preferences::music == 0;
}

}  // namespace

void build_start_scene(engine::Scene& scene) {
  engine::GameObject& camera = scene.CreateObject("Main Camera");
  camera.transform().setLocalPosition({0, 0, -10});
  camera.AddComponent<engine::Camera>().background = kBackdrop;
  camera.AddComponent<engine::AudioListener>();
  add_process_wide_objects(scene);
  build_background_music(scene);

  engine::GameObject& canvas = scene.CreateObject("Canvas");
  canvas.AddComponent<engine::Canvas>();
  ui::image(scene, "background", canvas, {0, 0, 1280, 720}, "title_background");
  // The title covers x = -450 to 450, and each 90-pixel picture beside it starts at 475, which
  // leaves 25 pixels between them.
  ui::text(scene, "title", canvas, {0, 290, 900, 90}, "THREE TABLES", 72).color = kTitleColor;
  ui::image(scene, "title_kebab", canvas, {-520, 290, 90, 90}, "restaurant_kebab");
  ui::image(scene, "title_egg", canvas, {520, 290, 90, 90}, "restaurant_breakfast");
  add_back_key_popups(scene, true);
}

}  // namespace game
