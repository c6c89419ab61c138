/*
 * Draws a scene by flattening its object tree into a sorted list of items and painting them from
 * back to front. draw() collects and sorts the items, then hashes each one, and these signatures
 * decide whether the frame can be skipped and how much of the kept static layer can be used again.
 * draw_items() paints the layer and the remaining items under their clip rectangles. Quads go out
 * as plain texture copies where possible and as triangles otherwise. Items point at live
 * components and clips are indices into a list refilled each frame, so neither may be kept beyond
 * the frame.
 */
#include "frontend/scene_renderer.h"

#include <algorithm>
#include <cstring>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <cmath>
#include <numbers>

#include "frontend/particle_painter.h"
#include "platform/camera.h"
#include "platform/canvas.h"
#include "platform/game_object.h"
#include "platform/image.h"
#include "platform/particle_effect.h"
#include "platform/pointer_dispatcher.h"
#include "platform/rect_mask.h"
#include "platform/runtime.h"
#include "platform/scene.h"
#include "platform/sprite_renderer.h"
#include "platform/text.h"

namespace frontend {
namespace {

using engine::Vec2;

constexpr float kDegrees = std::numbers::pi_v<float> / 180.0f;

// Clamps before scaling so that values outside 0 to 1 cannot wrap around, and rounds to nearest:
// 0.5 gives 127.5 + 0.5 = 128.
std::uint8_t byte(float v) { return static_cast<std::uint8_t>(std::clamp(v, 0.0f, 1.0f) * 255.0f + 0.5f); }
SDL_Color sdl_color(engine::Color c) { return {byte(c.r), byte(c.g), byte(c.b), byte(c.a)}; }

// A quad in the object's frame: half extents (signed: a negative scale flips), rotation and
// the part of it that is drawn, in local units with y up.
struct Frame {
  SDL_FPoint center;
  float hx, hy;
  float cos_a, sin_a;
  SDL_FRect uv;  // the picture's part of its texture

  // Turns the local point counter-clockwise; y is subtracted because screen y grows downwards. The
  // texture position comes from the unturned point and the signed extents: with hx = 10, lx = -10
  // gives u = 0, while with hx = -10 the same point gives u = 1, which mirrors the picture.
  SDL_Vertex vertex(float lx, float ly, SDL_Color color) const {
    const float rx = lx * cos_a - ly * sin_a, ry = lx * sin_a + ly * cos_a;
    const float u = hx != 0 ? (lx + hx) / (2 * hx) : 0, v = hy != 0 ? (hy - ly) / (2 * hy) : 0;
    return SDL_Vertex{{center.x + rx, center.y - ry}, color, {uv.x + u * uv.w, uv.y + v * uv.h}};
  }

