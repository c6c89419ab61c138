/*
 * Builds the shop: a panel with a row of five tabs, each with a page of offers, and a Shop
 * component on the panel's root whose methods open the pages. Position ties the parts together:
 * the tab table, the arrays of Shop fields and the switch that fills the pages share one index.
 * Paying and reporting purchases go through the caller's ShopHooks, copied into the packs and
 * bundles. The panel starts at zero scale, and the coins page is opened once every tab, page and
 * picture name is set.
 */
#include "scenes/shop_panel_prefab.h"

#include <array>
#include <span>
#include <string>
#include <utility>
#include <vector>

#include "platform/animator.h"
#include "presentation/brisko.h"
#include "scenes/reward_button_prefab.h"
#include "scenes/ui_prefabs.h"
#include "scenes/upgrade_card_slots.h"
#include "shop/coin_pack.h"
#include "shop/gem_pack.h"
#include "shop/shop.h"
#include "upgrades/daily_special.h"
#include "upgrades/upgrade_bundle.h"

namespace game {

namespace {

using engine::GameObject;

struct CoinPackOffer {
  int gems;
  int coins;
};

// A gem brings 100, 125 and 140 coins in turn, so the last pack sets the rate that the gem packs
// have to stay above.
constexpr std::array<CoinPackOffer, 3> kCoinPacks{{{5, 500}, {12, 1500}, {25, 3500}}};

// A gem costs more here than the best coin pack pays for one (140 coins), so a round trip
// only loses; the larger packs are the better buys.
struct GemPackOffer {
  int coins;
  int gems;
};

// A gem costs 160, about 154 and 146 coins in turn, above the 140 it can bring. Buying 25 gems for
// 3650 coins and selling them for 3500 loses 150; a change to either table has to keep that gap.
constexpr std::array<GemPackOffer, 3> kGemPacks{{{800, 5}, {1850, 12}, {3650, 25}}};
constexpr int kBundleDiscountPercent = 20;
constexpr int kSpecialDiscountPercent = 40;
constexpr float kPanelH = 560;  // clear of the screens' top bars
constexpr float kPageY = -40;
constexpr float kTabY = 220;
// kTabIconWidth is the icon's strip at the left of a tab. A label is moved right by half of it and
// narrowed by all of it: a tab 150 wide leaves 110 centred at 20, so from -35 to the right edge at
// 75.
constexpr float kTabHeight = 48, kTabIconWidth = 40;

// At 100 % text and at 150 % (`ui::TextSize`): a wider panel with wider tabs, cards and buttons,
// and taller cards on the bundle and special pages, for larger labels and prices. The panel
// keeps left of the level's shop button.
struct ShopLayout {
  explicit ShopLayout(const engine::Scene& scene) : size(scene) {}
  ui::TextSize size;
  // With five tabs the outermost edge is 2 * 165 + 75 = 405 from the middle, inside the half width
  // of 450; at large text it is 2 * 184 + 89 = 457, inside 490.
  float panel_w() const { return size(900, 980); }
  float tab_spacing() const { return size(165, 184); }
  float tab_w() const { return size(150, 178); }
  // The coin and gem packs.
  float pack_spacing() const { return size(250, 300); }
  float pack_w() const { return size(220, 280); }
  float pack_buy_w() const { return size(170, 240); }
  // The two bundles.
  float bundle_spacing() const { return size(420, 460); }
  // Two cards stand half a spacing either side of the middle: the outer edge is 210 + 200 = 410
  // from it, or 230 + 225 = 455 at large text.
  engine::Vec2 bundle() const { return {size(400, 450), size(320, 400)}; }
  // The free videos.
  float free_spacing() const { return size(300, 340); }
  float free_w() const { return size(240, 300); }
};
const engine::Color kPanelColor{0.95f, 0.9f, 0.8f, 1};
const engine::Color kPackColor{1, 0.97f, 0.85f, 1};

struct TabSpec {
  const char* button_name;
  const char* label;
  const char* page_name;
  const char* sprite;  // "<sprite>_select" / "<sprite>_de_select"
  // The method that shows the page, kept as a member pointer so that the tab button and the page
  // entry of ui::panel can both call it on the live Shop.
  void (Shop::*open)();
};

// The order is binding: build_shop_panel matches the rows by index with its field arrays and its
// switch, so a row that moves or is added needs the same change in each.
constexpr std::array<TabSpec, 5> kTabs{{
    {"coins_button", "COINS", "coins_panel", "button_shop_coins", &Shop::OpenCoinpanel},
    {"gems_button", "GEMS", "gems_panel", "button_shop_gems", &Shop::OpenGemPanel},
    {"bundle_button", "BUNDLES", "bundles_panel", "button_shop_bundles", &Shop::OpenBundlepanle},
    {"special_button", "SPECIAL", "special_panel", "button_shop_special", &Shop::OpenSpecialpanle},
    {"free_button", "FREE", "free_panel", "button_shop_free", &Shop::OepnFreepanel},
}};


// The free page: a video for coins and a video for gems.
struct FreeOffer {
  const char* name;
  const char* picture;
  const char* caption;
  RewardButtonKind kind;
};
constexpr std::array<FreeOffer, 2> kFreeOffers{{
    {"free_coins", "shop_free_coins", "Watch a video", RewardButtonKind::Coins},
    {"free_gems", "shop_free_gems", "Watch a video", RewardButtonKind::Gems},
}};

engine::AnimationClip opening_clip() {
  engine::AnimationClip clip;
  clip.name = "open";
  clip.length = 0.35f;
  clip.tracks.push_back({engine::AnimatedProperty::Scale,
                         {{0.0f, {0, 0, 1}}, {0.25f, {1.08f, 1.08f, 1}}, {0.35f, {1, 1, 1}}}});
  return clip;
}

// One pack's card: its picture, what it gives and a buy button showing its price. The caller
// sets the pack's terms.
template <class Pack>
Pack& build_pack_card(engine::Scene& scene, engine::GameObject& page, std::size_t i, const std::string& kind,
                      const std::string& gives, const std::string& costs) {
  const ShopLayout at(scene);
  // The number counts from 1: for kind "coin" and i = 0 the card is coin_pack_1, its picture
  // shop_coins_1 and its button coin_pack_1_buy.
  const std::string name = kind + "_pack_" + std::to_string(i + 1);
  // Cards for i = 0, 1, 2 land at -250, 0 and 250 at normal text. The cast comes before the
  // subtraction because i is unsigned and 0 - 1 would wrap round to a huge number.
  const float x = (static_cast<float>(i) - 1) * at.pack_spacing();
  engine::Image& card = ui::image(scene, name, page, {x, 0, at.pack_w(), 300}, "shop_pack_panel", kPackColor);
  auto& pack = card.gameObject().AddComponent<Pack>();
  ui::image(scene, name + "_picture", card.gameObject(), {0, 60, 120, 120}, "shop_" + kind + "s_" + std::to_string(i + 1));
  ui::text(scene, name + "_" + kind + "s", card.gameObject(), {0, -20, at.pack_w() - 20, 36}, gives, 26);
  // The button keeps the pack, not its terms, so the prices the caller sets after this returns are
  // in force when Buy runs.
  const engine::Ref<Pack> pack_ref(pack);
  ui::button(scene, name + "_buy", card.gameObject(), {0, -100, at.pack_buy_w(), 56}, costs, "button_green", [pack_ref] {
    if (pack_ref) pack_ref->Buy();
  });
  return pack;
}

// Label and terms come from the same row, so what the card shows is what the pack holds. Each pack
// gets its own copy of pay_coins.
void build_coin_page(engine::Scene& scene, engine::GameObject& page, const std::function<bool(int)>& pay_coins) {
  for (std::size_t i = 0; i < kCoinPacks.size(); ++i) {
    const CoinPackOffer offer = kCoinPacks[i];
    auto& pack = build_pack_card<CoinPack>(scene, page, i, "coin", std::to_string(offer.coins) + " coins",
                                           std::to_string(offer.gems) + " gems");
    pack.gems_price = offer.gems;
    pack.coins = offer.coins;
    pack.pay_coins = pay_coins;
  }
}

void build_gem_page(engine::Scene& scene, engine::GameObject& page, const std::function<bool(int)>& pay_gems) {
  for (std::size_t i = 0; i < kGemPacks.size(); ++i) {
    const GemPackOffer offer = kGemPacks[i];
    auto& pack = build_pack_card<GemPack>(scene, page, i, "gem", std::to_string(offer.gems) + " gems",
                                          std::to_string(offer.coins) + " coins");
    pack.coins_price = offer.coins;
    pack.gems = offer.gems;
    pack.pay_gems = pay_gems;
  }
}

std::vector<OfferCard> offer_cards(std::span<const CardSlot> slots) {
  std::vector<OfferCard> cards;
  for (const CardSlot& slot : slots) cards.push_back({slot.table, slot.max_level, slot.title, slot.picture});
  return cards;
}

struct BundleSpec {
  const char* name;
  const char* title;
  const char* picture;
  // Points at a member of WorldCardSlots rather than at data, so the table can be constant while
  // the slots come from the world being built for.
  std::span<const CardSlot> WorldCardSlots::*panel;
};

constexpr std::array<BundleSpec, 2> kBundles{{
    {"kitchen_bundle", "KITCHEN BUNDLE", "shop_bundle_kitchen", &WorldCardSlots::kitchen},
    {"ingredients_bundle", "INGREDIENTS BUNDLE", "shop_bundle_ingredients", &WorldCardSlots::ingredients},
}};
// A bundle's card: title and picture, the upgrades it holds, its price (on two lines at large
// text) and its buy button.
void build_bundle_page(engine::Scene& scene, engine::GameObject& page, const ShopHooks& hooks) {
  const WorldCardSlots slots = world_card_slots(hooks.table);
  const ShopLayout at(scene);
  const ui::TextSize& size = at.size;
  const engine::Vec2 card_size = at.bundle();
  for (std::size_t i = 0; i < kBundles.size(); ++i) {
    const BundleSpec& spec = kBundles[i];
    const float x = (static_cast<float>(i) - 0.5f) * at.bundle_spacing();
    engine::Image& card = ui::image(scene, spec.name, page, {x, 0, card_size.x, card_size.y}, "shop_pack_panel", kPackColor);
    GameObject& o = card.gameObject();
    auto& bundle = o.AddComponent<UpgradeBundle>();
    bundle.cards = offer_cards(slots.*spec.panel);
    bundle.discount_percent = kBundleDiscountPercent;
    bundle.bought = hooks.upgrades_bought;
    const std::string name = spec.name;
    ui::text(scene, name + "_title", o, {size(56, 42), size(120, 155), size(290, 360), 36}, spec.title, 23);
    ui::image(scene, name + "_picture", o, {size(-130, -175), size(108, 145), 84, 84}, spec.picture);
    // The contents read from the top of their box down.
    const float contents_top = size(75, 100), contents_h = size(110, 150);
    // The centre is worked out from a fixed top: 75 - 110 / 2 = 20, or 100 - 150 / 2 = 25 at large
    // text. The height of 110 passed here is then replaced by contents_h, and top alignment keeps
    // a short list against that edge.
    bundle.contents_text = ui::text(scene, name + "_contents", o, {0, contents_top - contents_h / 2, card_size.x - 30, 110}, "", 20);
    bundle.contents_text->verticalAlignment = engine::TextVerticalAlign::Top;
    bundle.contents_text->size.y = contents_h;
    bundle.price_text = ui::text(scene, name + "_price", o, {0, size(-62, -92), card_size.x - 30, 32}, "", 22);
    bundle.price_text->size.y = size.larger(32, 72);  // two lines at large text
    const engine::Ref<UpgradeBundle> bundle_ref(bundle);
    bundle.buy_button = ui::button(scene, name + "_buy", o, {0, size(-118, -160), 170, 56}, "BUY", "button_green", [bundle_ref] {
      if (bundle_ref) bundle_ref->Buy();
    });
    // Comes last, when the cards, discount, texts and button are all in place; the contents and
    // price texts were made empty.
    bundle.Update();
  }
}

// The special's card: title, picture, what it is (on two lines at large text), its price and
// its buy button.
void build_special_page(engine::Scene& scene, engine::GameObject& page, const ShopHooks& hooks) {
  const WorldCardSlots slots = world_card_slots(hooks.table);
  const ui::TextSize size(scene);
  engine::Image& card =
      ui::image(scene, "daily_special", page, {0, 0, size(600, 760), size(320, 400)}, "shop_pack_panel", kPackColor);
  GameObject& o = card.gameObject();
  auto& special = o.AddComponent<DailySpecial>();
  // One list holds both panels' upgrades, kitchen first, so indexes from the kitchen's count on
  // belong to ingredients.
  special.cards = offer_cards(slots.kitchen);
  for (const OfferCard& c : offer_cards(slots.ingredients)) special.cards.push_back(c);
  special.discount_percent = kSpecialDiscountPercent;
  special.bought = hooks.upgrades_bought;
  ui::text(scene, "daily_special_title", o, {0, size(120, 155), 560, 40}, "TODAY'S SPECIAL", 30);
  special.picture = ui::image(scene, "daily_special_picture", o, {size(-170, -245), size(0, 20), 150, 150}, "shop_special");
  const float column_x = size(80, 95), column_w = size(380, 500);
  special.name_text = ui::text(scene, "daily_special_name", o, {column_x, size(40, 70), column_w, 70}, "", 24);
  special.name_text->size.y = size(70, 96);
  special.price_text = ui::text(scene, "daily_special_price", o, {column_x, size(-30, -35), column_w, 36}, "", 22);
  special.price_text->size.y = size.larger(36, 80);  // two lines at large text
  const engine::Ref<DailySpecial> special_ref(special);
  special.buy_button = ui::button(scene, "daily_special_buy", o, {column_x, size(-110, -140), 170, 56}, "BUY", "button_green", [special_ref] {
    if (special_ref) special_ref->Buy();
  });
  special.Update();
}

void build_free_page(engine::Scene& scene, engine::GameObject& page) {
  const ShopLayout at(scene);
  for (std::size_t i = 0; i < kFreeOffers.size(); ++i) {
    const FreeOffer& offer = kFreeOffers[i];
    const float x = (static_cast<float>(i) - 0.5f) * at.free_spacing();
    engine::Image& card = ui::image(scene, offer.name, page, {x, 0, at.free_w(), 300}, "shop_pack_panel", kPackColor);
    ui::image(scene, std::string(offer.name) + "_picture", card.gameObject(), {0, 62, 120, 120}, offer.picture);
    ui::text(scene, std::string(offer.name) + "_caption", card.gameObject(), {0, -24, at.free_w() - 20, 36}, offer.caption, 24);
    // No hook is passed on this page: the reward component on the button's own object, chosen by
    // kind, carries the reward.
    build_reward_button(scene, card.gameObject(), std::string(offer.name) + "_watch", {0, -100, 190, 60}, offer.kind);
  }
}

}  // namespace

Shop& build_shop_panel(engine::Scene& scene, engine::GameObject& canvas, ShopHooks hooks) {
  const ShopLayout at(scene);
  const ui::Box panel{0, 0, at.panel_w(), kPanelH};
  engine::Image& root_image = ui::image(scene, "coins_shop_panel", canvas, panel, "shop_panel", kPanelColor, true);
  engine::GameObject& root = root_image.gameObject();
  root.transform().setLocalScale({0, 0, 1});
  auto& animator = root.AddComponent<engine::Animator>();
  animator.clips.push_back(opening_clip());
  // Unscaled time lets the panel open while the game's time is stopped.
  animator.unscaledTime = true;
  animator.enabled = false;

  auto& shop = root.AddComponent<Shop>();
  shop.shop = root;
  const engine::Ref<Shop> shop_ref(shop);
  ui::text(scene, "shop_title", root, {at.size(-300, -370), at.size(250, 244), 240, 44}, "SHOP", 36).size.y =
      at.size(44, 58);  // inside the panel's top

  // Pointers to Shop's own Ref fields, in the order of kTabs, so the loop can store each button
  // and page by index. Two swapped entries would still compile and bind a tab to the wrong page.
  const std::array<engine::Ref<engine::Button>*, 5> buttons{&shop.coins_button, &shop.gems_button, &shop.bundle_button,
                                                           &shop.special_button, &shop.free_button};
  const std::array<engine::Ref<engine::GameObject>*, 5> pages{&shop.coins_panel, &shop.gems_panel, &shop.bundles_panel,
                                                             &shop.special_panel, &shop.free_panel};
  for (std::size_t i = 0; i < kTabs.size(); ++i) {
    const TabSpec& tab = kTabs[i];
    const float x = (static_cast<float>(i) - 2) * at.tab_spacing(), tab_w = at.tab_w();
    auto open = tab.open;
    engine::Button& tab_button = ui::button(scene, tab.button_name, root, {x, kTabY - 40, tab_w, kTabHeight}, "",
                                            std::string(tab.sprite) + "_de_select", [shop_ref, open] {
                                              // The click belongs to the tab button; the page
                                              // actions registered further down call the same
                                              // method without it.
                                              brisko_namespace::brisko::click();
                                              if (shop_ref) ((*shop_ref).*open)();
                                            });
    // The tab's picture has its icon on the left; the label takes the rest.
    ui::text(scene, std::string(tab.button_name) + "_label", tab_button.gameObject(),
             {kTabIconWidth / 2 + at.size(0, 4), 0, tab_w - kTabIconWidth - at.size(0, 8), kTabHeight}, tab.label,
             kTabHeight * 0.4f)
        .size.y = kTabHeight;  // on the tab
    *buttons[i] = tab_button;
    // Cards are placed relative to this group, so y 0 on a page is kPageY, 40 below the panel's
    // centre.
    engine::GameObject& page = ui::group(scene, tab.page_name, root, 0, kPageY);
    *pages[i] = page;
    switch (i) {
      case 0: build_coin_page(scene, page, hooks.pay_coins); break;
      case 1: build_gem_page(scene, page, hooks.pay_gems); break;
      case 2: build_bundle_page(scene, page, hooks); break;
      case 3: build_special_page(scene, page, hooks); break;
      default: build_free_page(scene, page); break;
    }
  }
  // From sprite "button_shop_coins" come button_shop_coins_select and button_shop_coins_de_select;
  // the second form also matches the picture each tab is built with.
  const std::array<std::string*, 5> selected{&shop.coin_select, &shop.gem_select, &shop.bundle_select,
                                             &shop.special_select, &shop.free_select};
  const std::array<std::string*, 5> deselected{&shop.coin_de_select, &shop.gem_de_select, &shop.bundle_de_select,
                                               &shop.special_de_select, &shop.free_de_select};
  for (std::size_t i = 0; i < kTabs.size(); ++i) {
    *selected[i] = std::string(kTabs[i].sprite) + "_select";
    *deselected[i] = std::string(kTabs[i].sprite) + "_de_select";
  }

  // In the corner, above the row of tabs.
  ui::button(scene, "shop_close_button", root, {panel.w / 2 - 34, panel.h / 2 - 30, 56, 56}, "X", "button_red",
             [close = std::move(hooks.close), shop_ref] {
               if (!shop_ref) return;
               // A hook given by the caller replaces Close_shop and does not run beside it, so the
               // hook has to do the closing itself.
               if (close) {
                 close(*shop_ref);
               } else {
                 shop_ref->Close_shop();
               }
             });
  shop.OpenCoinpanel();
  std::vector<engine::Panel::Page> tab_pages;
  for (const TabSpec& tab : kTabs) {
    auto open = tab.open;
    tab_pages.push_back({std::string(tab.label), [shop_ref, open] {
                           if (shop_ref) ((*shop_ref).*open)();
                         }});
  }
  // "BUNDLES" becomes "bundles". The cast to unsigned char is needed because tolower is undefined
  // for a negative char.
  for (auto& page : tab_pages)
    for (char& c : page.name) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  ui::panel(root, "shop_panel", [shop_ref] {
    if (shop_ref) shop_ref->OpenShop();
  }, std::move(tab_pages));
  return shop;
}

}  // namespace game
