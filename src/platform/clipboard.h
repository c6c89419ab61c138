#pragma once
// The system clipboard, for text the player may paste elsewhere (an address that did not
// open). The window's is SDL's; headless runs and tests keep the text.
#include <string>
#include <string_view>

namespace engine {

class Clipboard {
 public:
  virtual ~Clipboard() = default;
  // False when the system refused the text.
  virtual bool set_text(std::string_view text) = 0;
};

class RecordingClipboard final : public Clipboard {
 public:
  bool set_text(std::string_view text) override {
    text_.assign(text);
    return true;
  }
  const std::string& text() const { return text_; }

 private:
  std::string text_;
};

}  // namespace engine
