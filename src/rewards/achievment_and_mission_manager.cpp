/*
 * Shows the achievements panel, switches its two tabs and orders the cards. Choosing a tab swaps
 * images, pages and label colours, then refreshes the whole card list rather than one page.
 * Refreshed cards call back into the push methods here, so the order is rebuilt while that loop
 * runs. This works because ordering changes only the sibling positions and leaves the list being
 * looped over untouched.
 */
#include "rewards/achievment_and_mission_manager.h"

#include "platform/scene.h"
#include "platform/text.h"
#include "state/top_bar.h"
#include "worlds/world_facts.h"

namespace game {

void AchievmentAndMissionManager::OpenAchievementpanel() {
  if (AceivementOpen) AceivementOpen->SetActive(true);
  clickOnEnableMode(0);
}

void AchievmentAndMissionManager::clickOnEnableMode(int number) {
  // Anything but 0 means tab 1, so both indices stay within 0 and 1: a number of 5 gives chosen 1
  // and other 0.
  const int chosen = number == 0 ? 0 : 1;
  const int other = 1 - chosen;
  selected_ = chosen;
  // Gives null for an index past the end of a list, so a panel with fewer images, pages or buttons
  // skips those steps.
  const auto at = [](auto& list, int i) { return static_cast<std::size_t>(i) < list.size() ? list[static_cast<std::size_t>(i)].get() : nullptr; };
  if (whiteAndBlackSprites.size() > 1) {
    if (auto* image = at(achievmentsAndMissionsImages, chosen)) image->sprite = whiteAndBlackSprites[0];
    if (auto* image = at(achievmentsAndMissionsImages, other)) image->sprite = whiteAndBlackSprites[1];
  }
  if (auto* page = at(achievmentsAndMissions, other)) page->SetActive(false);
  if (auto* page = at(achievmentsAndMissions, chosen)) page->SetActive(true);
  const auto colour_label = [&](int tab, engine::Color colour) {
    engine::Button* button = at(achievmentsAndMissionsBts, tab);
    engine::GameObject* label = button ? button->transform().GetChild(0) : nullptr;
    if (auto* text = label ? label->GetComponent<engine::Text>() : nullptr) text->color = colour;
  };
  colour_label(chosen, kSelectedText);
  colour_label(other, kOtherText);
  loadMissionsAndAchievments();
  if (AceivementOpen) AceivementOpen->SetActive(true);
}

void AchievmentAndMissionManager::closeAcheivement() {
  if (AceivementOpen) AceivementOpen->SetActive(false);
}

void AchievmentAndMissionManager::loadMissionsAndAchievments() {
  for (const auto& card : achivemnets)
    if (card) card->updateAchievments();
}

// In reverse, so the ready cards keep their order among themselves at the top.
void AchievmentAndMissionManager::pushUpCompletedAchiements() {
  // With ready cards A and C in list order, C is put on top first and A then goes above it, giving
  // A, C.
  for (auto it = achivemnets.rbegin(); it != achivemnets.rend(); ++it)
    if (*it && (*it)->isReadyToClaim) (*it)->transform().SetSiblingIndex(0);
}

void AchievmentAndMissionManager::pushDownCompletedAchiements() {
  // Goes forward, since each card moved becomes the last: claimed cards B and D end as B, D.
  for (const auto& card : achivemnets)
    if (card && card->isClaimed && !card->isReadyToClaim) card->transform().SetAsLastSibling();
}

void AchievmentAndMissionManager::showReward() {
  // A scene that is not a level map gives null here, and the bar is then left alone.
  const WorldFacts* map = world_of_level_map(scene().name());
  if (!map || !map->map.rewards_redraw_top_bar) return;
  if (TopBar* bar = scene().FindObjectOfType<TopBar>()) bar->Update_UI();
}

}  // namespace game
