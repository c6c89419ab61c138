#pragma once
// A line or box of text. State only; the frontend draws it.
#include <string>

#include "platform/component.h"

namespace engine {

enum class TextAlign { Left, Center, Right };

class Text : public Component {
 public:
  ENGINE_COMPONENT(Text)
  std::string text;
  Color color{0.1f, 0.1f, 0.1f, 1};
  float fontSize = 28;         // in canvas units
  TextAlign alignment = TextAlign::Center;
  Vec2 size{200, 40};
};

}  // namespace engine
