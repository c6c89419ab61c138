#pragma once
// What the three level maps share: the strip of level buttons with locks and stars, the
// strip's position, the top bar, and the buttons that lead to a level, the upgrade screen,
// the shop and the main menu. T1LevelManager, T2LevelManager and T3LevelManager are this
// controller for one world each; a world that needs nothing of its own uses `WorldMapManager`.
#include <functional>
#include <string>
#include <vector>

#include "platform/game_object.h"
#include "platform/text.h"
#include "platform/tween.h"
#include "state/top_bar.h"

namespace game {

struct WorldFacts;

class LevelMapManager : public TopBar {
 public:
  engine::Ref<engine::Text> total_coins;
  engine::Ref<engine::Text> xp_txt;
  engine::Ref<engine::Text> main_xp;
  engine::Ref<engine::Text> gems_text;
  engine::Ref<engine::GameObject> shop_panel;
  engine::Ref<engine::GameObject> LevelBtsParent;  // one child per level, in level order
  engine::Ref<engine::GameObject> rect_scrollable_img;
  std::vector<float> x_positions;  // entry n - 1: the strip's x that shows level n
  // Why level `level` of world `table` + 1 cannot be started, empty when it can; the scene
  // wires the game's own check. A refused level shows its reason in `level_notice`.
  std::function<std::string(int table, int level)> level_problem;
  engine::Ref<engine::GameObject> level_notice;
  engine::Ref<engine::Text> level_notice_txt;

  // Star fill of 1, 2 and 3 stars.
  static constexpr float kStarFill[3] = {0.3f, 0.65f, 1.0f};
  static constexpr double kShopCloseSeconds = 1.0;

  void Awake() override;
  void Start() override;

  void Level_LocksChk();
  void RectPositionManager();
  void Update_UI() override;
  void LevelClick(int a);
  void CloseLevelNotice();
  void Shop_Button();
  void Gem_Shop_Button();
  void CloseShop();
  void UPGRADES();
  void MenuButton();
  void AdsButton();
  void SettingsBtn() {}  // the settings dialog opens itself

  int table() const { return table_; }
  // The saved count of open levels, kept within 1 and the world's level count.
  int open_level_count() const;

 protected:
  explicit LevelMapManager(int table) : table_(table) {}
  LevelMapManager(const LevelMapManager&) = default;

  // Runs before the strip and the top bar are set up when the map starts.
  virtual void before_map_start() {}
  const WorldFacts& world() const;

 private:
  // Opens the level scene of the level chosen, through the loading screen where the world
  // names a number for it.
  void open_level_scene(const WorldFacts& world);
  void open_upgrade_scene(bool shop, bool gems);
  void show_level_notice(int level, const std::string& problem);
  int table_;
  engine::TweenHandle shop_close_;
};

// The map of a world that needs nothing beyond what every map does.
class WorldMapManager : public LevelMapManager {
 public:
  ENGINE_COMPONENT(WorldMapManager)
  explicit WorldMapManager(int table = 0) : LevelMapManager(table) {}
};

}  // namespace game
