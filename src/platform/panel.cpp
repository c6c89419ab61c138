/*
 * Tells whether panels are on the screen and opens one from a text request. A request runs through
 * find, which matches either of a panel's two names, then through the panel's own open callback
 * and perhaps a page's show callback. A panel without an open callback cannot be requested this
 * way.
 */
#include "platform/panel.h"

#include <cmath>

#include "platform/game_object.h"
#include "platform/scene.h"

namespace engine {

const std::string& Panel::panel_name() const { return name.empty() ? gameObject().name : name; }

bool Panel::shown() const {
  if (!enabled || !gameObject().activeInHierarchy() || gameObject().is_destroying()) return false;
  const Vec3 s = transform().lossyScale();
  // A mirrored panel (scale -1) still counts, hence the absolute values; z is not looked at.
  return std::abs(s.x) > 1e-4f && std::abs(s.y) > 1e-4f;
}

Panel* Panel::find(Scene& scene, std::string_view name) {
  for (Panel* panel : scene.FindObjectsOfType<Panel>(true))
    if (panel->panel_name() == name || panel->gameObject().name == name) return panel;
  return nullptr;
}

// Runs every frame on screens with a banner: the scene's list of panels, not a search.
bool Panel::any_dialog_shown(Scene& scene) {
  for (const Ref<Panel>& panel : scene.panels())
    if (panel && panel->kind == Kind::Dialog && panel->shown()) return true;
  return false;
}

bool Panel::open_by_name(Scene& scene, std::string_view what, std::string& error) {
  // The first slash splits the request: "shop/a/b" gives the panel "shop" and the page "a/b".
  // "shop" and "shop/" both leave the page empty and just open the panel.
  const auto slash = what.find('/');
  const std::string_view name = what.substr(0, slash);
  const std::string_view page = slash == std::string_view::npos ? std::string_view{} : what.substr(slash + 1);
  Panel* panel = find(scene, name);
  if (!panel || !panel->open) {
    std::string known;
    for (Panel* p : scene.FindObjectsOfType<Panel>(true)) {
      if (!p->open) continue;
      known += (known.empty() ? "" : ", ") + p->panel_name();
      for (const Page& pg : p->pages) known += ", " + p->panel_name() + "/" + pg.name;
    }
    error = "scene \"" + scene.name() + "\" has no dialog named \"" + std::string(name) + "\" (it has: " +
            (known.empty() ? std::string("none") : known) + ")";
    return false;
  }
  if (!page.empty()) {
    // The page is looked up before open runs, so an unknown page does not open the dialog.
    for (const Page& pg : panel->pages) {
      if (pg.name != page) continue;
      panel->open();
      if (pg.show) pg.show();
      return true;
    }
    std::string pages;
    for (const Page& pg : panel->pages) pages += (pages.empty() ? "" : ", ") + pg.name;
    error = "dialog \"" + std::string(name) + "\" has no page \"" + std::string(page) + "\" (its pages: " +
            (pages.empty() ? std::string("none") : pages) + ")";
    return false;
  }
  panel->open();
  return true;
}

}  // namespace engine
