/*
 * Handles the main menu's buttons: a handler loads a scene, opens a page from the web settings or
 * asks for an advert, while a coroutine begun at start brings in the banner after a delay.
 */
#include "progression/main_menu.h"

#include "state/game_manager_old.h"
#include "platform/runtime.h"
#include "platform/settings.h"
#include "presentation/brisko.h"
#include "progression/ad_requests.h"
#include "progression/web_address.h"

namespace game {

void MainMenu::Start() { StartCoroutine(show_banner_later()); }

engine::Routine MainMenu::show_banner_later() {
  co_await engine::wait(kBannerDelay);
  AdRequests::show_banner("main menu");
}

void MainMenu::PLAY() {
  brisko_namespace::brisko::click();
  engine::Runtime::current()->LoadScene("WorldSelection");
}

void MainMenu::ShopOpen() {
  GameManager_old& manager = GameManager_old::Instance();
  // Both fields are set before the load is requested, so whatever the next scene reads from the
  // shared manager is already in place.
  manager.shop_open = true;
  manager.scene_name = "MainMenu";
  engine::Runtime::current()->LoadScene("UpgradeScene");
}

void MainMenu::MoreGames() { open_web_address(web_addresses().more_games); }

void MainMenu::PRIVACYPOLICY() { open_web_address(web_addresses().privacy_policy); }

void MainMenu::AdsButton() { AdRequests::request_interstitial("main menu"); }

}  // namespace game
