/*
 * Runs a level map for the world chosen by table_. On Awake the level buttons are locked, unlocked
 * and given their stars; on Start the strip is moved, the top bar filled and the banner requested.
 * A click on a level passes the wired check and the economy's setup before any scene is loaded.
 * Leaving for a level or an upgrade screen hands the destination over in shared state, which has
 * to be written before the load.
 */
#include "progression/level_map_manager.h"

#include <algorithm>
#include <string>

#include "economy/game_economy.h"
#include "platform/button.h"
#include "platform/image.h"
#include "platform/log.h"
#include "platform/runtime.h"
#include "presentation/assists.h"
#include "presentation/dialogs.h"
#include "progression/ad_requests.h"
#include "progression/loading_scene.h"
#include "state/game_manager_old.h"
#include "state/preferences.h"
#include "worlds/world_facts.h"

namespace game {
namespace {

void set_text(const engine::Ref<engine::Text>& text, const std::string& value) {
  if (text) text->text = value;
}

engine::GameObject* child(const engine::GameObject& parent, int index) { return parent.transform().GetChild(index); }

void set_active(engine::GameObject* object, bool active) {
  if (object) object->SetActive(active);
}

}  // namespace

const WorldFacts& LevelMapManager::world() const {
  const WorldFacts* scenes = world_facts(table_);
  // A table with no registered world falls back to table 0, which therefore has to be registered.
  return scenes ? *scenes : *world_facts(0);
}

int LevelMapManager::open_level_count() const {
  // A fresh save holding 0 still opens level 1, and a count above the world's last level is cut
  // down to it.
  return std::clamp(world().level_lock->get(), 1, world().level_count);
}

void LevelMapManager::Awake() { Level_LocksChk(); }

void LevelMapManager::Start() {
  // The hook comes first, so what a world changes there is seen by the strip and the top bar.
  before_map_start();
  RectPositionManager();
  Update_UI();
  AdRequests::show_banner("level map");
}

// Button i (level i + 1): child 0 the number, child 1 the star holder with the star image,
// child 2 the lock, child 3 the badge of a level won only at a relaxed pace.
void LevelMapManager::Level_LocksChk() {
  if (!LevelBtsParent) return;
  const int buttons = LevelBtsParent->transform().childCount();
  for (int i = 0; i < buttons; ++i) {
    engine::GameObject& button = *child(*LevelBtsParent, i);
    if (engine::GameObject* number = child(button, 0))
      if (auto* text = number->GetComponent<engine::Text>()) text->text = std::to_string(i + 1);
    // Every button is locked first, and the second loop then unlocks the open ones.
    set_active(child(button, 2), true);
    set_active(child(button, 1), true);
    if (auto* b = button.GetComponent<engine::Button>()) b->interactable = false;
  }
  // The scene may hold fewer buttons than there are open levels; the smaller number keeps the
  // child index in range.
  const int open = std::min(open_level_count(), buttons);
  for (int i = 0; i < open; ++i) {
    engine::GameObject& button = *child(*LevelBtsParent, i);
    set_active(child(button, 2), false);
    // Only a winning pace between 1 and 99 shows the badge: 75 does, while 100 or an unset 0 does
    // not.
    set_active(child(button, 3), Assists::relaxed(world().won_paces->get(i + 1)));
    if (auto* b = button.GetComponent<engine::Button>()) b->interactable = true;
    const int stars = world().ratings->get(i + 1);
    // A level with no rating, or one outside 1 to 3, keeps the star fill the scene gave it. Two
    // stars pick kStarFill[1], a fill of 0.65.
    if (stars < 1 || stars > 3) continue;
    engine::GameObject* holder = child(button, 1);
    engine::GameObject* star_image = holder ? child(*holder, 0) : nullptr;
    if (auto* image = star_image ? star_image->GetComponent<engine::Image>() : nullptr)
      image->fillAmount = kStarFill[stars - 1];
  }
}

void LevelMapManager::RectPositionManager() {
  if (!rect_scrollable_img || x_positions.empty()) return;
  // The strip goes to the newest open level. With 3 open levels that is entry 2; with 20 open and
  // only 15 positions it is the last one, entry 14.
  const int entry = std::min(open_level_count(), static_cast<int>(x_positions.size())) - 1;
  rect_scrollable_img->transform().setLocalPosition({x_positions[static_cast<std::size_t>(entry)], 0, 0});
}

void LevelMapManager::Update_UI() {
  set_text(total_coins, std::to_string(Preferences::total_coins.get()));
  set_text(xp_txt, std::to_string(Preferences::subXP.get()) + " / " + std::to_string(Preferences::totalXP.get()));
  set_text(main_xp, std::to_string(Preferences::MAIN_XP.get()));
  set_text(gems_text, std::to_string(Preferences::total_gems.get()));
}

void LevelMapManager::LevelClick(int a) {
  // With no check wired the problem is empty and the level counts as startable.
  if (const std::string problem = level_problem ? level_problem(table_, a) : std::string{}; !problem.empty()) {
    show_level_notice(a, problem);
    return;
  }
  if (!GameEconomy::instance) {
    engine::log_error("level map: level {} not started, there is no economy object", a);
    return;
  }
  // The world and level are recorded before initialize_level runs. If that returns false, the map
  // stays open and its banner is not hidden.
  GameManager_old::Instance().current_table = table_;
  GameEconomy::instance->current_level = a;
  if (!GameEconomy::instance->initialize_level(table_, a)) return;
  AdRequests::hide_banner("level map");
  open_level_scene(world());
}

// The reason is the game's own sentence; the notice starts it with a capital.
void LevelMapManager::show_level_notice(int level, const std::string& problem) {
  engine::log_warn("level map: level {} of world {} not started: {}", level, table_ + 1, problem);
  std::string shown = problem;
  // Only the letters a to z are changed, so a sentence starting with a digit or a non-ASCII byte
  // is shown as it is.
  if (!shown.empty() && shown[0] >= 'a' && shown[0] <= 'z') shown[0] = static_cast<char>(shown[0] - 'a' + 'A');
  set_text(level_notice_txt, shown + ".");
  show_dialog(level_notice);
}

void LevelMapManager::CloseLevelNotice() { hide_dialog(level_notice); }

void LevelMapManager::open_level_scene(const WorldFacts& scenes) {
  // kDirect skips the loading screen; any other value is the number that tells LoadingScene which
  // route to follow.
  if (scenes.loading.level_start == WorldLoading::kDirect) {
    engine::Runtime::current()->LoadScene(scenes.level_scene);
    return;
  }
  LoadingScene::SceneNumber = scenes.loading.level_start;
  engine::Runtime::current()->LoadScene("LoadingScene");
}

void LevelMapManager::open_upgrade_scene(bool shop, bool gems) {
  GameManager_old& manager = GameManager_old::Instance();
  // The shop flags are written only on the way to the shop; the plain upgrade route leaves them as
  // they were.
  if (shop) {
    manager.shop_open = true;
    manager.is_gems_shop = gems;
  }
  // The map's own scene name is stored for both routes, so the manager knows which map was left.
  manager.scene_name = world().level_map;
  // The shop always uses "UpgradeScene", whichever world the map belongs to, while upgrades open
  // the world's own screen.
  engine::Runtime::current()->LoadScene(shop ? "UpgradeScene" : world().upgrade_scene);
}

void LevelMapManager::Shop_Button() { open_upgrade_scene(true, false); }
void LevelMapManager::Gem_Shop_Button() { open_upgrade_scene(true, true); }
void LevelMapManager::UPGRADES() { open_upgrade_scene(false, false); }

void LevelMapManager::CloseShop() {
  if (!shop_panel) return;
  // A second press cancels the shrink still running, so two tweens never drive the panel's scale
  // together.
  shop_close_.cancel();
  shop_close_ = close_dialog(*shop_panel, kShopCloseSeconds, engine::Ease::InBounce);
}

void LevelMapManager::MenuButton() { engine::Runtime::current()->LoadScene("MainMenu"); }

void LevelMapManager::AdsButton() { AdRequests::request_interstitial("level map"); }

}  // namespace game
