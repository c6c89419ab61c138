/*
 * Queues typed text and keys with a pointer-event stamp and replays them in order to whichever
 * field has the focus at the moment of delivery, so deliver_before() has to run before the
 * matching pressed().
 */
#include "platform/text_input.h"

#include "platform/game_object.h"
#include "platform/input_field.h"

namespace engine {

void TextInput::post_text(std::string_view utf8, std::uint64_t pointer_events_before) {
  // Empty text is dropped because an empty string marks a key entry and would arrive as Submit.
  if (!utf8.empty()) queue_.push_back({std::string(utf8), EditKey::Submit, pointer_events_before});
}

void TextInput::post_key(EditKey key, std::uint64_t pointer_events_before) {
  queue_.push_back({{}, key, pointer_events_before});
}

InputField* TextInput::focused() const {
  InputField* field = focused_.get();
  // The reference is kept while the field is inactive, so the focus returns with the field.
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

void TextInput::deliver(const Typed& typed) {
  InputField* field = focused();
  if (!field) return;  // typing with nothing focused goes nowhere
  if (!typed.text.empty()) {
    field->Type(typed.text);
  } else {
    field->Edit(typed.key);
  }
}

// A stamp of 2 means events 0 and 1 came first, so that entry is handed over before event 2.
void TextInput::deliver_before(std::uint64_t pointer_event) {
  std::size_t handed = 0;
  while (handed < queue_.size() && queue_[handed].stamp <= pointer_event) deliver(queue_[handed++]);
  queue_.erase(queue_.begin(), queue_.begin() + static_cast<std::ptrdiff_t>(handed));
}

void TextInput::step() {
  // The queue is emptied first, so anything posted during delivery waits for the next call.
  auto typed = std::move(queue_);
  queue_.clear();
  for (const Typed& t : typed) deliver(t);
}

}  // namespace engine
