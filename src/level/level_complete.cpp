/*
 * Fills and opens the result dialogs when a level ends, and pays the bonus that one of them
 * offers. A win writes the figures, fills the star bar, decides which extra dialogs belong to this
 * level and then opens the completion dialog; a loss writes its three texts and opens its own.
 * Both then start a short routine that stops the level clock. The bonus spans two calls: the offer
 * stores the world's price and the kind of bonus, and the claim button later pays from those
 * stored values.
 */
#include "level/level_complete.h"

#include <array>
#include <algorithm>
#include <string>

#include "economy/game_economy.h"
#include "level/hud_prefs.h"
#include "level/ui_manager.h"
#include "platform/required_references.h"
#include "presentation/assists.h"
#include "presentation/dialogs.h"
#include "rewards/achievment_and_mission_handler.h"
#include "rewards/deeds.h"
#include "state/game_manager_old.h"
#include "state/preferences.h"
#include "worlds/world_facts.h"

namespace game {

void LevelComplete::ListRequiredReferences(engine::RequiredReferences& refs) const {
  refs.need(ui_manager, "ui_manager");
  refs.need(level_complete_dialogue, "level_complete_dialogue");
  refs.need(level_failed_dialogue, "level_failed_dialogue");
  refs.need(starts_to_be_filled, "starts_to_be_filled");
  refs.need(pace_badge, "pace_badge");
  refs.need(pace_text, "pace_text");
}

namespace {

constexpr int kRichBonus = 300;
constexpr std::array<int, 6> kRateUsLevels = {5, 10, 15, 25, 30, 35};

// Texts written through here may be left unset in a scene; pace_text is listed as required and is
// written directly.
void set_text(const engine::Ref<engine::Text>& text, const std::string& value) {
  if (text) text->text = value;
}

std::string served_of_total(int served, int total) { return std::to_string(served) + " / " + std::to_string(total); }

int current_level() { return GameEconomy::instance ? GameEconomy::instance->current_level : 1; }

const WorldFacts* current_world() { return world_facts(GameManager_old::Instance().current_table); }

// The first world still for sale while none has been bought, else nothing: the bonus helps
// a player towards the first world they buy.
const WorldFacts* first_world_to_buy() {
  const WorldFacts* first = nullptr;
  for (const WorldFacts* world : all_worlds()) {
    if (!world->is_for_sale()) continue;
    // One bought world ends the whole search with nothing, even when an earlier world in the list
    // was already found to be for sale.
    if (world->bought()) return nullptr;
    if (!first) first = world;
  }
  return first;
}

}  // namespace

void LevelComplete::ShowLevelComplete(int t_customers, int served_customers, int t_earnings, int tip,
                                      float star_value) {
  const int level = current_level();
  fill_completion_texts(t_customers, served_customers, t_earnings, tip);
  show_stars(level, t_earnings, tip, star_value);
  show_level_offers(level);
  show_dialog(level_complete_dialogue);
  if (congrats_par) congrats_par->Play();
  StartCoroutine(stop_clock_soon());
}

void LevelComplete::fill_completion_texts(int t_customers, int served_customers, int t_earnings, int tip) {
  // t_earnings already contains the tips, so the plain earnings are the difference: 340 in all
  // with 40 in tips shows 300, 40 and 340.
  set_text(comp_earnings, std::to_string(t_earnings - tip));
  set_text(comp_served_cusotmers, served_of_total(served_customers, t_customers));
  set_text(comp_tip, std::to_string(tip));
  set_text(comp_t_earnings, std::to_string(t_earnings));
}

void LevelComplete::show_stars(int level, int t_earnings, int tip, float star_value) {
  // Levels 1 to 3 fill the bar whatever star_value says, and return before the two deeds are
  // counted.
  if (level < 4) {
    starts_to_be_filled->fillAmount = 1.0f;
    return;
  }
  starts_to_be_filled->fillAmount = star_value;
  deeds::count(AchievmentAndMissionHandler::Be_a_Millionaire, t_earnings);
  deeds::count(AchievmentAndMissionHandler::Tips_Collector, tip);
}

// The last-level note is decided on its own, while the rate-us request and the bonus exclude each
// other. If kBonusLevel were ever put into kRateUsLevels, the bonus branch would never run.
void LevelComplete::show_level_offers(int level) {
  const WorldFacts* world = current_world();
  if (world && world->last_level_dialogue && level == world->level_count) show_dialog(last_level_dialogue);
  if (std::find(kRateUsLevels.begin(), kRateUsLevels.end(), level) != kRateUsLevels.end()) {
    if (has_rated == 0) show_dialog(rate_us_dialog);
  } else if (const WorldFacts* next = first_world_to_buy(); level == kBonusLevel && next) {
    world_price_ = next->price.coins;
    offer_bonus();
  }
}

void LevelComplete::offer_bonus() {
  const int bank = Preferences::total_coins;
  std::string offer;
  // For a world priced at 1000, a bank of 1200 is offered the flat 300, while a bank of 600 is
  // offered the missing 400.
  if (bank >= world_price_) {
    offer = std::to_string(kRichBonus);
    is_2500 = false;
  } else {
    offer = std::to_string(world_price_ - bank);
  }
  set_text(bonus_txt_1, offer);
  set_text(bonus_txt_2, offer);
  show_dialog(Bonus_Dialog);
}

void LevelComplete::ShowPace(int percent) {
  pace_badge->SetActive(Assists::relaxed(percent));
  pace_text->text = Assists::pace_label(percent);
}

void LevelComplete::bonus_rew_claim_btn() {
  if (world_price_ == 0) {
    // Nothing was offered here: the dialog is shown only with an offer.
  } else if (is_2500) {
    // Adding the gap to the balance as it stands now brings it to exactly the world's price: 600
    // coins towards 1000 gain 400.
    Preferences::total_coins += world_price_ - Preferences::total_coins;
  } else {
    Preferences::total_coins += kRichBonus;
  }
  hide_dialog(Bonus_Dialog);
}

void LevelComplete::LevelFailed(int t_customers, int served_customers, int t_earnings, int target) {
  set_text(fail_served_cusotmers, served_of_total(served_customers, t_customers));
  set_text(fail_target, std::to_string(target));
  set_text(fail_achived, std::to_string(t_earnings));
  show_dialog(level_failed_dialogue);
  StartCoroutine(stop_clock_soon());
}

engine::Routine LevelComplete::stop_clock_soon() {
  co_await engine::wait(0.1);
  ui_manager->StopTimer();
}

}  // namespace game
