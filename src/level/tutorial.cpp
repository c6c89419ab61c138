/*
 * Picks the next step of a lesson from a fixed table and shows it as a tapping hand, a dragging
 * hand or a text box. PlayTutOfIds finds the first row with the given id whose stored flags match,
 * writes that row's new flags, then places the hint at its anchor. As the flags decide the row,
 * repeated calls with one id walk through the lesson. The tapping animation and the drag tween
 * share one pointer object, so ShowTap and ShowDrag each stop the other's motion first.
 */
#include "level/tutorial.h"

#include <vector>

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
  // The flags must all match. An extra one ties a step to its predecessor: the stove drag of T2_A1
  // needs T2_tut_cheese_drag at 1 as well as its own flag at 0.
  std::vector<FlagValue> condition;
  std::vector<FlagValue> changes;
  Hint hint;
  // An index into tutorialItems, so reordering that list moves hints to other objects.
  int anchor;
  int to_anchor;  // drag hints only
  const char* text;  // text hints only
};

using P = Preferences;

// Row order matters, as rows sharing an id are tried from the top. With the T1_A1 flags at 0, the
// first call sets tut_kababTap to 1. The second skips that row and sets the tap flag to 2 and
// tut_kababDrag to 1. The third sets the drag flag to 2 and tut_orderServe to 1, and a fourth
// finds no row. The table is static, so the pointers next_step_of returns stay valid.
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

}  // namespace

void Tutorial::Awake() {
  instance = this;
  if (pointer) pointer->SetActive(false);
  if (textTutObj) textTutObj->SetActive(false);
}

void Tutorial::OnDestroy() {
  // A newer Tutorial may have taken over the pointer in its Awake; the old one must not clear it.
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
    case Hint::Text:
      place_text_box_at(*anchor);
      InstantTextShow(step->text);
      break;
  }
}

// The text box may sit on the screen canvas while the anchors are kitchen objects.
void Tutorial::place_text_box_at(engine::GameObject& anchor) {
  if (!textTutObj) return;
  const engine::Vec3 world = anchor.transform().position();
  bool on_screen_canvas = false;
  // The walk goes on to the root, so with nested canvases the outermost one decides.
  for (engine::GameObject* o = textTutObj.get(); o; o = o->transform().parent())
    if (auto* canvas = o->GetComponent<engine::Canvas>()) on_screen_canvas = canvas->screenSpace;
  const engine::Camera* camera = scene().mainCamera();
  if (!on_screen_canvas || !camera) {
    textTutObj->transform().setPosition(world);
    return;
  }
  const engine::Vec3 screen = camera->WorldToScreenPoint(world);
  // Screen points count from the top left corner with y downwards, while the canvas counts from
  // its centre with y upwards: screen (0, 0) becomes minus half the width and plus half the
  // height.
  textTutObj->transform().setPosition(
      {screen.x - engine::kScreenWidth / 2, engine::kScreenHeight / 2 - screen.y, 0});
}

engine::GameObject* Tutorial::anchor_at(int index) const {
  if (index < 0 || index >= static_cast<int>(tutorialItems.size())) return nullptr;
  return tutorialItems[static_cast<std::size_t>(index)].get();
}

void Tutorial::set_tapping(bool on) {
  if (!pointer) return;
  if (auto* animator = pointer->GetComponent<engine::Animator>()) {
    animator->enabled = on;
    // Tapping starts from the clip's first frame, not from the pose in which it was last switched
    // off.
    if (on) animator->Rebind();
  }
}

void Tutorial::ShowTap(engine::GameObject& anchor) {
  if (!pointer) return;
  // A drag tween left running would keep pulling the hand away from the anchor.
  hand_motion_.cancel();
  pointer->SetActive(true);
  set_tapping(true);
  pointer->transform().setPosition(anchor.transform().position());
  hint_ = "tap";
}

void Tutorial::ShowDrag(engine::GameObject& from, engine::GameObject& to) {
  if (!pointer) return;
  set_tapping(false);
  hand_motion_.cancel();
  pointer->SetActive(true);
  // Switching the Animator off leaves the hand at whatever scale the tap animation had reached, so
  // the scale is reset before the drag.
  pointer->transform().setLocalScale({1, 1, 1});
  const engine::Vec3 start = from.transform().position();
  const engine::Vec3 end = to.transform().position();
  pointer->transform().setPosition(start);
  // The move keeps the hand's starting z, so a target at another depth does not change its
  // layering on the way.
  hand_motion_ = engine::tween::move(*pointer, {end.x, end.y, start.z}, kDragSeconds)
                     .ease(engine::Ease::Linear)
                     .loop(engine::LoopMode::Loop);
  hint_ = "drag";
}

void Tutorial::OffTutorial() {
  set_tapping(false);
  hand_motion_.cancel();
  if (pointer) pointer->SetActive(false);
  hint_.clear();
}

void Tutorial::InstantTextShow(const std::string& text) {
  // The earlier routine would otherwise end its own wait during the new text and hide it too soon.
  if (text_routine_) StopCoroutine(text_routine_);
  text_routine_ = StartCoroutine(show_text_for_a_while(text));
}

// The text is taken by value because the coroutine can outlive the caller's string. Fade and wait
// use the same duration, so the box goes away as the text reaches full opacity.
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
