#pragma once
// The main menu: play, the shop, the maker's other games, the privacy page and an advert.
#include "platform/component.h"
#include "platform/routine.h"

namespace game {

class MainMenu : public engine::Component {
 public:
  ENGINE_COMPONENT(MainMenu)
  static constexpr double kBannerDelay = 1.0;

  void Start() override;
  void PLAY();
  void ShopOpen();
  void MoreGames();
  void PRIVACYPOLICY();
  void AdsButton();

 private:
  engine::Routine show_banner_later();
};

}  // namespace game