  // Shrinks the quad to the picture's proportions, centred in the box it was given.
  void contain(int width, int height) {
    // Without a known picture size or with a flat quad the box stays as it is; this also keeps the
    // divisions below from dividing by zero.
    if (width <= 0 || height <= 0 || hx == 0 || hy == 0) return;
    const float wanted = static_cast<float>(width) / static_cast<float>(height);
    const float ax = std::abs(hx), ay = std::abs(hy);
    // A 200 x 100 picture has a ratio of 2. In half extents of 30 x 30 the box's ratio of 1 is
    // smaller, so the width stays and hy becomes 15. copysign keeps a flipped quad flipped.
    if (ax / ay > wanted) {
      hx = std::copysign(ay * wanted, hx);
    } else {
      hy = std::copysign(ax / wanted, hy);
    }
  }
};

// One copy of the picture's part of its page: turned and mirrored as the quad is, a bar fill
// cut from the left or the bottom (only when the quad is not turned).
bool copy_quad(SDL_Renderer* renderer, const Picture& picture, const Frame& f, SDL_Color c, engine::FillMethod method, float amount) {
  const AtlasRegion& r = picture.region;
  // False hands the quad back to draw_quad(), which then builds triangles for it; true means that
  // it is dealt with.
  if (!r.texture || r.width <= 0 || r.height <= 0) return false;
  // The cosine test catches a half turn, whose sine is near 0 like that of an unturned quad.
  const bool turned = std::abs(f.sin_a) > 1e-4f || f.cos_a < 0;
  if (turned && method != engine::FillMethod::None) return false;
  int tw = 0, th = 0;
  SDL_QueryTexture(r.texture, nullptr, nullptr, &tw, &th);
  float sx = r.uv.x * static_cast<float>(tw), sy = r.uv.y * static_cast<float>(th);
  float sw = r.uv.w * static_cast<float>(tw), sh = r.uv.h * static_cast<float>(th);
  const float w = 2 * std::abs(f.hx), h = 2 * std::abs(f.hy);
  SDL_FRect dst{f.center.x - w / 2, f.center.y - h / 2, w, h};
  // A quad of 64.3 x 47.8 showing a 64 x 48 region is drawn at exactly 64 x 48. Both sides must
  // round to the region's size, otherwise the copy is scaled.
  if (static_cast<int>(std::lround(w)) == r.width && static_cast<int>(std::lround(h)) == r.height) {
    // Pixel for pixel: whole pixels, so the copy needs no scaling.
    dst = {std::round(dst.x), std::round(dst.y), static_cast<float>(r.width), static_cast<float>(r.height)};
  }
  const bool flip_x = f.hx < 0, flip_y = f.hy < 0;
  if (method == engine::FillMethod::Horizontal) {
    // A mirrored fill starts at the right edge, which this cut from the left cannot show, so the
    // triangles take it.
    if (flip_x) return false;
    sw *= amount;
    dst.w *= amount;
  } else if (method == engine::FillMethod::Vertical) {
    if (flip_y) return false;
    // Rows count downwards, so keeping the bottom means skipping rows at the top: 100 rows at an
    // amount of 0.25 skip 75 and keep the last 25. The destination is moved and shortened by the
    // same share.
    const float cut = sh * (1 - amount);
    sy += cut;
    sh -= cut;
    dst.y += dst.h * (1 - amount);
    dst.h *= amount;
  }
  // Too thin to see counts as drawn; false would send the sliver on to the triangle path.
  if (sw < 0.5f || sh < 0.5f || dst.w < 0.05f || dst.h < 0.05f) return true;
  const SDL_Rect src{static_cast<int>(std::lround(sx)), static_cast<int>(std::lround(sy)),
                     std::max(1, static_cast<int>(std::lround(sw))), std::max(1, static_cast<int>(std::lround(sh)))};
  // The modulation is state of the whole texture, which other pictures may share, so it is set
  // anew before each copy.
  SDL_SetTextureColorMod(r.texture, c.r, c.g, c.b);
  SDL_SetTextureAlphaMod(r.texture, c.a);
  const int flip = (flip_x ? SDL_FLIP_HORIZONTAL : 0) | (flip_y ? SDL_FLIP_VERTICAL : 0);
  // SDL turns clockwise for positive degrees and the frame counter-clockwise, hence the minus.
  const double degrees = -std::atan2(f.sin_a, f.cos_a) * 180.0 / std::numbers::pi;
  if (!turned && flip == 0) {
    SDL_RenderCopyF(renderer, r.texture, &src, &dst);
  } else {
    SDL_RenderCopyExF(renderer, r.texture, &src, &dst, degrees, nullptr, static_cast<SDL_RendererFlip>(flip));
  }
  return true;
}

}  // namespace

SceneRenderer::SceneRenderer(SDL_Renderer* renderer, std::string font_path, ArtSources art)
    : renderer_(renderer),
      texts_(renderer, std::move(font_path)),
      art_(renderer, std::move(art)),
      static_layer_(renderer, static_cast<int>(engine::kScreenWidth), static_cast<int>(engine::kScreenHeight)) {
  // This mode governs fills with the draw colour; textures carry a blend mode of their own.
  SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);
  items_.reserve(512);
  vertices_.reserve(128);
  indices_.reserve(384);
}

SceneRenderer::~SceneRenderer() = default;

