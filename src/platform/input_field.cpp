/*
 * Keeps a text in UTF-8 with a caret counted in characters, and mirrors both into a Text and a
 * placeholder. Typing and deletions go through change, which stores the result, redraws and then
 * notifies; caret moves only redraw. Focus is held by the scene's TextInput, so refresh asks for
 * it on each Update and the caret mark follows without an event.
 */
#include "platform/input_field.h"

#include <algorithm>

#include "platform/game_object.h"
#include "platform/scene.h"
#include "platform/text.h"
#include "platform/utf8.h"

namespace engine {

namespace {

std::string limited(std::string_view value, int limit) {
  std::string kept = utf8::printable(value);
  // The limit counts characters while resize counts bytes, so offset_of converts it and the cut
  // doesn't split a character.
  if (limit > 0) kept.resize(utf8::offset_of(kept, static_cast<std::size_t>(limit)));
  return kept;
}

}  // namespace

void InputField::SetTextWithoutNotify(std::string_view value) {
  text_ = limited(value, characterLimit);
  caret_ = utf8::length(text_);
  refresh();
}

void InputField::set_text(std::string_view value) {
  const std::string before = text_;
  SetTextWithoutNotify(value);
  // Compares what was stored, after the cut: with a limit of 3, setting "abcd" over "abc" notifies
  // nobody.
  if (text_ != before)
    for (const auto& action : std::vector(onValueChanged)) action(text_);
}

void InputField::change(std::string value, std::size_t caret) {
  const bool changed = value != text_;
  text_ = std::move(value);
  caret_ = std::min(caret, utf8::length(text_));
  refresh();
  // Loops over a copy of the list, so an action may add or remove listeners while it runs.
  if (changed)
    for (const auto& action : std::vector(onValueChanged)) action(text_);
}

bool InputField::isFocused() const { return scene().text_input().focused() == this; }

void InputField::ActivateInputField() {
  if (interactable) scene().text_input().focus(this);
}

void InputField::DeactivateInputField() {
  if (isFocused()) scene().text_input().focus(nullptr);
}

void InputField::Type(std::string_view utf8_text) {
  std::string typed = utf8::printable(utf8_text);
  if (characterLimit > 0) {
    // The min stops the unsigned subtraction from wrapping when the limit was lowered below the
    // present length: limit 5 leaves room for 2 after 3 characters, and for 0 after 8.
    const std::size_t room = static_cast<std::size_t>(characterLimit) - std::min(utf8::length(text_), static_cast<std::size_t>(characterLimit));
    typed.resize(utf8::offset_of(typed, room));
  }
  if (typed.empty()) return;
  const std::size_t at = utf8::offset_of(text_, caret_);
  std::string value = text_;
  value.insert(at, typed);
  change(std::move(value), caret_ + utf8::length(typed));
}

void InputField::Edit(EditKey key) {
  const std::size_t length = utf8::length(text_);
  std::string value = text_;
  switch (key) {
    case EditKey::Backspace:
      if (caret_ == 0) return;
      // Erases the bytes of the one character before the caret: after "aé", where é takes two
      // bytes, that is 2 bytes from offset 1.
      value.erase(utf8::offset_of(text_, caret_ - 1), utf8::offset_of(text_, caret_) - utf8::offset_of(text_, caret_ - 1));
      change(std::move(value), caret_ - 1);
      return;
    case EditKey::Delete:
      if (caret_ >= length) return;
      value.erase(utf8::offset_of(text_, caret_), utf8::offset_of(text_, caret_ + 1) - utf8::offset_of(text_, caret_));
      change(std::move(value), caret_);
      return;
    case EditKey::Left: caret_ = caret_ > 0 ? caret_ - 1 : 0; break;
    case EditKey::Right: caret_ = std::min(caret_ + 1, length); break;
    case EditKey::Home: caret_ = 0; break;
    case EditKey::End: caret_ = length; break;
    case EditKey::Submit:
      for (const auto& action : std::vector(onSubmit)) action(text_);
      return;
  }
  refresh();
}

void InputField::refresh() {
  const bool focused = gameObject().activeInHierarchy() && isFocused();
  if (Text* shown = textComponent.get()) {
    std::string display = text_;
    // The mark goes into the copy for display and not into text_, so listeners don't receive it.
    if (focused) display.insert(utf8::offset_of(text_, caret_), kCaret);
    if (shown->text != display) shown->text = std::move(display);
  }
  if (GameObject* hint = placeholder.get()) {
    const bool show = text_.empty() && !focused;
    if (hint->activeSelf() != show) hint->SetActive(show);
  }
}

}  // namespace engine
