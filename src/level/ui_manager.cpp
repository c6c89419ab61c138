/*
 * Passes HUD requests on to the part that shows them: earnings and remaining customers to target,
 * clock, pace and XP to other_ui, results to level_complete. It keeps no figures itself; earnings
 * are read back from target. TimesUP goes the other way, into the level driver.
 */
#include "level/ui_manager.h"

#include "level/level_complete.h"
#include "level/other_ui.h"
#include "level/restaurant_manager.h"
#include "level/target.h"
#include "platform/required_references.h"

namespace game {

void UIManager::ListRequiredReferences(engine::RequiredReferences& refs) const {
  refs.need(restaurant_manager, "restaurant_manager");
  refs.need(target, "target");
  refs.need(other_ui, "other_ui");
  refs.need(level_complete, "level_complete");
}

// Also sets the target that AddCoins measures the star bar against, so it has to come before the
// first earnings.
void UIManager::ShowTargetDialogue(int coins, int level) {
  target->ShowTarget(coins, level);
}
void UIManager::ShowRemainingCustomer(int rem_cust) {
  target->ShowRemCustomers(rem_cust);
}
void UIManager::AddCoins(int reward, int tip) {
  target->AddCoins(reward, tip);
}
// Stops at zero: taking 30 from 20 leaves 0, and the tips are cut to match.
void UIManager::SubtractCoins(int amount) {
  target->SubtractCoins(amount);
}
// Tips are already included: a reward of 10 with a tip of 2 reads 12 here. Without a target it
// reads 0.
int UIManager::Give_Total_Earnings() const { return target ? target->earned_coins : 0; }
int UIManager::Give_Tip_Earnings() const { return target ? target->tip : 0; }
void UIManager::SetLevelTime(int level_time) {
  other_ui->playTimer(level_time);
}
void UIManager::SetPace(int percent) {
  other_ui->SetPace(percent);
}
void UIManager::ShowWonAtPace(int percent) {
  level_complete->ShowPace(percent);
}
void UIManager::StopTimer() {
  other_ui->StopTimer();
}
void UIManager::UpdateCustomerCounter(int n) {
  other_ui->UpdateCustomerCounter(n);
}
void UIManager::Add_XP(int xp) {
  other_ui->Add_XP(xp);
}
void UIManager::ShowLevelComplete(int t_customers, int served_customers, int t_earnings, int tip, float star_value) {
  level_complete->ShowLevelComplete(t_customers, served_customers, t_earnings, tip, star_value);
}
void UIManager::ShowLevelFailed(int t_customers, int served_customers, int t_earnings, int target_coins) {
  level_complete->LevelFailed(t_customers, served_customers, t_earnings, target_coins);
}
void UIManager::TimesUP() {
  restaurant_manager->TimesUp();
}

}  // namespace game