// Returns whether the frame was painted. With `only_if_changed`, false means that the renderer was
// not cleared or drawn to, so what was shown last still holds.
bool SceneRenderer::draw(const engine::Scene* scene, bool only_if_changed) {
  ++frame_;
  // A frame counter that went backwards marks a new scene too, since a reloaded one may sit at the
  // same address as the old one.
  if (scene != last_scene_ || (scene && scene->frame() < last_scene_frame_)) art_.new_scene(frame_);
  last_scene_ = scene;
  last_scene_frame_ = scene ? scene->frame() : 0;
  art_.begin_frame(frame_);
  camera_ = scene ? scene->mainCamera() : nullptr;
  calm_ = scene && scene->runtime().access.reduced_motion;
  text_scale_ = scene ? scene->runtime().access.text_scale : 1.0f;
  const SDL_Color clear = camera_ ? sdl_color(camera_->background) : SDL_Color{0, 0, 0, 255};
  items_.clear();
  clips_.clear();
  if (scene) {
    for (const auto& object : scene->objects()) {
      // Only roots start here; collect() reaches the children itself, so each object is visited
      // once. The -1 stands for no clip.
      if (!object->transform().parent()) collect(*object, nullptr, 0, -1);
    }
  }
  // Stable: equal keys keep hierarchy order.
  std::stable_sort(items_.begin(), items_.end(), [](const Item& a, const Item& b) {
    // World items come before screen-space ones whatever their order values, so the interface lies
    // on top.
    if (a.screen_space != b.screen_space) return !a.screen_space;
    return a.order < b.order;
  });
  signatures_.clear();
  // Taken after sorting, so a mere change in drawing order also changes the list.
  for (const Item& item : items_) signatures_.push_back(signature(item));
  const bool pictures_changed = art_.generation() != drawn_pictures_;
  // The background's alpha is left out because the screen is cleared with 255 in any case.
  const bool same = !pictures_changed && signatures_ == drawn_signatures_ && clear.r == drawn_background_.r &&
                    clear.g == drawn_background_.g && clear.b == drawn_background_.b;
  if (only_if_changed && same) return false;
  SDL_SetRenderDrawColor(renderer_, clear.r, clear.g, clear.b, 255);
  SDL_RenderClear(renderer_);
  draw_items(clear, pictures_changed);
  // Swapping keeps the storage of both lists for the next frames instead of copying.
  drawn_signatures_.swap(signatures_);
  drawn_background_ = clear;
  // Read after drawing, so that a change of the count during draw_items() does not by itself force
  // the next frame to be redrawn.
  drawn_pictures_ = art_.generation();
  return true;
}

void SceneRenderer::draw_items(SDL_Color background, bool pictures_changed) {
  std::size_t from = 0;
  apply_clip(-1);
  if (static_layer_on_) {
    // A picture painted anew (at its size on screen) may be one the kept layer shows.
    if (pictures_changed) static_layer_.forget();
    // `from` is the first item that the layer does not cover. The list runs from back to front, so
    // one image can stand for a leading run of it. 0 means that nothing kept fits this frame, and
    // rebuild() paints a new run through the callback.
    from = static_layer_.begin_frame(signatures_);
    if (from == 0) {
      from = static_layer_.rebuild(background, [this](std::size_t i) {
        apply_clip(items_[i].clip);
        draw_item(items_[i]);
      });
      apply_clip(-1);  // drawing goes back to the screen, whose clip SDL kept as it was
    }
    static_layer_.draw();
  }
  for (std::size_t i = from; i < items_.size(); ++i) {
    apply_clip(items_[i].clip);
    draw_item(items_[i]);
  }
  // Must end without a clip: the next frame refills clips_, and an index left over from this one
  // could equal a new index and make apply_clip() skip a different rectangle.
  apply_clip(-1);
}

void SceneRenderer::apply_clip(int clip) {
  // current_clip_ mirrors what the renderer has set, so a clip set elsewhere without it would make
  // this test wrong.
  if (clip == current_clip_) return;
  current_clip_ = clip;
  SDL_RenderSetClipRect(renderer_, clip < 0 ? nullptr : &clips_[static_cast<std::size_t>(clip)]);
}

// The rectangle a mask on `object` clips its children to, inside the one it lies in already.
int SceneRenderer::mask_clip(const engine::GameObject& object, int clip) {
  const auto* mask = object.GetComponent<engine::RectMask>();
  engine::Vec2 min, max;
  // Without an enabled mask, or without a screen rectangle for the object, children inherit the
  // clip unchanged.
  if (!mask || !mask->enabled || !engine::PointerDispatcher::screen_rect_of(object, min, max)) return clip;
  SDL_Rect rect{static_cast<int>(std::floor(min.x)), static_cast<int>(std::floor(min.y)),
                static_cast<int>(std::ceil(max.x - min.x)), static_cast<int>(std::ceil(max.y - min.y))};
  if (clip >= 0) {
    SDL_Rect inner{};
    // Masks that do not overlap give a rectangle of no size and not -1, which would mean no clip
    // and show the children everywhere. With overlap the shared part counts: x from 0 to 100 and
    // from 80 to 150 leave 80 to 100.
    if (!SDL_IntersectRect(&rect, &clips_[static_cast<std::size_t>(clip)], &inner)) inner = {rect.x, rect.y, 0, 0};
    rect = inner;
  }
  // Appended and never overwritten, because items collected earlier hold indices into this list.
  clips_.push_back(rect);
  return static_cast<int>(clips_.size()) - 1;
}

