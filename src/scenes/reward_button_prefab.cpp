/*
 * Builds a rewarded-video button showing a play icon, the amount and a currency icon. The kind
 * selects the reward component, and that component's rules supply the amount, so the label follows
 * the rules and is not typed in here.
 */
#include "scenes/reward_button_prefab.h"

#include "ads/brisko_rewarded_canvas.h"
#include "ads/brisko_rewarded_gems.h"
#include "ads/rewarded_levelmap.h"

namespace game {

namespace {

RewardedVideoButton& attach(engine::GameObject& object, RewardButtonKind kind) {
  switch (kind) {
    case RewardButtonKind::Coins: return object.AddComponent<Brisko_Rewarded_Canvas>();
    case RewardButtonKind::Gems: return object.AddComponent<Brisko_Rewarded_Gems>();
    case RewardButtonKind::MapCoins: return object.AddComponent<RewardedLevelmap>();
  }
  // Reached only by a value outside the listed kinds, which is treated as Coins.
  return object.AddComponent<Brisko_Rewarded_Canvas>();
}

}  // namespace

RewardedVideoButton& build_reward_button(engine::Scene& scene, engine::GameObject& parent, const std::string& name,
                                         ui::Box box, RewardButtonKind kind) {
  // The button's action is added by the reward component itself.
  engine::Button& button = ui::button(scene, name, parent, box, "", "button_video_reward", {});
  // Must come before attach: clearing afterwards would also remove the action added by the reward
  // component.
  button.onClick.clear();
  engine::GameObject& object = button.gameObject();
  RewardedVideoButton& reward = attach(object, kind);

  const float icon = box.h * 0.62f;
  // Puts the icon 10 inside the left edge. A 200 by 60 box gives an icon of 37.2 centred at -71.4,
  // and the currency icon mirrors it at 71.4.
  const float left = -box.w / 2 + icon / 2 + 10;
  ui::image(scene, name + "_play", object, {left, 0, icon, icon}, "icon_video_play");
  const RewardRules& rules = reward.rules();
  // If the rules grant both, only the gems are shown.
  const bool gems = rules.gems > 0;
  const std::string amount = "+" + std::to_string(gems ? rules.gems : rules.coins);
  engine::Text& label = ui::text(scene, name + "_amount", object, {6, 0, box.w * 0.42f, box.h}, amount, box.h * 0.46f);
  label.color = engine::Color::white();
  ui::image(scene, name + "_currency", object, {box.w / 2 - icon / 2 - 10, 0, icon, icon}, gems ? "icon_gem" : "icon_coin");
  return reward;
}

}  // namespace game
