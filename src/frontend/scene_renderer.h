#pragma once
// Draws a scene's display components with an SDL renderer onto the 1280x720 virtual screen:
// the world through the main camera (sprites by sorting order, then hierarchy order), then
// screen-space canvases by their sorting order, each in hierarchy order. Only reads the scene.
#include <SDL.h>

#include <string>
#include <vector>

#include "frontend/art_library.h"
#include "frontend/static_layer.h"
#include "frontend/text_cache.h"
#include "platform/math.h"

namespace engine {
class Scene;
class Component;
class GameObject;
class Camera;
class Canvas;
class Text;
}  // namespace engine

namespace frontend {

class SceneRenderer {
 public:
  // The renderer is not owned; its output must be (or be scaled to) 1280x720.
  explicit SceneRenderer(SDL_Renderer* renderer, std::string font_path = TT_FONT_PATH, ArtSources art = {});
  SceneRenderer(const SceneRenderer&) = delete;
  SceneRenderer& operator=(const SceneRenderer&) = delete;
  ~SceneRenderer();

  // Clears to the main camera's background and draws everything visible. A null scene
  // clears to black. With `only_if_changed`, a frame that would look exactly as the last one
  // drawn is not drawn again (the last one is still on the screen); returns whether it drew.
  bool draw(const engine::Scene* scene, bool only_if_changed = false);

  ArtLibrary& art() { return art_; }
  const ArtLibrary& art() const { return art_; }
  // With the copy path (the default) a plain or bar-filled quad is one texture copy, which
  // SDL's renderers do far faster than textured triangles; without it every quad is drawn
  // as geometry (the benchmark's baseline).
  void set_copy_path(bool on) { copy_path_ = on; }
  // With the static layer (the default) the unchanging start of the frame is drawn once and
  // copied; without it every item is drawn every frame.
  void set_static_layer(bool on) { static_layer_on_ = on; }
  const StaticLayer& static_layer() const { return static_layer_; }
  TextCache& texts() { return texts_; }
  std::size_t last_item_count() const { return items_.size(); }

 private:
  enum class Kind { Sprite, Image, Text, Particles };
  struct Item {
    Kind kind;
    bool screen_space;
    int order;
    int sequence;
    const engine::Component* component;
    bool greyed;  // a lock over it says the station is not bought yet
    int clip;     // index in clips_ of the mask it is drawn inside, or -1
  };
  using Placement = ScreenPlace;

  void collect(const engine::GameObject& object, const engine::Canvas* canvas, int canvas_order, int clip);
  void add(Kind kind, const engine::Component& component, const engine::Canvas* canvas, int order, int clip,
           bool greyed = false);
  int mask_clip(const engine::GameObject& object, int clip);
  void apply_clip(int clip);
  void draw_item(const Item& item);
  bool place(const Item& item, Placement& out) const;
  void draw_quad(const std::string& id, const Item& item, const Placement& at, engine::Vec2 size,
                 engine::Color color, int fill_method, float fill_amount);
  bool locked_under(const engine::GameObject& object);
  static constexpr int kAboveItsObject = 20;
  static int world_order_above(const engine::GameObject& object);
  // What decides an item's pixels: its component, order, place, size, look and picture.
  std::uint64_t signature(const Item& item) const;
  void draw_items(SDL_Color background, bool pictures_changed);
  void draw_text(const engine::Text& text, const Placement& at);

  SDL_Renderer* renderer_;
  TextCache texts_;
  TextFitter fitter_{[this](int pixel_size) { return texts_.font(pixel_size); }};
  ArtLibrary art_;
  const engine::Camera* camera_ = nullptr;
  bool calm_ = false;  // reduced motion: particles without bursts or flicker
  std::vector<Item> items_;          // reused every frame
  std::vector<SDL_Rect> clips_;      // rectangles of the masks met this frame
  int current_clip_ = -1;
  std::vector<SDL_Vertex> vertices_;  // reused every quad
  std::vector<int> indices_;
  bool copy_path_ = true;
  float text_scale_ = 1;  // the scene's text size (large text), as far as each text's box allows
  std::uint64_t frame_ = 0;
  bool static_layer_on_ = true;
  StaticLayer static_layer_;
  std::vector<std::uint64_t> signatures_;       // this frame's, one per item
  std::vector<std::uint64_t> drawn_signatures_;  // those of the last frame drawn
  SDL_Color drawn_background_{0, 0, 0, 0};
  std::uint64_t drawn_pictures_ = ~0ull;  // the art library's generation then
  const engine::Scene* last_scene_ = nullptr;
  std::uint64_t last_scene_frame_ = 0;
};

}  // namespace frontend
