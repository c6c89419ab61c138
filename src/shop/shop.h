#pragma once
// The shop pop-up with its five tabbed pages (coins, gems, bundles, special, free).
#include <array>
#include <string>

#include "platform/button.h"
#include "platform/component.h"
#include "platform/game_object.h"
#include "platform/image.h"

namespace game {

class Shop : public engine::Component {
 public:
  ENGINE_COMPONENT(Shop)
  engine::Ref<engine::GameObject> shop;  // panel root; its animator plays the opening
  engine::Ref<engine::Button> coins_button, gems_button, bundle_button, special_button, free_button;
  engine::Ref<engine::GameObject> coins_panel, gems_panel, bundles_panel, special_panel, free_panel;
  std::string coin_select, gem_select, bundle_select, special_select, free_select;
  std::string coin_de_select, gem_de_select, bundle_de_select, special_de_select, free_de_select;

  void OpenShop();
  void Close_shop();
  void OpenCoinpanel();
  void OpenGemPanel();
  void OpenBundlepanle();
  void OpenSpecialpanle();
  void OepnFreepanel();

  bool is_open() const;

 private:
  enum Page { kCoins, kGems, kBundles, kSpecial, kFree, kPageCount };
  void show_page(Page page);
  // On the world-selection screen the pictures of worlds 1 and 2 ignore presses while the
  // shop is open; world 3 keeps reacting.
  void set_world_pictures_pressable(bool pressable);
};

}  // namespace game
