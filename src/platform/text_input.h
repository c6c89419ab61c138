#pragma once
// The scene's keyboard focus: the one text field that typing goes to. A press on a field
// focuses it, a press anywhere else takes the focus away. Typed text and editing keys are
// queued by the window (or the headless driver) through the scene and handed to the focused
// field in the input step of the frame, in the order they came with the pointer events: what
// was typed before a press goes to the field that had the focus before it.
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "platform/ref.h"

namespace engine {

class GameObject;
class InputField;

enum class EditKey { Backspace, Delete, Left, Right, Home, End, Submit };

class TextInput {
 public:
  // `pointer_events_before`: how many pointer events had been posted when this was typed.
  void post_text(std::string_view utf8, std::uint64_t pointer_events_before);
  void post_key(EditKey key, std::uint64_t pointer_events_before);

  // The focused field, or nullptr (none, or it was deactivated or destroyed).
  InputField* focused() const;
  void focus(InputField* field);
  // A press landed on `hit` (nullptr: on nothing): its field, if it has one, takes the focus.
  void pressed(GameObject* hit);

  // Hands over what was typed before pointer event number `pointer_event` (0-based).
  void deliver_before(std::uint64_t pointer_event);
  // Hands over the rest.
  void step();

 private:
  struct Typed {
    std::string text;  // empty: `key`
    EditKey key = EditKey::Submit;
    std::uint64_t stamp = 0;
  };
  void deliver(const Typed& typed);
  std::vector<Typed> queue_;
  Ref<InputField> focused_;
};

}  // namespace engine
