#pragma once
// A drop-down list on a screen-space canvas: a press on it (its Button) opens the list of
// `options` below it, one row per option copied from `itemTemplate`; choosing a row selects
// that option and closes the list, and so does a press anywhere outside it. `captionText`
// shows the selected option.
#include <functional>
#include <string>
#include <vector>

#include "platform/component.h"

namespace engine {

class Text;

class Dropdown : public Component {
 public:
  ENGINE_COMPONENT(Dropdown)
  std::vector<std::string> options;
  Ref<Text> captionText;
  Ref<GameObject> list;          // hidden until opened; its Image is sized to the rows
  Ref<GameObject> itemTemplate;  // one row: an inactive object with an Image, a Button and a Text below it
  float itemHeight = 40;
  bool interactable = true;
  std::vector<std::function<void(int)>> onValueChanged;

  int value() const { return value_; }
  // Selects an option (clamped to the list) and tells onValueChanged when it changed.
  void set_value(int index);
  void SetValueWithoutNotify(int index);
  // The text of the selected option, empty when there are none.
  std::string selected_text() const;

  void Show();
  void Hide();
  void Toggle() { expanded() ? Hide() : Show(); }
  bool expanded() const;
  void RefreshShownValue();

  void Awake() override;
  void Start() override { RefreshShownValue(); }
  void OnDestroy() override;

 private:
  std::vector<Ref<GameObject>> rows_;
  Ref<GameObject> blocker_;
  int value_ = 0;
};

}  // namespace engine
