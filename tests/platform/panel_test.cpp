// Dialogs marked for the tools that open them: found by name, opened on a page, and shown
// only while they are not shrunk away.
#include "platform/panel.h"

#include <gtest/gtest.h>

#include <string>

#include "sim/driver.h"

namespace {

// Builds a scene with one dialog, which starts shrunk away, and one bar. The callbacks append to a
// shared string, so a test can check which of them ran and in what order.
class PanelTest : public ::testing::Test {
 protected:
  void SetUp() override {
    driver.runtime().registry().add("PanelTest", [this](engine::Scene& scene) {
      engine::GameObject& shop = scene.CreateObject("shop_root");
      shop.transform().setLocalScale({0, 0, 1});
      auto& panel = shop.AddComponent<engine::Panel>();
      panel.name = "shop_panel";
      // The callback outlives this builder lambda, but shop refers to the object itself, so it
      // stays valid as long as that object does.
      panel.open = [this, &shop] {
        opened += "open;";
        shop.transform().setLocalScale({1, 1, 1});
      };
      panel.pages = {{"coins", [this] { opened += "coins;"; }}, {"gems", [this] { opened += "gems;"; }}};
      scene.CreateObject("top_bar").AddComponent<engine::Panel>().kind = engine::Panel::Kind::Bar;
    });
    // The builder has to be registered before its scene is loaded by name.
    driver.load_scene("PanelTest");
  }
  game::sim::Driver driver;
  std::string opened;
};

TEST_F(PanelTest, ADialogIsOpenedByItsNameOrOnOneOfItsPages) {
  std::string error;
  EXPECT_FALSE(engine::Panel::any_dialog_shown(driver.scene())) << "a bar is no dialog";
  ASSERT_TRUE(engine::Panel::open_by_name(driver.scene(), "shop_panel/gems", error)) << error;
  // The dialog's own callback runs before the page's.
  EXPECT_EQ(opened, "open;gems;");
  EXPECT_TRUE(engine::Panel::any_dialog_shown(driver.scene()));
  // The object's name works as well as the panel's, and without a page only open runs, even though
  // the dialog is already shown.
  ASSERT_TRUE(engine::Panel::open_by_name(driver.scene(), "shop_root", error)) << error;
  EXPECT_EQ(opened, "open;gems;open;");
}

TEST_F(PanelTest, AWrongNameOrPageIsRefusedWithWhatThereIs) {
  std::string error;
  EXPECT_FALSE(engine::Panel::open_by_name(driver.scene(), "settings_dialog", error));
  EXPECT_NE(error.find("shop_panel, shop_panel/coins, shop_panel/gems"), std::string::npos) << error;
  EXPECT_EQ(error.find("top_bar"), std::string::npos) << "a bar cannot be opened: " << error;
  EXPECT_FALSE(engine::Panel::open_by_name(driver.scene(), "shop_panel/bundles", error));
  EXPECT_NE(error.find("its pages: coins, gems"), std::string::npos) << error;
  // The panel in shop_panel/bundles exists, yet its open callback must not run either: an unknown
  // page is refused before anything is opened.
  EXPECT_EQ(opened, "");
}

}  // namespace
