#pragma once
// Marks a dialog, panel or pop-up of a screen, a bar along the window's edge, or the tabs of a
// screen, for what looks
// at screens as a whole: the layout check, screenshots of one dialog open, and the banner
// adverts. A dialog lies inside the window and clear of the bars; while one is shown, banner
// adverts keep off the screen. The scene says how a player opens it and names its tabs.
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/component.h"

namespace engine {

class Scene;

class Panel : public Component {
 public:
  ENGINE_COMPONENT(Panel)
  // A dialog over the screen; a bar along its edge; a part of the screen itself that shows
  // one of its pages at a time (tabs), which is no dialog.
  enum class Kind { Dialog, Bar, Screen };

  Kind kind = Kind::Dialog;
  // What tools call it ("settings_dialog"); the object's name when empty.
  std::string name;
  // What the player's presses do to open it (empty for a bar, which is always there).
  std::function<void()> open;
  struct Page {
    std::string name;
    std::function<void()> show;
  };
  // Tabs of an opened dialog, or states it shows (a message), one at a time.
  std::vector<Page> pages;

  const std::string& panel_name() const;
  // On the screen now: active and not shrunk to nothing (a dialog hidden at scale 0).
  bool shown() const;

  // By panel name, or by the name of the object that carries it; nullptr if none.
  static Panel* find(Scene& scene, std::string_view name);
  // Some dialog of the scene is shown.
  static bool any_dialog_shown(Scene& scene);
  // Opens `what` ("name" or "name/page") as a player would. False with the reason in `error`,
  // which lists the scene's dialogs.
  static bool open_by_name(Scene& scene, std::string_view what, std::string& error);
};

}  // namespace engine
