#include "platform/text_input.h"

#include "platform/game_object.h"
#include "platform/input_field.h"

namespace engine {

void TextInput::post_text(std::string_view utf8) {
  if (!utf8.empty()) queue_.push_back({std::string(utf8), EditKey::Submit});
}

void TextInput::post_key(EditKey key) { queue_.push_back({{}, key}); }

InputField* TextInput::focused() const {
  InputField* field = focused_.get();
  return field && field->isActiveAndEnabled() && field->interactable ? field : nullptr;
}

void TextInput::focus(InputField* field) { focused_ = field; }

void TextInput::pressed(GameObject* hit) {
  for (GameObject* o = hit; o; o = o->transform().parent()) {
    if (auto* field = o->GetComponent<InputField>(); field && field->enabled && field->interactable) {
      focused_ = field;
      return;
    }
  }
  focused_.reset();
}

void TextInput::step() {
  auto typed = std::move(queue_);
  queue_.clear();
  InputField* field = focused();
  if (!field) return;  // typing with nothing focused goes nowhere
  for (const Typed& t : typed) {
    if (!t.text.empty()) {
      field->Type(t.text);
    } else {
      field->Edit(t.key);
    }
    if (focused() != field) return;  // a submit may move the focus
  }
}

}  // namespace engine
