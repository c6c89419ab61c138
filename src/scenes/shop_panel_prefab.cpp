#include "scenes/shop_panel_prefab.h"

#include <array>
#include <string>
#include <utility>

#include "platform/animator.h"
#include "presentation/brisko.h"
#include "scenes/reward_button_prefab.h"
#include "scenes/ui_prefabs.h"
#include "shop/coin_pack.h"
#include "shop/shop.h"

namespace game {

namespace {

struct CoinPackOffer {
  int gems;
  int coins;
};

constexpr std::array<CoinPackOffer, 3> kCoinPacks{{{5, 500}, {12, 1500}, {25, 3500}}};
constexpr float kPackSpacing = 250;
constexpr ui::Box kPanel{0, 0, 900, 560};
constexpr ui::Box kPage{0, -40, 860, 420};
constexpr float kTabY = 220, kTabSpacing = 165;
constexpr float kTabWidth = 150, kTabHeight = 48, kTabIconWidth = 40;
const engine::Color kPanelColor{0.95f, 0.9f, 0.8f, 1};
const engine::Color kPackColor{1, 0.97f, 0.85f, 1};

struct TabSpec {
  const char* button_name;
  const char* label;
  const char* page_name;
  const char* sprite;  // "<sprite>_select" / "<sprite>_de_select"
  void (Shop::*open)();
};

constexpr std::array<TabSpec, 5> kTabs{{
    {"coins_button", "COINS", "coins_panel", "button_shop_coins", &Shop::OpenCoinpanel},
    {"gems_button", "GEMS", "gems_panel", "button_shop_gems", &Shop::OpenGemPanel},
    {"bundle_button", "BUNDLES", "bundles_panel", "button_shop_bundles", &Shop::OpenBundlepanle},
    {"special_button", "SPECIAL", "special_panel", "button_shop_special", &Shop::OpenSpecialpanle},
    {"free_button", "FREE", "free_panel", "button_shop_free", &Shop::OepnFreepanel},
}};

// Pages that hold no offers yet say so instead of showing fake ones.
constexpr std::array<const char*, 3> kComingSoon{"Gem packs coming soon", "Bundles coming soon",
                                                 "Special offers coming soon"};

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
constexpr float kFreeSpacing = 300;

engine::AnimationClip opening_clip() {
  engine::AnimationClip clip;
  clip.name = "open";
  clip.length = 0.35f;
  clip.tracks.push_back({engine::AnimatedProperty::Scale,
                         {{0.0f, {0, 0, 1}}, {0.25f, {1.08f, 1.08f, 1}}, {0.35f, {1, 1, 1}}}});
  return clip;
}

void build_coin_page(engine::Scene& scene, engine::GameObject& page, const std::function<bool(int)>& pay_coins) {
  for (std::size_t i = 0; i < kCoinPacks.size(); ++i) {
    const CoinPackOffer offer = kCoinPacks[i];
    const std::string name = "coin_pack_" + std::to_string(i + 1);
    const float x = (static_cast<float>(i) - 1) * kPackSpacing;
    engine::Image& card = ui::image(scene, name, page, {x, 0, 220, 300}, "shop_pack_panel", kPackColor);
    auto& pack = card.gameObject().AddComponent<CoinPack>();
    pack.gems_price = offer.gems;
    pack.coins = offer.coins;
    pack.pay_coins = pay_coins;
    ui::image(scene, name + "_picture", card.gameObject(), {0, 60, 120, 120}, "shop_coins_" + std::to_string(i + 1));
    ui::text(scene, name + "_coins", card.gameObject(), {0, -20, 200, 36}, std::to_string(offer.coins) + " coins", 26);
    const engine::Ref<CoinPack> pack_ref(pack);
    ui::button(scene, name + "_buy", card.gameObject(), {0, -100, 170, 56}, std::to_string(offer.gems) + " gems",
               "button_green", [pack_ref] {
                 if (pack_ref) pack_ref->Buy();
               });
  }
}

void build_free_page(engine::Scene& scene, engine::GameObject& page) {
  for (std::size_t i = 0; i < kFreeOffers.size(); ++i) {
    const FreeOffer& offer = kFreeOffers[i];
    const float x = (static_cast<float>(i) - 0.5f) * kFreeSpacing;
    engine::Image& card = ui::image(scene, offer.name, page, {x, 0, 240, 300}, "shop_pack_panel", kPackColor);
    ui::image(scene, std::string(offer.name) + "_picture", card.gameObject(), {0, 62, 120, 120}, offer.picture);
    ui::text(scene, std::string(offer.name) + "_caption", card.gameObject(), {0, -24, 220, 36}, offer.caption, 24);
    build_reward_button(scene, card.gameObject(), std::string(offer.name) + "_watch", {0, -100, 190, 60}, offer.kind);
  }
}

}  // namespace

Shop& build_shop_panel(engine::Scene& scene, engine::GameObject& canvas, ShopHooks hooks) {
  engine::Image& root_image = ui::image(scene, "coins_shop_panel", canvas, kPanel, "shop_panel", kPanelColor, true);
  engine::GameObject& root = root_image.gameObject();
  root.transform().setLocalScale({0, 0, 1});
  auto& animator = root.AddComponent<engine::Animator>();
  animator.clips.push_back(opening_clip());
  animator.unscaledTime = true;
  animator.enabled = false;

  auto& shop = root.AddComponent<Shop>();
  shop.shop = root;
  const engine::Ref<Shop> shop_ref(shop);
  ui::text(scene, "shop_title", root, {-300, 250, 240, 44}, "SHOP", 36);

  const std::array<engine::Ref<engine::Button>*, 5> buttons{&shop.coins_button, &shop.gems_button, &shop.bundle_button,
                                                           &shop.special_button, &shop.free_button};
  const std::array<engine::Ref<engine::GameObject>*, 5> pages{&shop.coins_panel, &shop.gems_panel, &shop.bundles_panel,
                                                             &shop.special_panel, &shop.free_panel};
  for (std::size_t i = 0; i < kTabs.size(); ++i) {
    const TabSpec& tab = kTabs[i];
    const float x = (static_cast<float>(i) - 2) * kTabSpacing;
    auto open = tab.open;
    engine::Button& tab_button = ui::button(scene, tab.button_name, root, {x, kTabY - 40, kTabWidth, kTabHeight}, "",
                                            std::string(tab.sprite) + "_de_select", [shop_ref, open] {
                                              brisko_namespace::brisko::click();
                                              if (shop_ref) ((*shop_ref).*open)();
                                            });
    // The tab's picture has its icon on the left; the label takes the rest.
    ui::text(scene, std::string(tab.button_name) + "_label", tab_button.gameObject(),
             {kTabIconWidth / 2, 0, kTabWidth - kTabIconWidth, kTabHeight}, tab.label, kTabHeight * 0.4f);
    *buttons[i] = tab_button;
    engine::GameObject& page = ui::group(scene, tab.page_name, root, kPage.x, kPage.y);
    *pages[i] = page;
    if (i == 0) {
      build_coin_page(scene, page, hooks.pay_coins);
    } else if (i == kTabs.size() - 1) {
      build_free_page(scene, page);
    } else {
      ui::text(scene, std::string(tab.page_name) + "_soon", page, {0, 0, 600, 60}, kComingSoon[i - 1], 30);
    }
  }
  const std::array<std::string*, 5> selected{&shop.coin_select, &shop.gem_select, &shop.bundle_select,
                                             &shop.special_select, &shop.free_select};
  const std::array<std::string*, 5> deselected{&shop.coin_de_select, &shop.gem_de_select, &shop.bundle_de_select,
                                               &shop.special_de_select, &shop.free_de_select};
  for (std::size_t i = 0; i < kTabs.size(); ++i) {
    *selected[i] = std::string(kTabs[i].sprite) + "_select";
    *deselected[i] = std::string(kTabs[i].sprite) + "_de_select";
  }

  ui::button(scene, "shop_close_button", root, {400, 228, 56, 56}, "X", "button_red",
             [close = std::move(hooks.close), shop_ref] {
               if (!shop_ref) return;
               if (close) {
                 close(*shop_ref);
               } else {
                 shop_ref->Close_shop();
               }
             });
  shop.OpenCoinpanel();
  return shop;
}

}  // namespace game
