#pragma once
// The upgrade screen's controller: header read-outs, the two card tabs, the shop, the
// level-up claim panel and the ways out of the screen.
#include <string>

#include "platform/button.h"
#include "platform/component.h"
#include "platform/game_object.h"
#include "platform/image.h"
#include "platform/text.h"
#include "platform/tween.h"
#include "presentation/setting.h"
#include "state/top_bar.h"

namespace game {

class Shop;
struct WorldFacts;

class UpgradeUIManager : public TopBar, public ShopPanelHost {
 public:
  ENGINE_COMPONENT(UpgradeUIManager)
  engine::Ref<engine::GameObject> ingrediatns_panel, kitchen_panel;
  engine::Ref<engine::Image> ing_button, kitchen_button;
  engine::Ref<engine::GameObject> coins_shop_panel;
  std::string light_sp, dark_sp;
  engine::Ref<engine::Text> coins_txt, gems_txt, xp_text, main_xp_text;
  engine::Ref<engine::GameObject> coins_bundles_obj, gems_bundles_obj;
  engine::Ref<engine::GameObject> claimPannel;
  engine::Ref<engine::Text> coinRewardTxt, gemRewardTxt;
  // The next level-up reward, shown in the header.
  engine::Ref<engine::Text> next_coin_reward_txt, next_gem_reward_txt;

  void Start() override;
  void UpdateUI_Elements();
  void Update_UI() override { UpdateUI_Elements(); }
  void Kitchen_Btn();
  void Ingrediants_Btn();
  void CoinShop();
  void GemsShop();
  void coins_btn_fun();
  void gems_btn_fun();
  void CLoseShop() override;
  void PLAYGAME();
  void CrossBtnFUnction();
  void XpNextReward();
  void ClaimOpening();
  void ClaimClick();
  void AddEarnedCoins(int amount);
  void AddEarnedGems(int amount);

 private:
  const WorldFacts& world() const;
  Shop* shop() const;
  void open_shop();
  void show_kitchen_tab(bool kitchen);
  engine::TweenHandle close_tween_;
};

}  // namespace game
