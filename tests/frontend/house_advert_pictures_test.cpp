#include <gtest/gtest.h>

#include <string>

#include "ads/brisko_ads.h"
#include "frontend/picture_table.h"
#include "platform/ad_services.h"
#include "platform/image.h"
#include "platform/settings.h"
#include "sim/driver.h"

namespace frontend {
namespace {

// House adverts are made while the game runs, so the scene test never sees them: open each
// kind with the default settings and look up every picture they show.
TEST(HouseAdvertPictures, EveryPictureOfTheDefaultAdvertsHasAnEntry) {
  std::string error;
  const auto table = PictureTable::load_folder(PictureTable::default_folder(), error);
  ASSERT_TRUE(table) << error;
  const engine::Settings defaults(std::filesystem::path("/nonexistent/settings.json"));
  for (const engine::HouseGame& game : defaults.ads().house.games)
    EXPECT_TRUE(table->contains(game.picture)) << game.picture;

  game::sim::Driver driver;
  driver.runtime().services().ads = engine::AdServices::from_settings(defaults, 1);
  driver.load_scene("UpgradeScene");
  driver.advance(1);
  game::BriskoAds::instance->ShowBanner(game::BriskoAds::BannerPosition::BottomCenter);
  game::BriskoAds::instance->Show_Mediation_Interstatial();
  auto rewarded = driver.runtime().services().ads->video()->Shared("rewardedVideo", engine::AdFormat::RewardedVideo);
  rewarded->Load();
  driver.advance(1);
  rewarded->Show();
  driver.step(1);
  ASSERT_NE(driver.find("house_advert_bar_fill"), nullptr);
  ASSERT_NE(driver.find("house_banner_strip"), nullptr);
  std::string missing;
  for (const auto* image : driver.find_objects<engine::Image>())
    if (!image->sprite.empty() && !table->contains(image->sprite)) missing += " " + image->sprite;
  EXPECT_EQ(missing, "");
}

}  // namespace
}  // namespace frontend
