#include "scenes/map_rewards_prefab.h"

#include "ads/rewarded_levelmap.h"
#include "scenes/achievements_panel_prefab.h"
#include "scenes/spin_wheel_prefab.h"
#include "scenes/ui_prefabs.h"
#include "state/top_bar.h"

namespace game {

namespace {

// ---------------------------------------------------------------------------------------
// Layout (pixels of the 1280 x 720 canvas, origin at the centre, y up). The maps' advert
// button stands at the far left of the same row; the banner takes x from 320 on.

constexpr ui::Box kTrophy{-465, -305, 70, 70};
constexpr ui::Box kVideo{-290, -307, 200, 60};
constexpr ui::Box kSpin{-45, -292, 210, 58};  // its countdown shows below it

}  // namespace

void build_map_rewards(engine::Scene& scene, engine::GameObject& canvas, const MapRewards& rewards) {
  build_achievements_button(scene, canvas, kTrophy, build_achievements_panel(scene));
  RewardedVideoButton& video = build_reward_button(scene, canvas, "map_reward_video", kVideo, rewards.video);
  if (auto* map_coins = video.as<RewardedLevelmap>(); map_coins && rewards.top_bar)
    map_coins->level_manager = *rewards.top_bar;
  if (rewards.spin_wheel) build_spin_wheel(scene, canvas, kSpin);
}

}  // namespace game
