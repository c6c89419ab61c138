#include "scenes/reward_prefabs.h"

#include "scenes/ui_prefabs.h"

namespace game {
namespace {
const engine::Color kPanelColor{0.98f, 0.94f, 0.85f, 1};
const engine::Color kWhite{1, 1, 1, 1};
}  // namespace

ClaimPanelParts build_claim_panel(engine::Scene& scene, engine::GameObject& canvas, std::function<void()> claim) {
  ClaimPanelParts parts;
  engine::GameObject& root = ui::image(scene, "claimPannel", canvas, {0, 0, 520, 320}, "claim_panel", kPanelColor, true).gameObject();
  ui::text(scene, "claim_title", root, {0, 110, 400, 50}, "LEVEL UP!", 40);
  ui::text(scene, "claim_subtitle", root, {0, 62, 400, 30}, "Your reward", 22);
  parts.coins = &ui::text(scene, "coinRewardTxt", root, {-80, 10, 120, 40}, "", 30);
  parts.gems = &ui::text(scene, "gemRewardTxt", root, {110, 10, 120, 40}, "", 30);
  ui::image(scene, "claim_coin_icon", parts.coins->gameObject(), {-70, 0, 36, 36}, "icon_coin");
  ui::image(scene, "claim_gem_icon", parts.gems->gameObject(), {-70, 0, 36, 36}, "icon_gem");
  ui::button(scene, "claim_button", root, {0, -100, 200, 60}, "CLAIM", "button_green", std::move(claim));
  root.SetActive(false);
  parts.panel = &root;
  const engine::Ref<engine::GameObject> ref(root);
  ui::panel(root, "claim_panel", [ref] {
    if (ref) ref->SetActive(true);
  });
  return parts;
}

NextRewardParts build_next_reward_preview(engine::Scene& scene, engine::GameObject& canvas, float x, float y) {
  NextRewardParts parts;
  ui::text(scene, "next_reward_label", canvas, {x, y, 130, 40}, "Next reward", 17).color = kWhite;
  parts.coins = &ui::text(scene, "next_coin_reward_txt", canvas, {x + 125, y + 13, 90, 24}, "", 17);
  parts.gems = &ui::text(scene, "next_gem_reward_txt", canvas, {x + 125, y - 13, 90, 24}, "", 17);
  for (engine::Text* text : {parts.coins, parts.gems}) text->color = kWhite;
  ui::image(scene, "next_coin_icon", parts.coins->gameObject(), {-52, 0, 20, 20}, "icon_coin");
  ui::image(scene, "next_gem_icon", parts.gems->gameObject(), {-52, 0, 20, 20}, "icon_gem");
  return parts;
}

}  // namespace game
