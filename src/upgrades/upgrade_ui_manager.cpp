/*
 * Runs the upgrade screen: it copies the saved currencies and XP into the header, switches tabs,
 * opens and closes the shop, pays out level-up rewards and leaves for other scenes. Preferences
 * hold the values, so each change to them here is followed by UpdateUI_Elements. Requests from the
 * previous scene arrive as flags on GameManager_old and are used up in Start.
 */
#include "upgrades/upgrade_ui_manager.h"

#include <string>

#include "ads/brisko_ads.h"
#include "economy/game_economy.h"
#include "platform/log.h"
#include "platform/runtime.h"
#include "presentation/brisko.h"
#include "presentation/dialogs.h"
#include "progression/loading_scene.h"
#include "shop/shop.h"
#include "state/game_manager_old.h"
#include "state/preferences.h"
#include "worlds/world_facts.h"

namespace game {

namespace {

// A screen may leave a text unassigned; the write is then skipped.
void set_text(const engine::Ref<engine::Text>& text, const std::string& value) {
  if (text) text->text = value;
}

void set_active(const engine::Ref<engine::GameObject>& object, bool active) {
  if (object) object->SetActive(active);
}

// The loading screen reads the number of the scene to open after it.
void open_loading_screen(int scene_number) {
  // Set before the load, since the loading scene takes its target from this static value.
  LoadingScene::SceneNumber = scene_number;
  if (engine::Runtime* runtime = engine::Runtime::current()) runtime->LoadScene("LoadingScene");
}

void load(const std::string& scene_name) {
  if (engine::Runtime* runtime = engine::Runtime::current()) runtime->LoadScene(scene_name);
}

}  // namespace

void UpgradeUIManager::Start() {
  XpNextReward();
  ClaimOpening();
  UpdateUI_Elements();
  GameManager_old& manager = GameManager_old::Instance();
  // Another scene can ask for this screen with the shop already open. The flags are cleared once
  // handled, so the next visit does not open the shop again.
  if (manager.shop_open) {
    if (manager.is_gems_shop) {
      GemsShop();
      manager.is_gems_shop = false;
    } else {
      CoinShop();
    }
    manager.shop_open = false;
  }
  show_kitchen_tab(true);
  if (BriskoAds::instance) BriskoAds::instance->Hide_Banner();
}

void UpgradeUIManager::UpdateUI_Elements() {
  // The casts read each preference as a plain int, which settles the std::to_string overload.
  set_text(coins_txt, std::to_string(static_cast<int>(Preferences::total_coins)));
  set_text(gems_txt, std::to_string(static_cast<int>(Preferences::total_gems)));
  set_text(xp_text, std::to_string(static_cast<int>(Preferences::subXP)) + " / " +
                        std::to_string(static_cast<int>(Preferences::totalXP)));
  set_text(main_xp_text, std::to_string(static_cast<int>(Preferences::MAIN_XP)));
}

// Sets both panels and both button sprites together, so exactly one tab looks selected whichever
// was shown before.
void UpgradeUIManager::show_kitchen_tab(bool kitchen) {
  set_active(ingrediatns_panel, !kitchen);
  set_active(kitchen_panel, kitchen);
  if (kitchen_button) kitchen_button->sprite = kitchen ? light_sp : dark_sp;
  if (ing_button) ing_button->sprite = kitchen ? dark_sp : light_sp;
}

void UpgradeUIManager::Kitchen_Btn() {
  brisko_namespace::brisko::click();
  show_kitchen_tab(true);
}

void UpgradeUIManager::Ingrediants_Btn() {
  brisko_namespace::brisko::click();
  show_kitchen_tab(false);
}

// The Shop component may sit on the panel itself or on one of its children; the panel's own is
// preferred. Returns null without a panel or a component, so callers must test the result.
Shop* UpgradeUIManager::shop() const {
  if (!coins_shop_panel) return nullptr;
  if (Shop* own = coins_shop_panel->GetComponent<Shop>()) return own;
  return coins_shop_panel->GetComponentInChildren<Shop>(true);
}

void UpgradeUIManager::open_shop() {
  close_tween_.cancel();  // a closing shrink must not fight the opening animation
  if (Shop* s = shop()) {
    s->OpenShop();
  } else {
    engine::log_debug("upgrade screen has no shop panel");
  }
}

void UpgradeUIManager::CoinShop() {
  brisko_namespace::brisko::click();
  open_shop();
  // The page is chosen after OpenShop, so it is the last call to decide what the shop shows.
  if (Shop* s = shop()) s->OpenCoinpanel();
}

void UpgradeUIManager::GemsShop() {
  brisko_namespace::brisko::click();
  open_shop();
  if (Shop* s = shop()) s->OpenGemPanel();
}

void UpgradeUIManager::coins_btn_fun() {
  set_active(coins_bundles_obj, true);
  set_active(gems_bundles_obj, false);
}

void UpgradeUIManager::gems_btn_fun() {
  set_active(coins_bundles_obj, false);
  set_active(gems_bundles_obj, true);
}

void UpgradeUIManager::CLoseShop() {
  if (!coins_shop_panel) return;
  // Stops an earlier shrink before starting another, so two tweens never drive the panel at once.
  // The new handle is kept for open_shop to cancel.
  close_tween_.cancel();
  close_tween_ = close_dialog(*coins_shop_panel, 0.75, engine::Ease::OutElastic);
}

// The world whose upgrade screen this is; the shop of every map opens world 1's.
const WorldFacts& UpgradeUIManager::world() const {
  const WorldFacts* here = world_of_upgrade_scene(scene().name());
  // The fallback is dereferenced without a test, so table index 0 must have an entry.
  return here ? *here : *world_facts(0);
}

void UpgradeUIManager::PLAYGAME() {
  brisko_namespace::brisko::click();
  const WorldFacts& here = world();
  // kDirect is a marker, not a scene number: it loads the level map by name, while other values go
  // through the loading screen.
  if (here.loading.upgrade_play == WorldLoading::kDirect) {
    load(here.level_map);
  } else {
    open_loading_screen(here.loading.upgrade_play);
  }
}

void UpgradeUIManager::CrossBtnFUnction() {
  brisko_namespace::brisko::click();
  if (world().upgrade_close_to_map) {
    load(world().level_map);
  } else {
    // Worlds that do not close to their map go back to the scene name held by the game manager.
    load(GameManager_old::Instance().scene_name);
  }
}

void UpgradeUIManager::XpNextReward() {
  // Without an economy object the two reward texts keep what they showed.
  if (!GameEconomy::instance) return;
  const int k = Preferences::MAIN_XP;
  set_text(next_coin_reward_txt, std::to_string(GameEconomy::instance->next_reward_coins(k)));
  set_text(next_gem_reward_txt, std::to_string(GameEconomy::instance->next_reward_gems(k)));
}

void UpgradeUIManager::ClaimOpening() {
  // The value 1 marks a level-up reward waiting to be claimed. It is saved, so an unclaimed reward
  // brings the panel back when the screen next starts.
  if (Preferences::ClaimPref != 1) return;
  set_active(claimPannel, true);
  if (GameEconomy::instance) {
    const int k = Preferences::MAIN_XP;
    set_text(coinRewardTxt, std::to_string(GameEconomy::instance->reward_coins(k)));
    set_text(gemRewardTxt, std::to_string(GameEconomy::instance->reward_gems(k)));
  }
  UpdateUI_Elements();
}

void UpgradeUIManager::ClaimClick() {
  brisko_namespace::brisko::click();
  if (Preferences::ClaimPref == 1) {
    if (!GameEconomy::instance) {
      // Keep the claim pending rather than lose the reward.
      engine::log_warn("level-up reward not paid: no economy object in this scene");
    } else {
      // Cleared before the payout, so a second click finds nothing to claim.
      Preferences::ClaimPref = 0;
      GameEconomy::instance->TotalXpReward();
      set_active(claimPannel, false);
      UpdateUI_Elements();
    }
  }
  // Runs whether or not a reward was paid, so the header follows the current MAIN_XP.
  XpNextReward();
}

// Adds to the saved total first, then redraws from it, so the header shows the new sum while the
// shop closes.
void UpgradeUIManager::AddEarnedCoins(int amount) {
  Preferences::total_coins += amount;
  UpdateUI_Elements();
  CLoseShop();
}

void UpgradeUIManager::AddEarnedGems(int amount) {
  Preferences::total_gems += amount;
  UpdateUI_Elements();
  CLoseShop();
}

}  // namespace game
