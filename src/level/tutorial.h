#pragma once
// The lesson director: a pointing hand, a text box and anchor points; the tutorial flags in
// the preference store record what has been shown.
#include <string>
#include <vector>

#include "platform/component.h"
#include "platform/text.h"
#include "platform/tween.h"

namespace game {

class Tutorial : public engine::Component {
 public:
  ENGINE_COMPONENT(Tutorial)
  static inline Tutorial* instance = nullptr;

  engine::Ref<engine::GameObject> pointer;     // the hand; its Animator is the tapping animation
  engine::Ref<engine::GameObject> textTutObj;  // the text box frame
  engine::Ref<engine::Text> textShow;
  std::vector<engine::Ref<engine::GameObject>> tutorialItems;  // anchors

  // Its hand and text box.
  void ListRequiredReferences(engine::RequiredReferences& refs) const override;
  void Awake() override;
  void Update() override;
  void OnDestroy() override;

  void PlayTutOfIds(const std::string& Id);
  void ShowTap(engine::GameObject& anchor);
  void ShowDrag(engine::GameObject& from, engine::GameObject& to);
  void OffTutorial();
  void InstantTextShow(const std::string& text);
  void InstantTextOff();
  // A text hint: the text box moved to anchor `anchor` (kept inside the window, clear of its
  // bars), then InstantTextShow.
  void TextHintAt(int anchor, const std::string& text);

  struct TextHint {
    std::string lesson;
    int anchor;
    std::string text;
  };
  // The text hints of the lessons of a world (table index), as the lesson table gives them.
  static std::vector<TextHint> text_hints(int table);

  // The hint on screen now, for tests and tools: "tap", "drag" or "" when the hand is hidden.
  std::string current_hint() const;

 private:
  engine::GameObject* anchor_at(int index) const;
  void set_tapping(bool on);
  void place_text_box_at(engine::GameObject& anchor);
  engine::Routine show_text_for_a_while(std::string text);
  // Puts the hand where the hint's anchors stand for now; hides it while one stands for nothing.
  void follow_anchors();

  engine::Ref<engine::GameObject> hint_from_, hint_to_;  // the anchors of the hint shown
  double drag_time_ = 0;  // into the drag hint's current repetition
  engine::RoutineHandle text_routine_;
  std::string hint_;
};

}  // namespace game
