#include "level/tutorial.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "level/tutorial_anchor.h"
#include "platform/image.h"
#include "platform/panel.h"
#include "platform/pointer_dispatcher.h"
#include "platform/animator.h"
#include "platform/camera.h"
#include "platform/canvas.h"
#include "platform/scene.h"
#include "platform/game_object.h"
#include "platform/log.h"
#include "platform/required_references.h"
#include "worlds/world_facts.h"

namespace game {
namespace {

bool holds(const LessonStep& step) {
  for (const FlagValue& c : step.condition)
    if (c.flag && c.flag->get() != c.value) return false;
  return true;
}

// Lesson ids are the worlds' own ("T1_A1", "T2_A1"), so one search over every world's
// lessons finds the step whichever scene asks.
const LessonStep* next_step_of(const std::string& id) {
  for (const WorldFacts* world : all_worlds())
    for (const LessonStep& step : world->lessons)
      if (id == step.id && holds(step)) return &step;
  return nullptr;
}

constexpr double kTextFadeSeconds = 4.0;
constexpr double kDragSeconds = 1.0;
constexpr float kHintAboveAnchor = 40;  // screen pixels between the anchor and a text hint's box

// Where an anchor points now: at what it stands for, or nowhere while that is gone.
engine::GameObject* pointed_at(engine::GameObject* anchor) {
  if (!anchor) return nullptr;
  const auto* stands_for = anchor->GetComponent<TutorialAnchor>();
  if (!stands_for || !stands_for->target) return anchor;
  engine::GameObject* target = stands_for->target();
  return target && target->activeInHierarchy() && !target->is_destroying() ? target : nullptr;
}

}  // namespace

void Tutorial::ListRequiredReferences(engine::RequiredReferences& refs) const {
  refs.need(pointer, "pointer");
  refs.need(textTutObj, "textTutObj");
  refs.need(textShow, "textShow");
}

void Tutorial::Awake() {
  instance = this;
  pointer->SetActive(false);
  textTutObj->SetActive(false);
}

void Tutorial::OnDestroy() {
  // A newer Tutorial may have taken over the pointer in its Awake; the old one must not clear it.
  if (instance == this) instance = nullptr;
}

void Tutorial::PlayTutOfIds(const std::string& Id) {
  const LessonStep* step = next_step_of(Id);
  if (!step) return;  // not a lesson, or the lesson is over
  for (const FlagValue& change : step->changes)
    if (change.flag) *change.flag = change.value;
  engine::GameObject* anchor = anchor_at(step->anchor);
  if (!anchor) {
    engine::log_warn("tutorial: no anchor {} for lesson {}", step->anchor, Id);
    return;
  }
  switch (step->hint) {
    case Hint::Tap: ShowTap(*anchor); break;
    case Hint::Drag:
      if (engine::GameObject* to = anchor_at(step->to_anchor)) ShowDrag(*anchor, *to);
      break;
    case Hint::Text: TextHintAt(step->anchor, step->text); break;
  }
}

void Tutorial::TextHintAt(int anchor, const std::string& text) {
  if (engine::GameObject* at = anchor_at(anchor)) place_text_box_at(*at);
  InstantTextShow(text);
}

std::vector<Tutorial::TextHint> Tutorial::text_hints(int table) {
  std::vector<TextHint> hints;
  if (const WorldFacts* world = world_facts(table))
    for (const LessonStep& step : world->lessons)
      if (step.hint == Hint::Text) hints.push_back({step.id, step.anchor, step.text});
  return hints;
}

namespace {

// Moves a box of the screen canvas the least it takes to lie inside the window and below the
// bars along its top (an anchor near an edge would put half of the hint outside).
void keep_inside_window(engine::GameObject& box) {
  engine::Vec2 min, max;
  if (!engine::PointerDispatcher::screen_rect_of(box, min, max)) return;
  float top = 0;
  for (engine::Panel* panel : box.scene().FindObjectsOfType<engine::Panel>()) {
    engine::Vec2 bar_min, bar_max;
    if (panel->kind != engine::Panel::Kind::Bar || !panel->shown()) continue;
    if (engine::PointerDispatcher::screen_rect_of(panel->gameObject(), bar_min, bar_max) && bar_min.y <= 1)
      top = std::max(top, bar_max.y);
  }
  constexpr float kMargin = 6;
  const float dx = std::max(0.0f, kMargin - min.x) - std::max(0.0f, max.x - (engine::kScreenWidth - kMargin));
  const float dy = std::max(0.0f, top + kMargin - min.y) - std::max(0.0f, max.y - (engine::kScreenHeight - kMargin));
  const engine::Vec3 at = box.transform().position();
  box.transform().setPosition({at.x + dx, at.y - dy, at.z});  // screen y runs down, canvas y up
}

}  // namespace

// The text box may sit on the screen canvas while the anchors are kitchen objects.
void Tutorial::place_text_box_at(engine::GameObject& anchor) {
  const engine::GameObject* at = pointed_at(&anchor);
  const engine::Vec3 world = (at ? *at : anchor).transform().position();
  bool on_screen_canvas = false;
  for (engine::GameObject* o = textTutObj.get(); o; o = o->transform().parent())
    if (auto* canvas = o->GetComponent<engine::Canvas>()) on_screen_canvas = canvas->screenSpace;
  const engine::Camera* camera = scene().mainCamera();
  if (!on_screen_canvas || !camera) {
    textTutObj->transform().setPosition(world);
    return;
  }
  // Above what it names, so that stays in sight, and inside the window.
  const engine::Vec3 screen = camera->WorldToScreenPoint(world);
  float lift = kHintAboveAnchor;
  if (const auto* image = textTutObj->GetComponent<engine::Image>()) lift += image->size.y / 2;
  textTutObj->transform().setPosition(
      {screen.x - engine::kScreenWidth / 2, engine::kScreenHeight / 2 - screen.y + lift, 0});
  keep_inside_window(*textTutObj);
}

engine::GameObject* Tutorial::anchor_at(int index) const {
  if (index < 0 || index >= static_cast<int>(tutorialItems.size())) return nullptr;
  return tutorialItems[static_cast<std::size_t>(index)].get();
}

void Tutorial::set_tapping(bool on) {
  if (auto* animator = pointer->GetComponent<engine::Animator>()) {
    animator->enabled = on;
    if (on) animator->Rebind();
  }
}

void Tutorial::ShowTap(engine::GameObject& anchor) {
  set_tapping(true);
  hint_from_ = &anchor;
  hint_to_.reset();
  hint_ = "tap";
  follow_anchors();
}

void Tutorial::ShowDrag(engine::GameObject& from, engine::GameObject& to) {
  set_tapping(false);
  pointer->transform().setLocalScale({1, 1, 1});
  hint_from_ = &from;
  hint_to_ = &to;
  drag_time_ = 0;
  hint_ = "drag";
  follow_anchors();
}

void Tutorial::OffTutorial() {
  set_tapping(false);
  pointer->SetActive(false);
  hint_.clear();
  hint_from_.reset();
  hint_to_.reset();
}

// The hand moves with what it points at, every frame: a drag hint runs from its start to its
// end in 1 s, linearly, and starts over, wherever the two are at each moment.
void Tutorial::Update() {
  if (hint_.empty()) return;
  if (hint_ == "drag") drag_time_ += scene().deltaTime();
  follow_anchors();
}

void Tutorial::follow_anchors() {
  if (hint_.empty()) return;
  engine::GameObject* from = pointed_at(hint_from_.get());
  engine::GameObject* to = hint_ == "drag" ? pointed_at(hint_to_.get()) : from;
  pointer->SetActive(from && to);
  if (!from || !to) return;
  const engine::Vec3 start = from->transform().position();
  if (hint_ == "tap") {
    pointer->transform().setPosition(start);
    return;
  }
  const engine::Vec3 end = to->transform().position();
  const auto t = static_cast<float>(std::fmod(drag_time_, kDragSeconds) / kDragSeconds);
  pointer->transform().setPosition({start.x + (end.x - start.x) * t, start.y + (end.y - start.y) * t, start.z});
}

void Tutorial::InstantTextShow(const std::string& text) {
  // The earlier routine would otherwise end its own wait during the new text and hide it too soon.
  if (text_routine_) StopCoroutine(text_routine_);
  text_routine_ = StartCoroutine(show_text_for_a_while(text));
}

engine::Routine Tutorial::show_text_for_a_while(std::string text) {
  textTutObj->SetActive(true);
  textShow->gameObject().SetActive(true);
  textShow->text = text;
  textShow->color.a = 0;
  engine::tween::fade(textShow->gameObject(), 1.0f, kTextFadeSeconds);
  co_await engine::wait(kTextFadeSeconds);
  InstantTextOff();
}

void Tutorial::InstantTextOff() {
  textShow->gameObject().SetActive(false);
  textTutObj->SetActive(false);
}

std::string Tutorial::current_hint() const { return hint_; }

}  // namespace game
