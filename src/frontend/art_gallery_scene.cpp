/*
 * Builds one scene by hand: a camera, a grid of pictures in world units, and a label for each on a
 * canvas measured in pixels. The ids come from the placeholder art rules plus a few extras, and
 * the grid grows downward with their number. A partly filled timer and a looping smoke effect
 * follow at fixed places. Nothing is created at registration; the registry is given the build
 * function.
 */
#include "frontend/art_gallery_scene.h"

#include <string>
#include <vector>

#include "frontend/placeholder_art.h"
#include "platform/camera.h"
#include "platform/canvas.h"
#include "platform/image.h"
#include "platform/particle_effect.h"
#include "platform/sprite_renderer.h"
#include "platform/text.h"

namespace frontend {
namespace {

constexpr int kColumns = 14;
constexpr float kColumnStep = 1.22f;  // world units between pictures
constexpr float kRowStep = 1.3f;
constexpr float kTopY = 4.25f;

// One sample id per rule, plus the variants the rules draw differently.
std::vector<std::string> gallery_ids() {
  std::vector<std::string> ids;
  for (const ArtRule& rule : PlaceholderArt::rules()) ids.emplace_back(rule.pattern);
  // The words raw, burnt, angry, open, empty and rect are ones the shape painters look for in an
  // id, so these samples reach their other branches.
  for (const char* extra : {"kebab1_raw", "kebab1_burnt", "angry_bar", "bin_open", "empty_glass", "customer3",
                            "rect_pizza", "no_such_picture"}) {
    ids.emplace_back(extra);
  }
  return ids;
}

void build(engine::Scene& scene) {
  auto& camera_object = scene.CreateObject("Main Camera");
  camera_object.transform().setLocalPosition({0, 0, -10});
  auto& camera = camera_object.AddComponent<engine::Camera>();
  camera.background = {0.85f, 0.82f, 0.75f, 1};

  auto& canvas_object = scene.CreateObject("Labels");
  canvas_object.AddComponent<engine::Canvas>();
  // The camera shows twice orthographicSize in height, so this factor turns world units into
  // canvas pixels and keeps each label under its picture.
  const float pixels_per_unit = engine::kScreenHeight / (2 * camera.orthographicSize);
  const auto ids = gallery_ids();
  for (std::size_t i = 0; i < ids.size(); ++i) {
    // Columns are centred on x = 0: column 0 lies at -6.5 * 1.22 = -7.93 and column 13 at 7.93.
    // Picture 14 starts the second row at y = 2.95.
    const float x = (static_cast<float>(i % kColumns) - (kColumns - 1) / 2.0f) * kColumnStep;
    const float y = kTopY - static_cast<float>(i / kColumns) * kRowStep;
    auto& picture = scene.CreateObject(ids[i]);
    picture.transform().setLocalPosition({x, y, 0});
    auto& sprite = picture.AddComponent<engine::SpriteRenderer>();
    sprite.sprite = ids[i];
    sprite.size = {0.85f, 0.85f};

    auto& label = scene.CreateObject(ids[i] + " label", &canvas_object);
    label.transform().setLocalPosition({x * pixels_per_unit, (y - 0.55f) * pixels_per_unit, 0});
    auto& text = label.AddComponent<engine::Text>();
    text.text = ids[i];
    text.fontSize = 11;
    text.size = {80, 16};
  }

  auto& timer = scene.CreateObject("radial fill", &canvas_object);
  // A child of the canvas, so this position is in pixels, while the smoke below is placed in world
  // units.
  timer.transform().setLocalPosition({560, -300, 0});
  auto& image = timer.AddComponent<engine::Image>();
  image.sprite = "timer";
  image.size = {80, 80};
  image.fillMethod = engine::FillMethod::Radial360;
  image.fillAmount = 0.7f;

  auto& smoke = scene.CreateObject("smoke");
  smoke.transform().setLocalPosition({7, -3.8f, 0});
  auto& effect = smoke.AddComponent<engine::ParticleEffect>();
  effect.effect = "smoke";
  effect.loop = true;
  effect.playOnAwake = true;
}

}  // namespace

void register_art_gallery(engine::SceneRegistry& registry) { registry.add(std::string(kArtGalleryScene), build); }

}  // namespace frontend