namespace {

// Folds one value into the hash. The shifted copies of h make the order of values matter, so
// swapping a width and a height gives a different chain. Unsigned overflow wraps by definition.
std::uint64_t mix(std::uint64_t h, std::uint64_t v) { return (h ^ (v + 0x9e3779b97f4a7c15ull + (h << 6) + (h >> 2))) * 0x100000001b3ull; }
// Hashes the bit pattern, so even the smallest change of a float counts; memcpy is the
// well-defined way to read those bits.
std::uint64_t mix(std::uint64_t h, float f) {
  std::uint32_t bits = 0;
  std::memcpy(&bits, &f, sizeof bits);
  return mix(h, static_cast<std::uint64_t>(bits));
}
std::uint64_t mix(std::uint64_t h, engine::Vec3 v) { return mix(mix(mix(h, v.x), v.y), v.z); }

}  // namespace

// Whatever drawing an item depends on has to be mixed in here. A property that is drawn but left
// out could change without a redraw, or stay stale in the static layer. The component's address
// tells apart two items that look the same.
std::uint64_t SceneRenderer::signature(const Item& item) const {
  const engine::Component& c = *item.component;
  const engine::Transform& t = c.transform();
  std::uint64_t h = mix(1469598103934665603ull, static_cast<std::uint64_t>(reinterpret_cast<std::uintptr_t>(&c)));
  h = mix(mix(mix(h, static_cast<std::uint64_t>(item.order)), static_cast<std::uint64_t>(item.greyed)), t.position());
  h = mix(mix(h, t.lossyScale()), t.eulerAngles());
  // The rectangle itself is hashed and not its index, which can shift when another mask comes or
  // goes.
  if (item.clip >= 0) {
    const SDL_Rect& r = clips_[static_cast<std::size_t>(item.clip)];
    h = mix(mix(mix(mix(h, static_cast<std::uint64_t>(r.x)), static_cast<std::uint64_t>(r.y)), static_cast<std::uint64_t>(r.w)),
            static_cast<std::uint64_t>(r.h));
  }
  // Screen-space items leave the camera out, so moving it does not mark them as changed.
  if (camera_ && !item.screen_space) h = mix(mix(h, camera_->transform().position()), camera_->orthographicSize);
  const auto add_color = [&](engine::Color color) { h = mix(mix(mix(mix(h, color.r), color.g), color.b), color.a); };
  const auto add_text = [&](const std::string& text) { h = mix(h, static_cast<std::uint64_t>(std::hash<std::string>{}(text))); };
  switch (item.kind) {
    case Kind::Sprite: {
      const auto& s = static_cast<const engine::SpriteRenderer&>(c);
      add_text(s.sprite);
      h = mix(mix(h, s.size.x), s.size.y);
      add_color(s.color);
      break;
    }
    case Kind::Image: {
      const auto& i = static_cast<const engine::Image&>(c);
      add_text(i.sprite);
      h = mix(mix(mix(mix(h, i.size.x), i.size.y), static_cast<std::uint64_t>(i.fillMethod)), i.fillAmount);
      add_color(i.color);
      break;
    }
    case Kind::Text: {
      const auto& x = static_cast<const engine::Text&>(c);
      add_text(x.text);
      // The scale setting belongs here because it alters the fitted text while the component stays
      // the same.
      h = mix(mix(mix(mix(h, x.fontSize), x.size.x), x.size.y), text_scale_);
      h = mix(mix(mix(h, static_cast<std::uint64_t>(x.alignment)), static_cast<std::uint64_t>(x.verticalAlignment)),
              static_cast<std::uint64_t>(x.wrap));
      add_color(x.color);
      break;
    }
    case Kind::Particles: {
      const auto& e = static_cast<const engine::ParticleEffect&>(c);
      add_text(e.effect);
      // The age changes as an effect plays, so a scene with an advancing effect is redrawn each
      // time.
      h = mix(mix(h, static_cast<float>(e.age())), static_cast<float>(e.duration));
      h = mix(mix(h, static_cast<std::uint64_t>(e.loop)), static_cast<std::uint64_t>(calm_));
      add_color(e.color);
      break;
    }
  }
  return h;
}

