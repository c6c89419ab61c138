#include "level/target.h"

#include <algorithm>

#include <string>

#include "platform/required_references.h"
#include "platform/tween.h"
#include "presentation/dialogs.h"

namespace game {

void Target::ListRequiredReferences(engine::RequiredReferences& refs) const {
  refs.need(target_dialogue, "target_dialogue");
  refs.need(dialogue_target_text, "dialogue_target_text");
  refs.need(dialogue_level_text, "dialogue_level_text");
  refs.need(topBar_target_text, "topBar_target_text");
  refs.need(rem_customers_text, "rem_customers_text");
}

void Target::ShowTarget(int coins, int level) {
  target_coins = coins;
  dialogue_target_text->text = std::to_string(coins);
  topBar_target_text->text = "0 / " + std::to_string(coins);
  dialogue_level_text->text = "LEVEL " + std::to_string(level);
  show_dialog(*target_dialogue);
  StartCoroutine(close_target_dialogue());
}

engine::Routine Target::close_target_dialogue() {
  co_await engine::wait(2.5);
  if (!target_dialogue) co_return;
  stop_dialog_animation(*target_dialogue);
  co_await engine::wait(0.5);
  if (!target_dialogue) co_return;
  close_dialog(*target_dialogue, 1.0, engine::Ease::OutBounce);
}

void Target::AddCoins(int reward, int tip_got) {
  earned_coins += reward + tip_got;
  tip += tip_got;
  show_top_bar(" / ");
  fill_star_bar();
}

void Target::SubtractCoins(int amount) {
  const bool to_zero = earned_coins - amount <= 0;
  earned_coins = to_zero ? 0 : earned_coins - amount;
  // Tips are part of the earnings: a loss that eats into them leaves no more tips than
  // earnings, or the completion dialog would show negative dish earnings.
  tip = std::min(tip, earned_coins);
  show_top_bar(to_zero ? " /" : " / ");  // the read-out at zero has no space after the slash
}

void Target::ShowRemCustomers(int n) {
  rem_customers_text->text = std::to_string(n);
}

void Target::show_top_bar(const char* separator) {
  if (topBar_target_text)
    topBar_target_text->text = std::to_string(earned_coins) + separator + std::to_string(target_coins);
}

// The bar fills towards its new value instead of jumping there.
void Target::fill_star_bar() {
  if (!stars_to_be_filled || earned_coins < target_coins) return;
  const int surplus = earned_coins - target_coins;
  const float fill = surplus >= 40 ? 1.0f : surplus >= 20 ? 0.6f : 0.3f;
  if (fill == star_fill_) return;
  star_fill_ = fill;
  star_tween_.cancel();
  star_tween_ = engine::tween::fill(*stars_to_be_filled, fill, kStarFillSeconds).ease(engine::Ease::InOutQuad);
}

}  // namespace game
