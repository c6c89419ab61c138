#pragma once
// The settings dialog (Setting) and its opener. The opener, a round gear button, goes at a
// slot the screen keeps free for it; the dialog, its reset confirmation and the feedback form
// go on canvases of their own above everything else of the screen.
#include "platform/game_object.h"
#include "platform/scene.h"

namespace game {

class Setting;

struct SettingsDialogParts {
  // The upgrade screen's controller (an UpgradeUIManager), whose shop panel the dialog
  // closes on "UpgradeScene"; none elsewhere.
  engine::Component* upgrade_screen = nullptr;
};

// `slot`: an object on a screen-space canvas where the opener goes (its centre).
Setting& build_settings_dialog(engine::Scene& scene, engine::GameObject& slot, SettingsDialogParts parts = {});

}  // namespace game