void SceneRenderer::collect(const engine::GameObject& object, const engine::Canvas* canvas, int canvas_order, int clip) {
  // An inactive object removes its whole subtree, while a disabled component below drops only
  // itself. Testing the object's own flag is enough, since its ancestors passed the same test on
  // the way down.
  if (!object.activeSelf() || object.is_destroying()) return;
  // A nested canvas replaces the inherited one for this object and everything under it.
  if (const auto* c = object.GetComponent<engine::Canvas>(); c && c->enabled) {
    canvas = c;
    canvas_order = c->sortingOrder;
  }
  for (const auto& component : object.components()) {
    const engine::Component& c = *component;
    if (!c.enabled) continue;
    // A sprite takes the canvas order only on a screen-space canvas and otherwise keeps its own
    // sorting order. Images, texts and effects follow any canvas they lie on.
    if (const auto* sprite = dynamic_cast<const engine::SpriteRenderer*>(&c)) {
      if (!sprite->sprite.empty())
        add(Kind::Sprite, c, canvas, canvas && canvas->screenSpace ? canvas_order : sprite->sortingOrder, clip,
            locked_under(object));
    } else if (const auto* image = dynamic_cast<const engine::Image*>(&c)) {
      // An image in the world (a countdown fill) lies just over the sprite of its object.
      const int world_order = object.GetComponent<engine::SpriteRenderer>()
                                  ? object.GetComponent<engine::SpriteRenderer>()->sortingOrder + 1
                                  : world_order_above(object);
      if (!image->sprite.empty()) add(Kind::Image, c, canvas, canvas ? canvas_order : world_order, clip, locked_under(object));
    } else if (const auto* text = dynamic_cast<const engine::Text*>(&c)) {
      // Empty texts, like pictures without an id and effects that are not playing, never become
      // items and so cost neither a signature nor a draw.
      if (!text->text.empty()) add(Kind::Text, c, canvas, canvas ? canvas_order : world_order_above(object), clip);
    } else if (const auto* effect = dynamic_cast<const engine::ParticleEffect*>(&c)) {
      if (effect->isPlaying()) add(Kind::Particles, c, canvas, canvas ? canvas_order : world_order_above(object), clip);
    }
  }
  // The mask applies from the children on; the object's own components were added above with the
  // outer clip. Masks outside screen-space canvases have no effect.
  const int inner = canvas && canvas->screenSpace ? mask_clip(object, clip) : clip;
  for (const engine::GameObject* child : object.transform().children()) collect(*child, canvas, canvas_order, inner);
}

void SceneRenderer::add(Kind kind, const engine::Component& component, const engine::Canvas* canvas, int order, int clip,
                        bool greyed) {
  const bool screen = canvas && canvas->screenSpace;
  // The list's size at this moment records the item's place in the hierarchy walk. World items
  // drop their clip here.
  items_.push_back({kind, screen, order, static_cast<int>(items_.size()), &component, greyed, screen ? clip : -1});
}

// Texts and effects in the world belong to the object they hang from (the smoke of a stove,
// the loss over the bin): they are drawn over it and over what lies on it.
int SceneRenderer::world_order_above(const engine::GameObject& object) {
  // Starts at the object itself and climbs to the nearest sprite, so the order follows what the
  // text or effect hangs from. With no sprite on the way up, the base is 0.
  for (const engine::GameObject* o = &object; o; o = o->transform().parent()) {
    if (const auto* sprite = o->GetComponent<engine::SpriteRenderer>()) return sprite->sortingOrder + kAboveItsObject;
  }
  return kAboveItsObject;
}

// A station whose padlock shows is drawn grey under it.
bool SceneRenderer::locked_under(const engine::GameObject& object) {
  // Looks at direct children only. One visible child sprite whose picture has greys_parent set is
  // enough.
  for (const engine::GameObject* child : object.transform().children()) {
    if (!child->activeSelf() || child->is_destroying()) continue;
    const auto* sprite = child->GetComponent<engine::SpriteRenderer>();
    if (sprite && sprite->enabled && !sprite->sprite.empty() && art_.picture(sprite->sprite).greys_parent) return true;
  }
  return false;
}

