#pragma once
// A text box a person types into. A press focuses it (see TextInput); while focused it shows
// a caret where the next character goes. The text is kept to `characterLimit` characters
// (0: no limit) and to printable characters. State only; its Text shows it.
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/component.h"
#include "platform/text_input.h"

namespace engine {

class Text;

class InputField : public Component {
 public:
  ENGINE_COMPONENT(InputField)
  Ref<Text> textComponent;      // shows the text, and the caret while focused
  Ref<GameObject> placeholder;  // shown while the text is empty and the field not focused
  int characterLimit = 0;
  bool interactable = true;
  std::vector<std::function<void(const std::string&)>> onValueChanged;
  std::vector<std::function<void(const std::string&)>> onSubmit;  // Return pressed

  static constexpr const char* kCaret = "|";

  const std::string& text() const { return text_; }
  // Sets the text (cut to the limit), puts the caret at its end and tells onValueChanged.
  void set_text(std::string_view value);
  void SetTextWithoutNotify(std::string_view value);
  std::size_t caret() const { return caret_; }  // in characters

  bool isFocused() const;
  void ActivateInputField();
  void DeactivateInputField();

  // Typing, from the scene's TextInput.
  void Type(std::string_view utf8);
  void Edit(EditKey key);

  void Start() override { refresh(); }
  void Update() override { refresh(); }

 private:
  void change(std::string value, std::size_t caret);
  void refresh();
  std::string text_;
  std::size_t caret_ = 0;
};

}  // namespace engine
