/*
 * Builds the achievements and missions dialog in code and wires it to its manager component. The
 * canvas holds a dimmed root that carries AchievmentAndMissionManager; under it stand the dialog,
 * two tab buttons and one scrolling page of cards per tab. Each card is made from a DeedCard
 * entry, and its Achievment component receives the reward, the target and Refs to the texts and
 * images built here. Button callbacks reach the components through Refs checked at the press. The
 * manager's lists are filled in tab order, so their order here is part of the contract.
 */
#include "scenes/achievements_panel_prefab.h"

#include <array>
#include <string>

#include "platform/audio_source.h"
#include "platform/canvas.h"
#include "platform/grid_layout.h"
#include "platform/rect_mask.h"
#include "platform/scroll_view.h"
#include "presentation/brisko.h"
#include "rewards/achievment.h"
#include "rewards/achievment_and_mission_manager.h"
#include "rewards/game_constants.h"
#include "rewards/deeds.h"

namespace game {

namespace {

// ---------------------------------------------------------------------------------------
// Layout (pixels of the 1280 x 720 canvas, origin at the centre, y up)

constexpr int kCanvasOrder = 45;
// Two columns take 560 + 16 + 560 = 1136 of the dialog's width of 1220.
constexpr float kCardW = 560;
constexpr engine::Vec2 kGridSpacing{16, 10};
// The dialog keeps below the screens' top bar (its lower edge at y = 280).
constexpr ui::Box kDialog{0, -42, 1220, 628};
// The tabs are 58 high, so they reach down to 262 - 29 = 233 and stay clear of the view's top edge
// at 209.
constexpr float kTabY = 262;
// The cards scroll in a view from under the tabs to the dialog's foot; at 100 % text all of a
// page's cards fit in it.
constexpr float kViewTop = 209, kViewBottom = -300;
const engine::Color kDim{0, 0, 0, 0.7f};
const engine::Color kInk{0.25f, 0.15f, 0.08f, 1};
const engine::Color kWhite{1, 1, 1, 1};
const engine::Color kBarBack{0.85f, 0.78f, 0.66f, 1};
const engine::Color kBarFill{0.96f, 0.64f, 0.18f, 1};

// A card at 100 % text and at larger sizes. At 100 % the title and description lie beside the
// picture and the reward at the top right; at large text the card is taller, the texts take the
// width beside the picture, the bar runs under them and the reward and the claim button share
// the card's foot.
struct CardLayout {
  explicit CardLayout(const engine::Scene& scene) : size(scene) {}
  // Each pair gives the value at 100 % text first and the one for large text second. Title, bar,
  // reward and claim button are tuned against each other, so a change to one measure needs a check
  // of its neighbours at both sizes.
  float at(float at_100, float large) const { return size.larger(at_100, large); }
  ui::TextSize size;
  // Eight cards make four rows. At 110 with three gaps of 10 they take 470 of the view's 509; at
  // 168 they take 702, which is why the page has to scroll at large text.
  float height() const { return at(110, 168); }
  ui::Box picture() const { return {-228, at(0, 30), 84, 84}; }
  // The picture ends at -228 + 42 = -186. The text starts just right of it at both sizes: -40 -
  // 145 = -185 and 45 - 220 = -175.
  ui::Box title() const { return {at(-40, 45), at(36, 58), at(290, 440), 30}; }
  ui::Box description() const { return {at(-40, 45), at(6, 22), at(290, 440), 24}; }
  // The bar and the claim button overlap in height at both sizes, so the bar must end to the left
  // of the button: 105 against 131 at 100 % text, 119.5 against 130 at large text.
  ui::Box bar() const { return {at(-40, -28), at(-32, -18), at(290, 295), at(24, 34)}; }
  // Half a card is 280 wide. At 100 % the coin amount ends at 170 + 70 + 30 = 270, inside the
  // card; at large text it ends at -150 + 96 + 50 = -4, well before the claim button on the same
  // foot.
  engine::Vec2 reward() const { return {at(170, -150), at(30, -58)}; }
  ui::Box claim() const { return {at(196, 195), at(-26, -52), 130, at(44, 48)}; }
  engine::Vec2 claimed() const { return {at(210, 190), at(0, -52)}; }
};

engine::Text& left_text(engine::Scene& scene, const std::string& name, engine::GameObject& parent, ui::Box box,
                        const std::string& value, float size) {
  engine::Text& text = ui::text(scene, name, parent, box, value, size);
  text.alignment = engine::TextAlign::Left;
  text.color = kInk;
  return text;
}

// One card: picture, title, description, progress bar with its status, reward, claim button.
Achievment& build_card(engine::Scene& scene, engine::GameObject& page, const DeedCard& spec, int index,
                       AchievmentAndMissionManager& panel) {
  // The index runs on across both tabs, so the names stay unique: the first mission card is
  // achievement_card_8.
  const std::string id = "achievement_card_" + std::to_string(index);
  // The position is left at 0, 0 because the page's grid places the cards; only the size counts
  // here, and it must match the grid's cell.
  engine::GameObject& card =
      ui::image(scene, id, page, {0, 0, kCardW, CardLayout(scene).height()}, "achievement_card").gameObject();
  auto& achievement = card.AddComponent<Achievment>();
  achievement.achievmentAnMissionManager = panel;
  achievement.nameAndDiscription = {spec.key, spec.description};
  achievement.total = spec.target;
  achievement.coinsReward = spec.coins;
  achievement.gemsReward = spec.gems;

  const CardLayout at(scene);
  ui::image(scene, id + "_picture", card, at.picture(), spec.picture);
  // This text, the description, the status and the reward amounts are created empty; the builder
  // only hands their Refs to the component.
  achievement.nameOfAcievmentOrMission = left_text(scene, id + "_title", card, at.title(), "", 20);
  achievement.discription = left_text(scene, id + "_description", card, at.description(), "", 16);
  ui::image(scene, id + "_bar", card, at.bar(), "achievement_bar", kBarBack);
  // The fill has the same box as the bar's back, and its horizontal fill method lets a part of the
  // width show without resizing the image.
  engine::Image& fill = ui::image(scene, id + "_fill", card, at.bar(), "achievement_bar", kBarFill);
  fill.fillMethod = engine::FillMethod::Horizontal;
  achievement.filler = fill;
  achievement.statusText = ui::text(scene, id + "_status", card, at.bar(), "", 18);
  achievement.statusText->color = kInk;
  achievement.statusText->size.y = at.bar().h;  // on the bar

  engine::GameObject& rewards = ui::group(scene, id + "_reward", card, at.reward().x, at.reward().y);
  ui::image(scene, id + "_reward_gem_icon", rewards, {at.at(-36, -50), 0, 28, 28}, "icon_gem");
  engine::Text& gems = left_text(scene, id + "_reward_gems", rewards, {at.at(-2, -8), 0, at.at(40, 54), 28}, "", 20);
  ui::image(scene, id + "_reward_coin_icon", rewards, {at.at(30, 38), 0, 28, 28}, "icon_coin");
  engine::Text& coins = left_text(scene, id + "_reward_coins", rewards, {at.at(70, 96), 0, at.at(60, 100), 28}, "", 20);
  // Gems come first and coins second. Each text stands beside its own icon, so swapping the pair
  // would put the amounts next to the wrong pictures.
  achievement.gemsAndCoindReward = {gems, coins};
  achievement.rewardRow = rewards;

  // The callback is stored in the button, so it keeps a Ref that it can test rather than a plain
  // reference to the card.
  const engine::Ref<Achievment> card_ref(achievement);
  engine::Button& claim = ui::button(scene, id + "_claim", card, at.claim(), "CLAIM", "button_green", [card_ref] {
    brisko_namespace::brisko::click();
    if (card_ref) card_ref->clickOnClaimButton();
  });
  // The claim button and the claimed mark below both start hidden, so a new card shows neither
  // state until one is switched on.
  claim.gameObject().SetActive(false);
  achievement.claimButton = claim.gameObject();
  engine::GameObject& mark = ui::group(scene, id + "_claimed", card, at.claimed().x, at.claimed().y);
  ui::image(scene, id + "_claimed_icon", mark, {-44, 0, 36, 36}, "icon_claimed");
  left_text(scene, id + "_claimed_text", mark, {28, 0, 110, 30}, "Claimed", 20);
  mark.SetActive(false);
  achievement.claimedMark = mark;
  return achievement;
}

// A page of cards in two columns, in a view that scrolls them when they are more than it shows.
// Returns the view: showing it shows the page.
struct Page {
  // The view is the masked window and `cards` the group that scrolls inside it. Cards are added to
  // `cards`, while the manager is given `view`, so hiding a page also hides its frame.
  engine::GameObject& view;
  engine::GameObject& cards;
};
Page build_page(engine::Scene& scene, engine::GameObject& dialog, const char* name) {
  engine::Image& view = ui::image(scene, std::string(name) + "_view", dialog,
                                  {0, (kViewTop + kViewBottom) / 2, kDialog.w, kViewTop - kViewBottom}, "", kWhite, true);
  view.gameObject().AddComponent<engine::RectMask>();
  auto& scroll = view.gameObject().AddComponent<engine::ScrollView>();
  // The grid below arranges the cards, so the view must not stack them as well.
  scroll.stackEntries = false;
  scroll.followEnd = false;
  engine::GameObject& page = ui::group(scene, name, view.gameObject());
  auto& grid = page.AddComponent<engine::GridLayout>();
  grid.columns = 2;
  grid.cell = {kCardW, CardLayout(scene).height()};
  grid.spacing = kGridSpacing;
  scroll.content = page;
  return {view.gameObject(), page};
}

}  // namespace

AchievmentAndMissionManager& build_achievements_panel(engine::Scene& scene) {
  engine::GameObject& canvas = scene.CreateObject("achievements_canvas");
  canvas.AddComponent<engine::Canvas>().sortingOrder = kCanvasOrder;
  engine::GameObject& root =
      ui::image(scene, "achievements_panel", canvas, {0, 0, 1280, 720}, "screen_dim", kDim, true).gameObject();
  auto& panel = root.AddComponent<AchievmentAndMissionManager>();
  panel.AceivementOpen = root;
  const engine::Ref<AchievmentAndMissionManager> panel_ref(panel);

  engine::GameObject& dialog = ui::image(scene, "achievements_dialog", root, kDialog, "dialog_panel").gameObject();
  ui::button(scene, "achievements_close", dialog, {kDialog.w / 2 - 52, kDialog.h / 2 - 50, 60, 60}, "X", "button_red", [panel_ref] {
    brisko_namespace::brisko::click();
    if (panel_ref) panel_ref->closeAcheivement();
  });
  // Set before the loop, which reads entry 1, the unselected picture, for both tabs.
  panel.whiteAndBlackSprites = {"achievement_tab_selected", "achievement_tab"};
  const std::array<const char*, 2> tab_names{"ACHIEVEMENTS", "MISSIONS"};
  for (int tab = 0; tab < 2; ++tab) {
    const ui::TextSize size(scene);
    // The two centres lie 300 apart for a width of 280, or 380 apart for 360, which leaves a gap
    // of 20 at both text sizes.
    engine::Button& button = ui::button(scene, std::string("achievements_tab_") + std::to_string(tab), dialog,
                                        {(tab == 0 ? -1 : 1) * size(150, 190), kTabY, size(280, 360), 58}, tab_names[tab],
                                        panel.whiteAndBlackSprites[1], [panel_ref, tab] {
                                          brisko_namespace::brisko::click();
                                          if (panel_ref) panel_ref->clickOnEnableMode(tab);
                                        });
    // Buttons, images and, further down, page views are appended in the same order, so index 0 is
    // achievements and 1 is missions in all three lists, as in the number passed to
    // clickOnEnableMode.
    panel.achievmentsAndMissionsBts.emplace_back(button);
    panel.achievmentsAndMissionsImages.emplace_back(button.GetComponent<engine::Image>());
  }
  const std::array<const std::array<DeedCard, 8>*, 2> tabs{&kAchievementCards, &kMissionCards};
  // Not reset between the tabs: entries 0 to 7 of the manager's card list are achievements and 8
  // to 15 missions.
  int index = 0;
  for (int tab = 0; tab < 2; ++tab) {
    const Page page = build_page(scene, dialog, tab == 0 ? "achievements_page" : "missions_page");
    panel.achievmentsAndMissions.emplace_back(page.view);
    for (const DeedCard& spec : *tabs[static_cast<std::size_t>(tab)])
      panel.achivemnets.emplace_back(build_card(scene, page.cards, spec, index++, panel));
  }
  scene.CreateObject("power_up_1", &root).AddComponent<engine::AudioSource>().clip = "power_up_coin";
  // Makes the action for one tab; the number is captured by value, as the returned callback
  // outlives this call.
  const auto tab = [panel_ref](int n) {
    return [panel_ref, n] {
      if (panel_ref) panel_ref->clickOnEnableMode(n);
    };
  };
  ui::panel(dialog, "achievements_panel", [panel_ref] {
    if (panel_ref) panel_ref->OpenAchievementpanel();
  }, {{"achievements", tab(0)}, {"missions", tab(1)}});
  // Only the root is switched off, after all its children are in place; the canvas stays active.
  // The manager sits on this root, so the callbacks that open it go through panel_ref.
  root.SetActive(false);
  return panel;
}

// The icon is a square 10 smaller than the button's height, so a box narrower than that would let
// it stick out at the sides.
engine::Button& build_achievements_button(engine::Scene& scene, engine::GameObject& parent, ui::Box box,
                                          AchievmentAndMissionManager& panel) {
  const engine::Ref<AchievmentAndMissionManager> panel_ref(panel);
  engine::Button& button = ui::button(scene, "achievements_button", parent, box, "", "button_achievements", [panel_ref] {
    brisko_namespace::brisko::click();
    if (panel_ref) panel_ref->OpenAchievementpanel();
  });
  ui::image(scene, "achievements_button_icon", button.gameObject(), {0, 0, box.h - 10, box.h - 10}, "icon_trophy");
  return button;
}

}  // namespace game