bool SceneRenderer::place(const Item& item, Placement& out) const {
  // No place on screen means that draw_item() skips the item.
  const std::optional<ScreenPlace> at = screen_place(item.component->transform().position(), item.screen_space, camera_);
  if (at) out = *at;
  return at.has_value();
}

void SceneRenderer::draw_item(const Item& item) {
  Placement at;
  if (!place(item, at)) return;
  switch (item.kind) {
    case Kind::Sprite: {
      const auto& s = static_cast<const engine::SpriteRenderer&>(*item.component);
      // Sprites have no fill, so they pass None with a full amount and share the path of the
      // images.
      draw_quad(s.sprite, item, at, s.size, s.color, static_cast<int>(engine::FillMethod::None), 1);
      break;
    }
    case Kind::Image: {
      const auto& i = static_cast<const engine::Image&>(*item.component);
      draw_quad(i.sprite, item, at, i.size, i.color, static_cast<int>(i.fillMethod), i.fillAmount);
      break;
    }
    case Kind::Text: draw_text(static_cast<const engine::Text&>(*item.component), at); break;
    case Kind::Particles: {
      const auto& effect = static_cast<const engine::ParticleEffect&>(*item.component);
      const engine::Vec3 s = effect.transform().lossyScale();
      // On a screen-space canvas a "unit" of the effect is a 40-pixel puff.
      const float unit = at.unit * (item.screen_space ? 40.0f : 1.0f) * std::max(std::abs(s.x), std::abs(s.y));
      ParticlePainter::draw(renderer_, art_.dot(), effect, at.center, unit, calm_);
      break;
    }
  }
}

