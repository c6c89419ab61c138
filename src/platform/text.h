#pragma once
// A line or box of text. State only; the frontend draws it.
#include <string>

#include "platform/component.h"

namespace engine {

enum class TextAlign { Left, Center, Right };
enum class TextVerticalAlign { Middle, Top };

class Text : public Component {
 public:
  ENGINE_COMPONENT(Text)
  std::string text;
  Color color{0.1f, 0.1f, 0.1f, 1};
  float fontSize = 28;         // in canvas units
  TextAlign alignment = TextAlign::Center;   // of the lines in the box
  TextVerticalAlign verticalAlignment = TextVerticalAlign::Middle;
  Vec2 size{200, 40};
  // false: one line that is never wrapped; when it is wider than the box its end is shown
  // (the end of what is being typed).
  bool wrap = true;
};

}  // namespace engine
