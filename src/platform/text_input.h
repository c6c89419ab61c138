#pragma once
// The scene's keyboard focus: the one text field that typing goes to. A press on a field
// focuses it, a press anywhere else takes the focus away. Typed text and editing keys are
// queued by the window (or the headless driver) and handed to the focused field in the input
// step of the frame, after the pointer events.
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
  void post_text(std::string_view utf8);
  void post_key(EditKey key);

  // The focused field, or nullptr (none, or it was deactivated or destroyed).
  InputField* focused() const;
  void focus(InputField* field);
  // A press landed on `hit` (nullptr: on nothing): its field, if it has one, takes the focus.
  void pressed(GameObject* hit);

  void step();

 private:
  struct Typed {
    std::string text;  // empty: `key`
    EditKey key = EditKey::Submit;
  };
  std::vector<Typed> queue_;
  Ref<InputField> focused_;
};

}  // namespace engine