void SceneRenderer::draw_quad(const std::string& id, const Item& item, const Placement& at, Vec2 size,
                              engine::Color color, int fill_method, float fill_amount) {
  const Picture& picture = art_.picture(id, item.greyed);
  if (color.a <= 0) return;
  const engine::Transform& t = item.component->transform();
  // A size of 2 at scale 1 and 50 pixels to the unit gives a half extent of 50. Turning it by 60
  // degrees about y halves that to 25, and 180 degrees makes it -50, a mirrored quad.
  const engine::Vec3 scale = t.lossyScale();
  const engine::Vec3 angles = t.eulerAngles();
  // Turns about x and y (shakes, flips) show as a squash of the other axis.
  Frame f{at.center, size.x * scale.x * at.unit / 2 * std::cos(angles.y * kDegrees),
          size.y * scale.y * at.unit / 2 * std::cos(angles.x * kDegrees), std::cos(angles.z * kDegrees),
          std::sin(angles.z * kDegrees), picture.region.uv};
  // Quads seen edge-on or scaled to nothing are dropped before any division by their extents.
  if (std::abs(f.hx) < 0.01f || std::abs(f.hy) < 0.01f) return;
  // Done before the fill, so the amount measures the fitted picture and not the box around it.
  if (picture.fit == PictureFit::Contain) f.contain(picture.region.width, picture.region.height);
  const SDL_Color c = sdl_color(color);
  const float amount = std::clamp(fill_amount, 0.0f, 1.0f);
  const auto method = static_cast<engine::FillMethod>(fill_method);
  if (method != engine::FillMethod::None && amount <= 0) return;
  // A radial fill needs a wedge, which a rectangular copy cannot give, so it goes to the
  // triangles.
  if (copy_path_ && method != engine::FillMethod::Radial360) {
    // Drawn unturned, the picture painted at its size on screen is a plain copy.
    const bool upright = std::abs(f.sin_a) < 1e-4f && f.cos_a > 0 && f.hx > 0 && f.hy > 0;
    // Only an upright quad asks for a picture at its exact pixel size; a turned or mirrored one is
    // resampled from the table-size picture.
    const Picture& shown =
        upright ? art_.sized(id, item.greyed, static_cast<int>(std::lround(2 * f.hx)), static_cast<int>(std::lround(2 * f.hy)), frame_)
                : picture;
    if (copy_quad(renderer_, shown, f, c, method, amount)) return;
  }
  vertices_.clear();
  indices_.clear();
  // A full radial fill needs no fan and is drawn as the plain quad below.
  if (method == engine::FillMethod::Radial360 && amount < 1) {
    // A fan from the centre, clockwise from the top, clipped to the quad's edge.
    vertices_.push_back(f.vertex(0, 0, c));
    // One step for every 5 degrees: an amount of 0.25 gives 18 steps over 90 degrees. Very small
    // amounts still get 2.
    const int steps = std::max(2, static_cast<int>(std::ceil(72 * amount)));
    for (int i = 0; i <= steps; ++i) {
      // Starts at 90 degrees, straight up, and goes down from there: at 0.25 the last step ends at
      // 0 degrees, pointing right.
      const float a = (90.0f - 360.0f * amount * static_cast<float>(i) / static_cast<float>(steps)) * kDegrees;
      const float dx = std::cos(a), dy = std::sin(a);
      // The distance along the ray to the nearer of the side edge and the top or bottom edge. For
      // a 50 x 50 half extent at 45 degrees both are about 70.7, the corner. The huge value takes
      // an edge parallel to the ray out of the choice.
      const float reach = std::min(std::abs(dx) > 1e-6f ? std::abs(f.hx / dx) : 1e9f,
                                   std::abs(dy) > 1e-6f ? std::abs(f.hy / dy) : 1e9f);
      // Negative extents mirror the points along with the picture, so on a quad flipped along one
      // axis the fan runs the other way round.
      vertices_.push_back(f.vertex(dx * reach * (f.hx < 0 ? -1.0f : 1.0f), dy * reach * (f.hy < 0 ? -1.0f : 1.0f), c));
      // Vertex 0 is the centre and edge point i lies at index i + 1, so each triangle joins the
      // previous edge point to this one.
      if (i > 0) indices_.insert(indices_.end(), {0, i, i + 1});
    }
  } else {
    float x0 = -f.hx, x1 = f.hx, y0 = -f.hy, y1 = f.hy;
    // With hx = 50 and an amount of 0.25 the right edge moves to -50 + 25 = -25. With a negative
    // hx the same sum grows from the right. vertex() derives the texture position from the cut
    // edge, so the picture is cropped and not squeezed.
    if (method == engine::FillMethod::Horizontal) x1 = -f.hx + 2 * f.hx * amount;
    if (method == engine::FillMethod::Vertical) y1 = -f.hy + 2 * f.hy * amount;
    vertices_.push_back(f.vertex(x0, y1, c));
    vertices_.push_back(f.vertex(x1, y1, c));
    vertices_.push_back(f.vertex(x1, y0, c));
    vertices_.push_back(f.vertex(x0, y0, c));
    indices_.insert(indices_.end(), {0, 1, 2, 0, 2, 3});
  }
  // The frame's texture coordinates were taken from `picture`, so its texture has to be used here,
  // not that of the sized variant tried above.
  SDL_RenderGeometry(renderer_, picture.region.texture, vertices_.data(), static_cast<int>(vertices_.size()), indices_.data(),
                     static_cast<int>(indices_.size()));
}

void SceneRenderer::draw_text(const engine::Text& text, const Placement& at) {
  if (text.color.a <= 0) return;
  // An empty request means that there is nothing to draw for this text.
  const auto request = fitter_.request(text, at.center, at.unit, text_scale_);
  if (!request) return;
  const TextTexture tex = texts_.get(text.text, request->font_px, request->wrap_width, request->align);
  if (!tex.texture) return;
  const TextPlacement placed = place_text(text, *request, tex.width, tex.height);
  const SDL_Color c = sdl_color(text.color);
  // The colour is applied at the copy and is no part of the lookup in texts_, so a change of
  // colour asks for the same texture.
  SDL_SetTextureColorMod(tex.texture, c.r, c.g, c.b);
  SDL_SetTextureAlphaMod(tex.texture, c.a);
  // SDL measures the pivot from the destination's top left corner. An object at (200, 100) with
  // its text at (150, 90) gives (50, 10), so the text turns about its object and not about its own
  // middle.
  const SDL_FPoint pivot{at.center.x - placed.dst.x, at.center.y - placed.dst.y};
  SDL_RenderCopyExF(renderer_, tex.texture, &placed.src, &placed.dst, -text.transform().eulerAngles().z, &pivot,
                    SDL_FLIP_NONE);
}

}  // namespace frontend
