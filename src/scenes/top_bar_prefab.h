#pragma once
// The top bar of the level maps and of the world-selection screen: menu button, coins and
// gems (each opens the shop), XP progress and level, and the map's upgrades button.
#include <string>

#include "platform/game_object.h"
#include "platform/scene.h"
#include "platform/text.h"
#include "scenes/ui_prefabs.h"

namespace game {

class LevelMapManager;
class T1LevelManager;

struct TopBarParts {
  bool upgrades_button = true;
};

void build_top_bar(engine::Scene& scene, engine::GameObject& canvas, LevelMapManager& manager, TopBarParts parts);

// What the screens' top bars share (the maps', the world selection's, the upgrade screens'),
// at 100 % text and at 150 %: wider balances for larger figures, the XP figure on two lines.
struct TopBarPlaces {
  explicit TopBarPlaces(const engine::Scene& scene) : size(scene) {}
  ui::TextSize size;
  float coins_x() const { return size(-380, -360); }
  float gems_x() const { return size(-150, -96); }
  float balance_w() const { return size(210, 256); }
};
// The icon, the amount and the plus on a balance button `w` wide, named `prefix` + "_icon",
// `amount` and `prefix` + "_plus"; returns the amount.
engine::Text& fill_balance(engine::Scene& scene, engine::GameObject& button, float w, const std::string& prefix,
                           const std::string& icon, const std::string& amount);
struct BarXp {
  engine::Text* figure;  // "45210 / 61000"
  engine::Text* level;   // on the star
};
// "XP", the figure and the level on its star, at height `y` of the bar.
BarXp build_bar_xp(engine::Scene& scene, engine::GameObject& canvas, float y, const std::string& figure_name,
                   const std::string& level_name);
// The next XP-level reward beside the XP level (on the world-selection screen).
void build_next_reward_preview(engine::Scene& scene, engine::GameObject& canvas, T1LevelManager& manager);

}  // namespace game
