/*
 * Inspects the laid-out scene of one screen and lists where texts, pictures, dialogs, banners and
 * touchable objects collide or leave their bounds. check_screen drives it: texts are measured
 * first, then the screen canvases are numbered in drawing order, and the checks for overlapping
 * and covered texts work from those two results. Boxes of world objects are projected through the
 * main camera, so that the same small rectangle helpers serve them and the interface alike. Every
 * check reports through one Found into a shared list. An object whose box cannot be worked out is
 * passed over, not reported.
 */
#include "sim/layout_check.h"

#include <algorithm>
#include <cmath>
#include <fmt/format.h>
#include <map>

#include "platform/ad_services.h"
#include "platform/button.h"
#include "platform/camera.h"
#include "platform/canvas.h"
#include "platform/house_ad_banner.h"
#include "platform/image.h"
#include "platform/input_field.h"
#include "platform/panel.h"
#include "platform/pointer_dispatcher.h"
#include "platform/rect_mask.h"
#include "platform/runtime.h"
#include "platform/scene.h"
#include "platform/sprite_renderer.h"
#include "platform/text.h"

namespace game::sim {
namespace {

using engine::GameObject;
using engine::Rect;
using engine::Vec2;

// Rounding of the measure and of the pictures' edges.
constexpr float kSlack = 1.0f;
constexpr Rect kWindow{{0, 0}, {engine::kScreenWidth, engine::kScreenHeight}};

// Touchable objects that overlap on purpose: object names (a trailing '*' matches any end)
// and why the overlap does no harm.
struct DeliberateOverlap {
  const char* a;
  const char* b;
  const char* reason;
};
constexpr DeliberateOverlap kDeliberateOverlaps[] = {
    {"customer_*", "customer_*",
     "a customer walking to or from a seat passes behind the seated ones; only a seated customer takes a dish"},
};

// "customer_*" loses its star and matches every name that starts with "customer_", so "customer_2"
// fits and "customer" does not. Without a star the whole name must be equal. An empty pattern
// matches nothing and has to be turned away first, because back() needs at least one character.
bool name_matches(const std::string& name, std::string_view pattern) {
  if (pattern.empty()) return false;
  if (pattern.back() == '*') return name.starts_with(pattern.substr(0, pattern.size() - 1));
  return name == pattern;
}

// Tries each entry both ways round, so a pair of patterns is written once whichever object comes
// first in the comparison.
bool deliberate(const GameObject& a, const GameObject& b) {
  for (const DeliberateOverlap& d : kDeliberateOverlaps) {
    if ((name_matches(a.name, d.a) && name_matches(b.name, d.b)) || (name_matches(a.name, d.b) && name_matches(b.name, d.a)))
      return true;
  }
  return false;
}

// The outer box is widened by kSlack on each side: a box from 0 to 100 still holds one from -1 to
// 101, but not one that reaches 101.5.
bool holds(const Rect& outer, const Rect& inner) {
  return inner.min.x >= outer.min.x - kSlack && inner.min.y >= outer.min.y - kSlack &&
         inner.max.x <= outer.max.x + kSlack && inner.max.y <= outer.max.y + kSlack;
}

// The boxes must share more than kSlack on both axes. Spans 0-100 and 99-200 share exactly 1 and
// do not meet; 0-100 and 98-200 share 2 and do, if the other axis agrees. Boxes apart give a
// negative share, so an inside-out rectangle from intersection() never meets anything.
bool meet(const Rect& a, const Rect& b) {
  return std::min(a.max.x, b.max.x) - std::max(a.min.x, b.min.x) > kSlack &&
         std::min(a.max.y, b.max.y) - std::max(a.min.y, b.min.y) > kSlack;
}

// Also true of an inside-out rectangle, whose width or height is negative; this is how callers
// learn that an intersection came to nothing.
bool empty(const Rect& r) { return r.max.x - r.min.x < kSlack || r.max.y - r.min.y < kSlack; }

// Boxes that do not touch give a result with min beyond max: 0-10 with 20-30 gives min 20, max 10.
// Test it with empty() or meet() before taking it for an area.
Rect intersection(const Rect& a, const Rect& b) {
  return {{std::max(a.min.x, b.min.x), std::max(a.min.y, b.min.y)}, {std::min(a.max.x, b.max.x), std::min(a.max.y, b.max.y)}};
}

// Climbs from the object to its root and puts each name in front, which gives "root/child/object".
std::string path_of(const GameObject& object) {
  std::string path = object.name;
  for (const GameObject* o = object.transform().parent(); o; o = o->transform().parent()) path = o->name + "/" + path;
  return path;
}

bool on_screen_canvas(const GameObject& object) {
  for (const GameObject* o = &object; o; o = o->transform().parent()) {
    // The nearest enabled canvas decides, starting with the object itself; a disabled one is
    // skipped and the search goes on upwards. With no canvas at all the object counts as part of
    // the world.
    if (const auto* canvas = o->GetComponent<engine::Canvas>(); canvas && canvas->enabled) return canvas->screenSpace;
  }
  return false;
}

// A box of the world (centre and half extents in world units) on the window.
std::optional<Rect> world_box_on_screen(const engine::Scene& scene, engine::Vec3 centre, Vec2 half) {
  const engine::Camera* camera = scene.mainCamera();
  if (!camera) return std::nullopt;
  // Two opposite corners are projected at the centre's depth. The min and max below put them in
  // order whichever way the window's axes run against the world's.
  const engine::Vec3 a = camera->WorldToScreenPoint({centre.x - half.x, centre.y + half.y, centre.z});
  const engine::Vec3 b = camera->WorldToScreenPoint({centre.x + half.x, centre.y - half.y, centre.z});
  return Rect{{std::min(a.x, b.x), std::min(a.y, b.y)}, {std::max(a.x, b.x), std::max(a.y, b.y)}};
}

// The rectangle of an object's interface picture or sprite, drawn or not.
std::optional<Rect> box_of(const GameObject& object) {
  Vec2 size;
  // An Image takes precedence over a SpriteRenderer on the same object. On a screen canvas its
  // rectangle is the one the pointer dispatcher uses; elsewhere its size is taken in world units
  // and projected like a sprite's.
  if (const auto* image = object.GetComponent<engine::Image>()) {
    if (on_screen_canvas(object)) {
      Vec2 min, max;
      if (!engine::PointerDispatcher::screen_rect_of(object, min, max)) return std::nullopt;
      return Rect{min, max};
    }
    size = image->size;
  } else if (const auto* sprite = object.GetComponent<engine::SpriteRenderer>()) {
    size = sprite->size;
  } else {
    return std::nullopt;
  }
  // A mirrored object has a negative scale, so the absolute value is taken: size 2 at scale -1.5
  // gives a half extent of 1.5.
  const engine::Vec3 s = object.transform().lossyScale();
  return world_box_on_screen(object.scene(), object.transform().position(),
                             {std::abs(size.x * s.x) / 2, std::abs(size.y * s.y) / 2});
}

// The rectangle of what an object draws, when it draws a picture.
std::optional<Rect> picture_of(const GameObject& object) {
  if (const auto* image = object.GetComponent<engine::Image>()) {
    // Below an alpha of 0.05 a picture counts as not drawn, so it neither covers a text nor serves
    // as its background.
    if (!image->enabled || image->sprite.empty() || image->color.a < 0.05f) return std::nullopt;
  } else if (const auto* sprite = object.GetComponent<engine::SpriteRenderer>()) {
    if (!sprite->enabled || sprite->sprite.empty() || sprite->color.a < 0.05f) return std::nullopt;
  } else {
    return std::nullopt;
  }
  auto box = box_of(object);
  if (box && empty(*box)) return std::nullopt;
  return box;
}

// What the masks around an object let be seen of the window.
std::optional<Rect> clip_of(const GameObject& object) {
  // No value means that no mask applies, which differs from an empty rectangle, where the masks
  // leave nothing visible. The climb starts at the parent, so a mask on the object itself does not
  // clip that object.
  std::optional<Rect> clip;
  for (const GameObject* o = object.transform().parent(); o; o = o->transform().parent()) {
    const auto* mask = o->GetComponent<engine::RectMask>();
    if (!mask || !mask->enabled) continue;
    // Nested masks narrow one another, since only what lies inside all of them shows. A mask
    // without a box is left out.
    if (auto box = box_of(*o)) clip = clip ? intersection(*clip, *box) : *box;
  }
  return clip;
}

// Holds references to the caller's list and screen name, so it must not outlive either of them.
struct Found {
  std::vector<LayoutFault>& faults;
  const std::string& screen;
  void add(std::string rule, const GameObject& object, Rect rect, std::string other_path, Rect other) {
    faults.push_back({screen, std::move(rule), path_of(object), rect, std::move(other_path), other, {}});
  }
};

// Boxes are read upright; a turned one (the prizes on the wheel) is not compared with them.
bool turned(const GameObject& object) {
  // Quarter turns leave a box upright, so only the rest after dividing by 90 counts: 90 gives 0
  // and 359.8 gives 89.8, both upright within half a degree, while 45 is turned.
  const float degrees = std::fmod(std::abs(object.transform().eulerAngles().z), 90.0f);
  return degrees > 0.5f && degrees < 89.5f;
}

// True only for the text component an enabled input field names as its own; another text inside
// the field, such as a label, is checked like any other.
bool is_typed_text(const engine::Text& text) {
  for (const GameObject* o = &text.gameObject(); o; o = o->transform().parent()) {
    if (const auto* field = o->GetComponent<engine::InputField>(); field && field->textComponent.get() == &text) return true;
  }
  return false;
}

// A dialog lies over the screen on purpose; what it covers is not compared with what it holds.
const GameObject* dialog_around(const GameObject& object) {
  // The innermost shown dialog wins, and a dialog object is its own layer. Callers compare the
  // returned pointers: equal ones, null included, mean the same layer.
  for (const GameObject* o = &object; o; o = o->transform().parent()) {
    const auto* panel = o->GetComponent<engine::Panel>();
    if (panel && panel->kind == engine::Panel::Kind::Dialog && panel->shown()) return o;
  }
  return nullptr;
}

// Its box, the picture it is written on (its own or the nearest above it), the window.
struct MeasuredText {
  const GameObject* object;
  const engine::Text* text;
  Rect box, extent;
  float scale;
};

// Returns the texts that could be measured and are not cut by a mask, faulty ones included, for
// the overlap and cover checks. Texts skipped here take no part in those later checks either.
std::vector<MeasuredText> check_texts(engine::Scene& scene, const TextMeasure& measure, Found& found) {
  std::vector<MeasuredText> measured;
  for (engine::Text* text : scene.FindObjectsOfType<engine::Text>()) {
    auto extent = measure(*text);
    if (!extent) continue;
    const GameObject& object = text->gameObject();
    const auto clip = clip_of(object);
    if (clip && !holds(*clip, extent->text)) continue;  // scrolled partly out of its list
    // A typed text shows its end when it is longer than its box: what shows is in its box.
    const bool typed = is_typed_text(*text);
    if (typed) {
      // Only the horizontal ends are trimmed to the box, and the trimmed extent is what the later
      // checks see. A typed text that is too tall can therefore still leave its picture or the
      // window.
      extent->text.min.x = std::max(extent->text.min.x, extent->box.min.x);
      extent->text.max.x = std::min(extent->text.max.x, extent->box.max.x);
    }
    // A text that overflows its box gets this fault alone and not the picture fault as well, since
    // the first would usually bring the second with it. The window test below runs in either case.
    if (!holds(extent->box, extent->text) && !typed) {
      found.add("text does not fit its box", object, extent->text, path_of(object) + " (its box)", extent->box);
    } else if (!turned(object)) {
      // Starts with the text's own object and stops at the first one that draws a picture, whether
      // or not the text fits it; pictures further up are not consulted.
      for (const GameObject* o = &object; o; o = o->transform().parent()) {
        const auto panel = picture_of(*o);
        if (!panel) continue;
        if (!holds(*panel, extent->text)) found.add("text leaves the picture it is written on", object, extent->text, path_of(*o), *panel);
        break;
      }
    }
    if (!holds(kWindow, extent->text)) found.add("text leaves the window", object, extent->text, "the window", kWindow);
    measured.push_back({&object, text, extent->box, extent->text, extent->scale});
  }
  return measured;
}

// Objects of the screen canvases in the order they are drawn: each canvas in hierarchy order.
struct DrawnAt {
  const GameObject* canvas;
  int sequence;  // within its canvas
  long rank;     // over all canvases: what has the higher rank is drawn over the other
};
// Numbers a parent before its children and finishes one child's subtree before the next; `next` is
// passed by reference so the count runs on between siblings. An inactive or dying object is left
// out with all it holds, so having no entry in `order` means not being drawn on a screen canvas.
void number_in_drawing_order(const GameObject& object, const GameObject& canvas, long canvas_rank, int& next,
                             std::map<const GameObject*, DrawnAt>& order) {
  if (!object.activeSelf() || object.is_destroying()) return;
  order[&object] = {&canvas, next, canvas_rank + next};
  ++next;
  for (const GameObject* child : object.transform().children())
    number_in_drawing_order(*child, canvas, canvas_rank, next, order);
}

// Screen canvases by their sorting order (equal ones in scene order), each in hierarchy order.
std::map<const GameObject*, DrawnAt> drawing_order(engine::Scene& scene) {
  std::vector<std::pair<int, const GameObject*>> canvases;
  // Only canvases on root objects start a numbering; a canvas further down is numbered as part of
  // its root.
  for (GameObject* root : scene.roots()) {
    const auto* canvas = root->GetComponent<engine::Canvas>();
    if (canvas && canvas->enabled && canvas->screenSpace) canvases.emplace_back(canvas->sortingOrder, root);
  }
  std::stable_sort(canvases.begin(), canvases.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
  std::map<const GameObject*, DrawnAt> order;
  // Leaves each canvas a block of ranks: the third object of the second canvas gets 1 * 1,000,000
  // + 2 = 1,000,002, above everything of the first. This holds while a canvas has no more than a
  // million objects.
  constexpr long kPerCanvas = 1'000'000;
  for (std::size_t i = 0; i < canvases.size(); ++i) {
    int next = 0;
    number_in_drawing_order(*canvases[i].second, *canvases[i].second, static_cast<long>(i) * kPerCanvas, next, order);
  }
  return order;
}

// Two texts of one canvas and dialog whose letters run into each other.
void check_overlapping_texts(const std::vector<MeasuredText>& texts, const std::map<const GameObject*, DrawnAt>& order,
                             Found& found) {
  // An object outside the screen canvases yields null, so texts of the world are compared with
  // each other but not with those of the interface.
  const auto canvas_of = [&](const GameObject* o) {
    const auto it = order.find(o);
    return it == order.end() ? nullptr : it->second.canvas;
  };
  for (std::size_t i = 0; i < texts.size(); ++i) {
    for (std::size_t j = i + 1; j < texts.size(); ++j) {
      const MeasuredText &a = texts[i], &b = texts[j];
      if (!meet(a.extent, b.extent) || canvas_of(a.object) != canvas_of(b.object)) continue;
      if (turned(*a.object) || turned(*b.object)) continue;
      if (dialog_around(*a.object) != dialog_around(*b.object)) continue;
      // A text nested in another one belongs to it, and their sharing space is not taken as a
      // fault.
      if (a.object->transform().IsChildOf(*b.object) || b.object->transform().IsChildOf(*a.object)) continue;
      found.add("two texts overlap", *a.object, a.extent, path_of(*b.object), b.extent);
    }
  }
}

// A picture of the same canvas and dialog drawn after a text, over its letters (a padlock
// over a level's number). Shades and dims let the text show through.
void check_covered_texts(const std::vector<MeasuredText>& texts, const std::map<const GameObject*, DrawnAt>& order,
                         Found& found) {
  for (const MeasuredText& text : texts) {
    const auto at = order.find(text.object);
    if (at == order.end() || turned(*text.object)) continue;
    const GameObject* layer = dialog_around(*text.object);
    for (const auto& [object, drawn] : order) {
      // Sequences are comparable only within one canvas, so the canvas is tested first. An equal
      // sequence is the text's own object, whose picture lies behind its letters.
      if (drawn.canvas != at->second.canvas || drawn.sequence <= at->second.sequence) continue;
      const auto* image = object->GetComponent<engine::Image>();
      if (!image || image->color.a < 0.9f || !object->activeInHierarchy()) continue;
      auto picture = picture_of(*object);
      // Only the part of the picture its masks let through can hide letters; if nothing is left,
      // the meet() test below turns it away.
      if (picture)
        if (const auto clip = clip_of(*object)) picture = intersection(*picture, *clip);
      if (!picture || !meet(*picture, text.extent) || dialog_around(*object) != layer) continue;
      found.add("text is covered by a picture drawn over it", *text.object, text.extent, path_of(*object), *picture);
    }
  }
}

// Comes back empty when there is no runtime or no ad services, and the banner check then finds
// nothing to compare.
std::vector<Rect> banners_shown() {
  std::vector<Rect> shown;
  engine::Runtime* runtime = engine::Runtime::current();
  if (!runtime || !runtime->services().ads) return shown;
  engine::AdServices& ads = *runtime->services().ads;
  for (engine::AdNetwork* network : {ads.mediation(), ads.second(), ads.video()}) {
    if (!network) continue;
    network->for_each_live_unit([&](engine::AdUnit& unit) {
      if (!unit.banner_visible()) return;
      const Vec2 size = engine::HouseAdBanner::size_of(unit.banner_size());
      const Vec2 at = engine::HouseAdBanner::centre_of(unit.banner_size(), unit.banner_anchor());
      // centre_of is taken as an offset from the middle of the window with its vertical axis
      // reversed: an offset of (0, 100) lands 100 units before the middle in y.
      const Vec2 centre{at.x + engine::kScreenWidth / 2, engine::kScreenHeight / 2 - at.y};
      shown.push_back({{centre.x - size.x / 2, centre.y - size.y / 2}, {centre.x + size.x / 2, centre.y + size.y / 2}});
    });
  }
  return shown;
}

// Inside the window, clear of the bars and of a banner shown with it; the dialog just opened
// over every other one it meets.
void check_panels(engine::Scene& scene, const engine::Panel* opened, const std::map<const GameObject*, DrawnAt>& order,
                  Found& found) {
  std::vector<std::pair<const GameObject*, Rect>> bars;
  std::vector<std::pair<const GameObject*, Rect>> dialogs;
  for (engine::Panel* panel : scene.FindObjectsOfType<engine::Panel>()) {
    // Panels of the Screen kind are the ground the others lie on and are not compared.
    if (!panel->shown() || panel->kind == engine::Panel::Kind::Screen) continue;
    const auto box = box_of(panel->gameObject());
    if (!box || empty(*box)) continue;
    (panel->kind == engine::Panel::Kind::Bar ? bars : dialogs).emplace_back(&panel->gameObject(), *box);
  }
  const std::vector<Rect> banners = banners_shown();
  for (const auto& [dialog, box] : dialogs) {
    if (!holds(kWindow, box)) found.add("dialog is partly outside the window", *dialog, box, "the window", kWindow);
    for (const auto& [bar, bar_box] : bars)
      if (meet(box, bar_box)) found.add("dialog overlaps the top bar", *dialog, box, path_of(*bar), bar_box);
    for (const Rect& banner : banners)
      if (meet(box, banner)) found.add("dialog overlaps the banner", *dialog, box, "the banner", banner);
  }
  // The checks above cover every shown dialog; the rest concerns only the one just opened and is
  // skipped when the caller names none.
  if (!opened) return;
  const GameObject& top = opened->gameObject();
  const auto top_at = order.find(&top);
  const auto top_box = box_of(top);
  if (top_at == order.end() || !top_box) return;
  for (const auto& [dialog, box] : dialogs) {
    // A dialog held by another is drawn in its parent's place on purpose, so neither direction of
    // nesting counts as lying under.
    if (dialog == &top || dialog->transform().IsChildOf(top) || top.transform().IsChildOf(*dialog)) continue;
    // The two dialogs may sit on different canvases, so the rank over all canvases is compared and
    // not the sequence within one.
    const auto at = order.find(dialog);
    if (at != order.end() && at->second.rank > top_at->second.rank && meet(box, *top_box))
      found.add("the dialog opened lies under another one", top, *top_box, path_of(*dialog), box);
  }
}

// `rect` is the part left visible by the masks, not the full box, so a row scrolled half out of
// its list takes part with its visible half only.
struct Touchable {
  GameObject* object;
  Rect rect;
  const GameObject* layer;  // the innermost dialog shown around it, or null for the screen itself
};

// A hit on a child counts as a hit on the object, because a button's label or icon may be what
// lies under the point.
bool hit_lands_on(engine::Scene& scene, const GameObject& object, Vec2 point) {
  const GameObject* hit = engine::PointerDispatcher::hit_test(scene, point);
  return hit && (hit == &object || hit->transform().IsChildOf(object));
}

// Somewhere on it a press reaches it (nothing drawn over it takes every press).
bool reachable(engine::Scene& scene, const Touchable& t) {
  const Rect& r = t.rect;
  // Tries up to nine points, the middle first, and stops at the first that gets through. On a box
  // from 200 to 300 they lie at 250, 220 and 280. Points stay off the edges, where a neighbour
  // within the slack could take the press.
  for (const float fx : {0.5f, 0.2f, 0.8f})
    for (const float fy : {0.5f, 0.2f, 0.8f})
      if (hit_lands_on(scene, *t.object, {engine::lerp(r.min.x, r.max.x, fx), engine::lerp(r.min.y, r.max.y, fy)})) return true;
  return false;
}

// Collects only what a press can reach at this moment. A button wholly behind a dialog that takes
// every press is left out, so it cannot be reported as overlapping the dialog's own buttons.
std::vector<Touchable> touchables(engine::Scene& scene) {
  std::vector<Touchable> found;
  const auto add = [&](GameObject& object, std::optional<Rect> rect) {
    if (!rect) return;
    if (const auto clip = clip_of(object)) rect = intersection(*rect, *clip);
    if (empty(*rect)) return;
    Touchable t{&object, *rect, dialog_around(object)};
    if (reachable(scene, t)) found.push_back(t);
  };
  for (const auto& owned : scene.objects()) {
    GameObject& object = *owned;
    if (object.is_destroying() || !object.activeInHierarchy()) continue;
    // On a screen canvas an enabled button or input field makes an object touchable; anywhere else
    // an enabled BoxArea does.
    if (on_screen_canvas(object)) {
      const auto* button = object.GetComponent<engine::Button>();
      const auto* field = object.GetComponent<engine::InputField>();
      if ((button && button->enabled) || (field && field->enabled)) add(object, box_of(object));
    } else if (const auto* area = object.GetComponent<engine::BoxArea>(); area && area->enabled) {
      // The area is flat, so its depth for the projection comes from the object's own position.
      const Rect w = area->world_rect();
      add(object, world_box_on_screen(scene, {w.center().x, w.center().y, object.transform().position().z},
                                      {(w.max.x - w.min.x) / 2, (w.max.y - w.min.y) / 2}));
    }
  }
  return found;
}

// A press on a dialog shown that takes presses must reach the dialog, not something of the
// screen drawn over it. (A notice that lets presses through, a lesson's hint, is not such a one.)
void check_screen_over_dialogs(engine::Scene& scene, const std::vector<Touchable>& all, Found& found) {
  for (engine::Panel* panel : scene.FindObjectsOfType<engine::Panel>()) {
    if (!panel->shown() || panel->kind != engine::Panel::Kind::Dialog) continue;
    const GameObject& dialog = panel->gameObject();
    const auto* picture = dialog.GetComponent<engine::Image>();
    // Only a picture that is a raycast target stops presses; a dialog without one has nothing to
    // defend here.
    if (!picture || !picture->raycastTarget) continue;
    const auto box = box_of(dialog);
    if (!box || empty(*box)) continue;
    for (const Touchable& t : all) {
      // A touchable with a layer belongs to some dialog, and only objects of the screen itself are
      // of interest.
      if (t.layer || !meet(t.rect, *box)) continue;
      const Rect over = intersection(t.rect, *box);
      // Meeting boxes alone prove nothing, as the dialog may lie on top. The press at the middle
      // of the shared area tells which of the two receives it.
      if (hit_lands_on(scene, *t.object, over.center()))
        found.add("a touchable object of the screen lies over a dialog", *t.object, t.rect, path_of(dialog), *box);
    }
  }
}

// The touchables are gathered once and serve both checks, since each one costs up to nine hit
// tests.
void check_touchables(engine::Scene& scene, Found& found) {
  const std::vector<Touchable> all = touchables(scene);
  check_screen_over_dialogs(scene, all, found);
  for (std::size_t i = 0; i < all.size(); ++i) {
    for (std::size_t j = i + 1; j < all.size(); ++j) {
      const Touchable &a = all[i], &b = all[j];
      // Objects of different layers are skipped because a dialog is meant to cover the screen
      // beneath it; the one forbidden case, the screen over a dialog, was handled above.
      if (a.layer != b.layer || !meet(a.rect, b.rect)) continue;
      if (a.object->transform().IsChildOf(*b.object) || b.object->transform().IsChildOf(*a.object)) continue;
      if (deliberate(*a.object, *b.object)) continue;
      found.add("two touchable objects overlap", *a.object, a.rect, path_of(*b.object), b.rect);
    }
  }
}

}  // namespace

// Gives one line such as "shop: two texts overlap: ui/a (10,20)-(110,60) / ui/b (90,20)-(190,60)",
// with corners rounded to whole units. The count of further screens and the look are added only
// when they are set, the look on a line of its own.
std::string LayoutFault::describe() const {
  const auto r = [](const Rect& x) {
    return fmt::format("({:.0f},{:.0f})-({:.0f},{:.0f})", x.min.x, x.min.y, x.max.x, x.max.y);
  };
  std::string text = fmt::format("{}: {}: {} {} / {} {}", screen, rule, path, r(rect), other_path, r(other));
  if (more_screens > 0) text += fmt::format(" (and on {} more screens)", more_screens);
  if (!look.empty()) text += "\n    look: " + look;
  return text;
}

// `opened` may be null, which drops the test for a dialog lying under another. `seen` may be null
// too; otherwise the measured texts are appended to it and what it already held stays, so one list
// can gather several screens.
std::vector<LayoutFault> check_screen(engine::Scene& scene, const TextMeasure& measure, const std::string& screen,
                                      const engine::Panel* opened, std::vector<TextSeen>* seen) {
  std::vector<LayoutFault> faults;
  Found found{faults, screen};
  const std::vector<MeasuredText> texts = check_texts(scene, measure, found);
  if (seen)
    for (const MeasuredText& t : texts) seen->push_back({path_of(*t.object), t.text->text, t.scale, t.box, t.extent, screen, {}});
  const auto order = drawing_order(scene);
  check_overlapping_texts(texts, order, found);
  check_covered_texts(texts, order, found);
  check_panels(scene, opened, order, found);
  check_touchables(scene, found);
  return faults;
}

}  // namespace game::sim
