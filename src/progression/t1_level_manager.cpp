/*
 * Fills the reward texts and runs the claim of a waiting XP reward. Outside the level map, the
 * start hook shows the next reward and, while ClaimPref is 1, opens the claim panel; ClaimClick
 * then pays and closes it. The waiting state is a preference, so a reward left unclaimed is
 * offered again at a later start.
 */
#include "progression/t1_level_manager.h"

#include <string>

#include "economy/game_economy.h"
#include "platform/log.h"
#include "platform/scene.h"
#include "progression/world_selection.h"
#include "state/preferences.h"
#include "worlds/world_facts.h"

namespace game {
namespace {

void set_text(const engine::Ref<engine::Text>& text, int value) {
  if (text) text->text = std::to_string(value);
}

}  // namespace

void T1LevelManager::before_map_start() {
  // The claim is offered on the world-selection screen, not on the map.
  if (scene().name() == world_facts(table())->level_map) return;
  XpNextReward();
  ClaimOpening();
}

void T1LevelManager::XpNextReward() {
  if (!GameEconomy::instance) return;
  const int level = Preferences::MAIN_XP;
  set_text(next_coin_reward_txt, GameEconomy::instance->next_reward_coins(level));
  set_text(next_gem_reward_txt, GameEconomy::instance->next_reward_gems(level));
}

void T1LevelManager::ClaimOpening() {
  if (Preferences::ClaimPref == 1) {
    // The world cards stop taking touches while the claim panel is up, so a world cannot be chosen
    // behind it.
    if (auto* selection = scene().FindObjectOfType<WorldSelection>(true)) selection->DisableAllButtons();
    if (claimPannel) claimPannel->SetActive(true);
    if (GameEconomy::instance) {
      const int level = Preferences::MAIN_XP;
      set_text(coinRewardTxt, GameEconomy::instance->reward_coins(level));
      set_text(gemRewardTxt, GameEconomy::instance->reward_gems(level));
    }
  }
  // Runs with or without a claim, so the display is refreshed in both cases.
  Update_UI();
}

void T1LevelManager::ClaimClick() {
  if (Preferences::ClaimPref == 1) {
    if (!GameEconomy::instance) {
      engine::log_warn("level-up reward not paid: no economy object in this scene");  // it stays claimable
    } else {
      // Cleared along with the payment, so a further click finds 0 and pays nothing.
      Preferences::ClaimPref = 0;
      GameEconomy::instance->TotalXpReward();
      if (claimPannel) claimPannel->SetActive(false);
      Update_UI();
    }
  }
  XpNextReward();
}

}  // namespace game
