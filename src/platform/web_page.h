#pragma once
// Opening a web page for the player. When it cannot be opened (no browser, or the browser's
// opener fails), the player is told on screen with the address, and the address is put on the
// clipboard to paste into a browser: a button never fails without a word.
#include <string_view>

#include "platform/component.h"
#include "platform/text.h"

namespace engine {

class Scene;

// False when the page could not be opened at once (the player has been told).
bool open_web_page(std::string_view url);
// Tells the player that `url` did not open, as above; the runtime calls it for late failures.
void report_unopened_web_page(std::string_view url);

// The notice: a panel over the screen with the address and an OK button, gone after a while.
// One per scene; a second address takes its place.
class WebPageNotice : public Component {
 public:
  ENGINE_COMPONENT(WebPageNotice)
  static constexpr int kSortingOrder = 1100;  // over the game and its adverts
  static constexpr double kShownSeconds = 12;  // real time: the game may be paused
  static constexpr const char* kTitle = "This page did not open";
  static constexpr const char* kBody =
      "No web browser could open it. The address is on your clipboard: paste it into a browser.";
  static constexpr const char* kNoClipboardBody = "No web browser could open it. Type this address into a browser:";

  // Shows the notice for `url` in `scene`; `on_clipboard` says whether the address is there.
  static WebPageNotice& Show(Scene& scene, std::string_view url, bool on_clipboard);

  Ref<Text> body, address;
  void Update() override;
  void Close();

 private:
  double shown_for_ = 0;
};

}  // namespace engine
