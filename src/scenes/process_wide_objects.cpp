/*
 * Makes sure that the economy, the achievement counters and the ad controller exist, creating only
 * those whose static instance is still null. Scene builders can therefore call it each time, and a
 * scene opened later reuses what is already there.
 */
#include "scenes/process_wide_objects.h"

#include "ads/ads_manager.h"
#include "ads/brisko_ads.h"
#include "economy/game_economy.h"
#include "platform/runtime.h"
#include "platform/settings.h"
#include "rewards/achievment_and_mission_handler.h"

namespace game {

namespace {

// The controller object: `BriskoAds` first, so the identifiers are in place when
// `AdsManager` starts the networks.
void add_ad_controller(engine::Scene& scene) {
  engine::GameObject& object = scene.CreateObject("BriskoAds");
  auto& facade = object.AddComponent<BriskoAds>();
  // Without a settings service the identifiers keep the component's own defaults. When there is
  // one, they are copied here, before AdsManager is added to the same object.
  if (const auto& settings = scene.runtime().services().settings) {
    const engine::AdSettings& ads = settings->ads();
    facade.Android_app_id = ads.mediation.app_id;
    facade.Android_banner_id = ads.mediation.banner_id;
    facade.Android_interstatial_id = ads.mediation.interstitial_id;
    facade.Android_rewarded_id = ads.mediation.rewarded_id;
    facade.Android_second_banner_id = ads.second_network.banner_id;
    facade.Android_second_interstatial_id = ads.second_network.interstitial_id;
    facade.Android_second_rewarded_id = ads.second_network.rewarded_id;
    facade.Android_video_ad_id = ads.video_game_id;
  }
  auto& manager = object.AddComponent<AdsManager>();
  if (const auto& settings = scene.runtime().services().settings) manager.placementId = settings->ads().video_placement;
}

}  // namespace

void add_process_wide_objects(engine::Scene& scene) {
  // Each singleton is checked on its own, so one that is missing is created even when the others
  // already exist.
  if (!GameEconomy::instance) scene.CreateObject("GameEconomy").AddComponent<GameEconomy>();
  if (!AchievmentAndMissionHandler::instance)
    scene.CreateObject("AchievmentAndMissionHandler").AddComponent<AchievmentAndMissionHandler>();
  if (!BriskoAds::instance) add_ad_controller(scene);
}

}  // namespace game
