#pragma once
// The achievements panel: two tabbed pages of cards, opened from the level maps. Cards that
// can be claimed rise to the top of their page; claimed ones sink to the bottom.
#include <string>
#include <vector>

#include "platform/button.h"
#include "platform/component.h"
#include "platform/game_object.h"
#include "platform/image.h"
#include "rewards/achievment.h"

namespace game {

class AchievmentAndMissionManager : public engine::Component {
 public:
  ENGINE_COMPONENT(AchievmentAndMissionManager)
  static constexpr engine::Color kSelectedText{254 / 255.0f, 251 / 255.0f, 167 / 255.0f, 1};
  static constexpr engine::Color kOtherText{85 / 255.0f, 51 / 255.0f, 27 / 255.0f, 1};

  std::vector<engine::Ref<engine::GameObject>> achievmentsAndMissions;  // the two pages
  std::vector<engine::Ref<engine::Button>> achievmentsAndMissionsBts;   // each with a text as child 0
  std::vector<std::string> whiteAndBlackSprites;                        // [0] selected, [1] other tab
  std::vector<engine::Ref<engine::Image>> achievmentsAndMissionsImages;
  std::vector<engine::Ref<Achievment>> achivemnets;
  engine::Ref<engine::GameObject> AceivementOpen;

  void OpenAchievementpanel();
  void clickOnEnableMode(int number);
  void closeAcheivement();
  void loadMissionsAndAchievments();
  void pushUpCompletedAchiements();
  void pushDownCompletedAchiements();
  void showReward();

  int selected_tab() const { return selected_; }

 private:
  int selected_ = 0;
};

}  // namespace game
