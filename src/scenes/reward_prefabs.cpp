/*
 * Builds two groups of reward widgets and hands back plain pointers into them; the amount texts
 * start empty and the caller writes the numbers. The claim panel is built inactive, and the action
 * registered with ui::panel switches it on. Sizes given as a pair are chosen by ui::TextSize, the
 * second for large text.
 */
#include "scenes/reward_prefabs.h"

#include "scenes/ui_prefabs.h"

namespace game {
namespace {
const engine::Color kPanelColor{0.98f, 0.94f, 0.85f, 1};
const engine::Color kWhite{1, 1, 1, 1};
}  // namespace

ClaimPanelParts build_claim_panel(engine::Scene& scene, engine::GameObject& canvas, std::function<void()> claim) {
  const ui::TextSize size(scene);
  ClaimPanelParts parts;
  engine::GameObject& root =
      ui::image(scene, "claimPannel", canvas, {0, 0, size(520, 600), size(320, 380)}, "claim_panel", kPanelColor, true)
          .gameObject();
  ui::text(scene, "claim_title", root, {0, size(110, 135), 400, 50}, "LEVEL UP!", 40);
  ui::text(scene, "claim_subtitle", root, {0, size(62, 78), 400, 30}, "Your reward", 22);
  const float amount_y = size(10, 20), amount_w = size(120, 160), icon_x = size(-70, -95);
  parts.coins = &ui::text(scene, "coinRewardTxt", root, {size(-80, -95), amount_y, amount_w, 40}, "", 30);
  parts.gems = &ui::text(scene, "gemRewardTxt", root, {size(110, 135), amount_y, amount_w, 40}, "", 30);
  // The icons are children of the amount texts, so icon_x counts from a text's centre: the coin
  // icon stands at -80 - 70 = -150 on the panel.
  ui::image(scene, "claim_coin_icon", parts.coins->gameObject(), {icon_x, 0, 36, 36}, "icon_coin");
  ui::image(scene, "claim_gem_icon", parts.gems->gameObject(), {icon_x, 0, 36, 36}, "icon_gem");
  ui::button(scene, "claim_button", root, {0, size(-100, -118), 200, 60}, "CLAIM", "button_green", std::move(claim));
  root.SetActive(false);
  parts.panel = &root;
  // The action outlives this function, so it holds a Ref that it tests before use, not the local
  // root.
  const engine::Ref<engine::GameObject> ref(root);
  ui::panel(root, "claim_panel", [ref] {
    if (ref) ref->SetActive(true);
  });
  return parts;
}

// Two rows in a bar 80 high: at large text the label takes two lines and the rows part a little.
NextRewardParts build_next_reward_preview(engine::Scene& scene, engine::GameObject& canvas, float x, float y) {
  const ui::TextSize size(scene);
  NextRewardParts parts;
  ui::text(scene, "next_reward_label", canvas, {x - size(0, 8), y, 130, 40}, "Next reward", 17).color = kWhite;
  const float row = size(13, 16);
  parts.coins = &ui::text(scene, "next_coin_reward_txt", canvas, {x + 125, y + row, 90, 24}, "", 17);
  parts.gems = &ui::text(scene, "next_gem_reward_txt", canvas, {x + 125, y - row, 90, 24}, "", 17);
  for (engine::Text* text : {parts.coins, parts.gems}) {
    text->color = kWhite;
    // The rows lie `row` above and `row` below y, so boxes 2 * row high meet without overlapping:
    // 26 at normal text, 32 at large. This replaces the 24 passed above.
    text->size.y = 2 * row;
  }
  ui::image(scene, "next_coin_icon", parts.coins->gameObject(), {-52, 0, 20, 20}, "icon_coin");
  ui::image(scene, "next_gem_icon", parts.gems->gameObject(), {-52, 0, 20, 20}, "icon_gem");
  return parts;
}

}  // namespace game
