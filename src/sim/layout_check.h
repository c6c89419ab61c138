#pragma once
// The layout check: what a player meets in the window, checked screen by screen. It opens
// every scene in a new player's and a veteran's save, and in each every dialog, panel and
// pop-up the scene marks (engine::Panel), page by page, and reports
//   - a text whose rendered letters leave its box, the picture it is written on or the window,
//     run into another text, or lie under a picture drawn over them;
//   - a dialog partly outside the window, or over the top bar or a banner shown with it, or,
//     just opened, under another dialog;
//   - two touchable objects that overlap where neither is the other's child (deliberate
//     overlaps are listed, with their reasons, in layout_check.cpp), or one of the screen drawn
//     over a dialog shown, taking the presses meant for it.
// Texts are measured by the view (the window's font and sizes), so the check runs wherever
// the view's text measuring does; the text scale is the measure's own.
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/box_area.h"

namespace engine {
class Panel;
class Scene;
class Text;
}  // namespace engine

namespace game::sim {

// Rectangles here are pixels of the 1280x720 window, y down.
struct TextExtent {
  engine::Rect box;   // what the text is laid out in
  engine::Rect text;  // where its rendered letters lie, uncut
  float scale = 1;    // how many times its own size it is drawn (large text grows it)
};
// Nothing for a text that draws nothing.
using TextMeasure = std::function<std::optional<TextExtent>(const engine::Text&)>;

struct LayoutFault {
  std::string screen;  // scene, save and what is open
  std::string rule;
  std::string path;  // the object, as a path of names from its root
  engine::Rect rect;
  std::string other_path;  // what it leaves or meets
  engine::Rect other;
  std::string look;  // the command line that shows the screen
  int more_screens = 0;  // further screens with the same fault
  std::string describe() const;
};

// A text a player reads on a screen, and how far it grew.
struct TextSeen {
  std::string path;  // the object, as a path of names from its root
  std::string text;
  float scale = 1;
  engine::Rect box, extent;  // its box and its letters where it grew least
  std::string screen;
  std::string look;
};

// The faults of the screen as it is now; `screen` names it in the faults. `opened` is the
// dialog the player opened last, which must lie over the others. The texts it read go to
// `seen` when one is given.
std::vector<LayoutFault> check_screen(engine::Scene& scene, const TextMeasure& measure, const std::string& screen,
                                      const engine::Panel* opened = nullptr, std::vector<TextSeen>* seen = nullptr);

// The saves the check opens screens in, by name: "new" (nothing saved) and "veteran" (every
// level, world and upgrade, large balances, a full history).
std::vector<std::string> layout_save_names();
// Writes save `name` into the current runtime's store; false for an unknown name.
bool apply_layout_save(std::string_view name);

struct LayoutReport {
  std::vector<LayoutFault> faults;
  int screens = 0;  // screens checked (a scene with one dialog or page open, or none)
  // Every text read, once for each object and wording, at the least it grew on any screen.
  std::vector<TextSeen> texts;
};
// Every registered scene in every save, and every dialog each can show, with the text size
// set to `text_size` per cent (what the screens are laid out for; the measure draws at it).
LayoutReport check_every_screen(const TextMeasure& measure, int text_size = 100);

}  // namespace game::sim
