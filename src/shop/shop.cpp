/*
 * Opens and closes the shop dialog and switches between its five pages. Each page method passes
 * its page to `show_page`, which updates all tab buttons and panels in one pass, so exactly one
 * page is chosen. On the world-selection screen, opening also switches off the picture buttons
 * behind the shop, and closing switches them on again.
 */
#include "shop/shop.h"

#include "platform/scene.h"
#include "presentation/dialogs.h"

namespace game {

namespace {
constexpr const char* kWorldSelection = "WorldSelection";
}

// Judged by scale, not by the active flag: a scale of zero on either axis counts as closed, and so
// does a missing dialog.
bool Shop::is_open() const {
  if (!shop) return false;
  const engine::Vec3 s = shop->transform().localScale();
  return s.x > 0 && s.y > 0;
}

void Shop::OpenShop() {
  show_dialog(shop);
  // Each opening starts on the coin page, whichever page was shown last.
  OpenCoinpanel();
  if (scene().name() == kWorldSelection) set_world_pictures_pressable(false);
}

void Shop::Close_shop() {
  hide_dialog(shop);
  if (scene().name() == kWorldSelection) set_world_pictures_pressable(true);
}

void Shop::OpenCoinpanel() { show_page(kCoins); }
void Shop::OpenGemPanel() { show_page(kGems); }
void Shop::OpenBundlepanle() { show_page(kBundles); }
void Shop::OpenSpecialpanle() { show_page(kSpecial); }
void Shop::OepnFreepanel() { show_page(kFree); }

void Shop::show_page(Page page) {
  // All four arrays must follow the numbering of `Page`, because one index picks the button, panel
  // and both sprites.
  const std::array<const engine::Ref<engine::Button>*, kPageCount> buttons{&coins_button, &gems_button, &bundle_button,
                                                                          &special_button, &free_button};
  const std::array<const engine::Ref<engine::GameObject>*, kPageCount> panels{&coins_panel, &gems_panel, &bundles_panel,
                                                                             &special_panel, &free_panel};
  const std::array<const std::string*, kPageCount> selected{&coin_select, &gem_select, &bundle_select, &special_select,
                                                            &free_select};
  const std::array<const std::string*, kPageCount> deselected{&coin_de_select, &gem_de_select, &bundle_de_select,
                                                              &special_de_select, &free_de_select};
  for (int i = 0; i < kPageCount; ++i) {
    const auto index = static_cast<std::size_t>(i);
    const bool chosen = i == page;
    if (const auto& button = *buttons[index]) {
      // A button without an image is skipped, and its panel still switches.
      if (auto* image = button->GetComponent<engine::Image>()) image->sprite = chosen ? *selected[index] : *deselected[index];
    }
    if (const auto& panel = *panels[index]) panel->SetActive(chosen);
  }
}

void Shop::set_world_pictures_pressable(bool pressable) {
  for (const char* name : {"table_1", "table_2"}) {
    engine::GameObject* picture = scene().Find(name, true);
    // A picture that is not found is passed over.
    if (!picture) continue;
    if (auto* button = picture->GetComponent<engine::Button>()) button->enabled = pressable;
  }
}

}  // namespace game
