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
#include "state/preferences.h"

namespace game {
namespace {

struct FlagValue {
  const IntPref* flag;
  int value;
};

enum class Hint { Tap, Drag, Text };

// One step of a lesson: when every condition holds, the changes are made and the hint shown.
struct LessonStep {
  const char* id;
  std::vector<FlagValue> condition;
  std::vector<FlagValue> changes;
  Hint hint;
  int anchor;
  int to_anchor;  // drag hints only
  const char* text;  // text hints only
};

using P = Preferences;

const std::vector<LessonStep>& lesson_table() {
  static const std::vector<LessonStep> table = {
      {"T1_A1", {{&P::tut_kababTap, 0}}, {{&P::tut_kababTap, 1}}, Hint::Tap, 0, 0, ""},
      {"T1_A1", {{&P::tut_kababDrag, 0}}, {{&P::tut_kababTap, 2}, {&P::tut_kababDrag, 1}}, Hint::Drag, 1, 2, ""},
      {"T1_A1", {{&P::tut_orderServe, 0}}, {{&P::tut_kababDrag, 2}, {&P::tut_orderServe, 1}}, Hint::Drag, 2, 3, ""},
      {"T1_C1", {{&P::tut_coffee, 0}}, {{&P::tut_coffee, 1}}, Hint::Text, 4, 0, "Darg COLD DRINK to Customer"},
      {"T1_B1", {{&P::tut_tikkaTap, 0}}, {{&P::tut_tikkaTap, 1}}, Hint::Tap, 5, 0, ""},
      {"T1_B1", {{&P::tut_tikkaDrag, 0}}, {{&P::tut_tikkaTap, 2}, {&P::tut_tikkaDrag, 1}}, Hint::Drag, 6, 7, ""},
      {"T1_A2", {{&P::tut_salad1, 0}}, {{&P::tut_salad1, 1}}, Hint::Text, 8, 0, "Now you have SALAD to add in Kabab"},
      {"T1_A3", {{&P::tut_sause1, 0}}, {{&P::tut_sause1, 1}}, Hint::Text, 9, 0, "Now you have SAUCE to add in Kabab"},
      {"T1_B2", {{&P::tut_salad2, 0}}, {{&P::tut_salad2, 1}}, Hint::Text, 10, 0, "Now you have BBQ SALAD to add in BBQ"},
      {"T1_B3", {{&P::tut_sause2, 0}}, {{&P::tut_sause2, 1}}, Hint::Text, 11, 0, "Now you have BBQ SAUCE to add in BBQ"},
      {"T1_D1", {{&P::tut_pie, 0}}, {{&P::tut_pie, 1}}, Hint::Text, 12, 0, "Now you have PIE to Serve"},
      {"BinTut", {{&P::tut_bin, 0}}, {{&P::tut_bin, 1}}, Hint::Text, 13, 0, "Drag Burnt Item to Dustbin"},
      {"T2_A1", {{&P::T2_tutround_pizza_tap, 0}}, {{&P::T2_tutround_pizza_tap, 1}}, Hint::Tap, 0, 0, ""},
      {"T2_A1", {{&P::T2_tut_cheese_drag, 0}}, {{&P::T2_tutround_pizza_tap, 2}, {&P::T2_tut_cheese_drag, 1}},
       Hint::Drag, 1, 2, ""},
      {"T2_A1", {{&P::T2_tut_round_pizza_drag_stove, 0}, {&P::T2_tut_cheese_drag, 1}},
       {{&P::T2_tutround_pizza_tap, 3}, {&P::T2_tut_cheese_drag, 2}, {&P::T2_tut_round_pizza_drag_stove, 1}},
       Hint::Drag, 2, 3, ""},
      {"T2_A1", {{&P::T2_tut_round_pizza_drag_customer, 0}, {&P::T2_tut_round_pizza_drag_stove, 1}},
       {{&P::T2_tutround_pizza_tap, 4}, {&P::T2_tut_cheese_drag, 3}, {&P::T2_tut_round_pizza_drag_stove, 2},
        {&P::T2_tut_round_pizza_drag_customer, 1}},
       Hint::Drag, 3, 4, ""},
      {"T2_C1", {{&P::T2_tut_drink_drag, 0}}, {{&P::T2_tut_drink_drag, 1}}, Hint::Drag, 5, 6, ""},
  };
  return table;
}

bool holds(const LessonStep& step) {
  for (const FlagValue& c : step.condition)
    if (c.flag->get() != c.value) return false;
  return true;
}

const LessonStep* next_step_of(const std::string& id) {
  for (const LessonStep& step : lesson_table())
    if (id == step.id && holds(step)) return &step;
  return nullptr;
}

constexpr double kTextFadeSeconds = 4.0;
constexpr double kDragSeconds = 1.0;
constexpr float kHintAboveAnchor = 40;  // screen pixels between the anchor and a text hint's box

// The world's lessons: world 2's ids start "T2_"; world 1 has the others.
int table_of(const LessonStep& step) { return std::string_view(step.id).starts_with("T2_") ? 1 : 0; }

// Where an anchor points now: at what it stands for, or nowhere while that is gone.
engine::GameObject* pointed_at(engine::GameObject* anchor) {
  if (!anchor) return nullptr;
  const auto* stands_for = anchor->GetComponent<TutorialAnchor>();
  if (!stands_for || !stands_for->target) return anchor;
  engine::GameObject* target = stands_for->target();
  return target && target->activeInHierarchy() && !target->is_destroying() ? target : nullptr;
}

}  // namespace

void Tutorial::Awake() {
  instance = this;
  if (pointer) pointer->SetActive(false);
  if (textTutObj) textTutObj->SetActive(false);
}

void Tutorial::OnDestroy() {
  if (instance == this) instance = nullptr;
}

void Tutorial::PlayTutOfIds(const std::string& Id) {
  const LessonStep* step = next_step_of(Id);
  if (!step) return;  // not a lesson, or the lesson is over
  for (const FlagValue& change : step->changes) *change.flag = change.value;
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
  for (const LessonStep& step : lesson_table())
    if (step.hint == Hint::Text && table_of(step) == table) hints.push_back({step.id, step.anchor, step.text});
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
  if (!textTutObj) return;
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
  if (!pointer) return;
  if (auto* animator = pointer->GetComponent<engine::Animator>()) {
    animator->enabled = on;
    if (on) animator->Rebind();
  }
}

void Tutorial::ShowTap(engine::GameObject& anchor) {
  if (!pointer) return;
  set_tapping(true);
  hint_from_ = &anchor;
  hint_to_.reset();
  hint_ = "tap";
  follow_anchors();
}

void Tutorial::ShowDrag(engine::GameObject& from, engine::GameObject& to) {
  if (!pointer) return;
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
  if (pointer) pointer->SetActive(false);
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
  if (!pointer || hint_.empty()) return;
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
  if (text_routine_) StopCoroutine(text_routine_);
  text_routine_ = StartCoroutine(show_text_for_a_while(text));
}

engine::Routine Tutorial::show_text_for_a_while(std::string text) {
  if (textTutObj) textTutObj->SetActive(true);
  if (textShow) {
    textShow->gameObject().SetActive(true);
    textShow->text = text;
    textShow->color.a = 0;
    engine::tween::fade(textShow->gameObject(), 1.0f, kTextFadeSeconds);
  }
  co_await engine::wait(kTextFadeSeconds);
  InstantTextOff();
}

void Tutorial::InstantTextOff() {
  if (textShow) textShow->gameObject().SetActive(false);
  if (textTutObj) textTutObj->SetActive(false);
}

std::string Tutorial::current_hint() const { return hint_; }

}  // namespace game
