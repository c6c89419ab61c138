/*
 * Explains each frame's change of the saved coins and gems, or reports it. `check` takes a
 * snapshot of the balances and of what the rules watch, compares it with the one of the frame
 * before to find which rules fired, and lets `possible_totals` combine their amounts. A change
 * that equals none of the totals is a failure. The snapshot is then the base for the next frame,
 * so the check has to run once after every frame, across scene changes too.
 */
#include "sim/invariants_coins.h"

#include <algorithm>
#include <memory>
#include <spdlog/fmt/fmt.h>

#include "ads/rewarded_video_button.h"
#include "economy/game_economy.h"
#include "level/hud_prefs.h"
#include "level/level_complete.h"
#include "level/other_ui.h"
#include "level/restaurant_manager.h"
#include "level/target.h"
#include "platform/runtime.h"
#include "presentation/setting.h"
#include "rewards/achievment.h"
#include "rewards/spin_wheel.h"
#include "shop/coin_pack.h"
#include "shop/gem_pack.h"
#include "sim/invariants_support.h"
#include "state/preferences.h"
#include "upgrades/daily_special.h"
#include "upgrades/upgrade.h"
#include "upgrades/upgrade_bundle.h"

namespace game::sim {

namespace {

using Amount = CoinLedger::Amount;

Amount balances() { return {Preferences::total_coins, Preferences::total_gems}; }

const RestaurantManager* manager_of(const engine::Scene& scene) {
  return scene.FindObjectOfType<RestaurantManager>(true);
}

// Without a `Target` both this and `level_target` give 0, so a declared result then counts as won
// with nothing to bank.
int level_earnings(const engine::Scene& scene) {
  const Target* target = scene.FindObjectOfType<Target>(true);
  return target ? target->earned_coins : 0;
}

int level_target(const engine::Scene& scene) {
  const Target* target = scene.FindObjectOfType<Target>(true);
  return target ? target->target_coins : 0;
}

// The component of type T on the pressed object or on one of its parents.
template <class T>
const T* pressed_part(const engine::GameObject* pressed) {
  for (const engine::GameObject* o = pressed; o; o = o->transform().parent())
    if (const T* part = o->GetComponent<T>()) return part;
  return nullptr;
}

bool pressed_inside(const engine::GameObject* pressed, const engine::GameObject* dialog) {
  return pressed && dialog && is_below(*pressed, *dialog);
}

}  // namespace

// The scene pointer stays null here, so the first check does not count as the same scene and the
// rules that need one stay silent.
CoinLedger::CoinLedger() { last_.balance = balances(); }

CoinLedger::Snapshot CoinLedger::take(const engine::Scene& scene) {
  Snapshot s;
  s.balance = balances();
  s.upgrades_bought = Preferences::UpgradesTotalCounter;
  s.claim_waiting = Preferences::ClaimPref;
  s.has_rated = has_rated;
  s.xp_level = Preferences::MAIN_XP;
  s.scene = &scene;
  s.scene_frame = scene.frame();
  if (const RestaurantManager* manager = manager_of(scene)) s.result_declared = manager->result_declared;
  for (const Upgrade* card : scene.FindObjectsOfType<Upgrade>(true)) s.card_prices.push_back({card->coinPrice, card->gemPrice});
  for (const UpgradeBundle* bundle : scene.FindObjectsOfType<UpgradeBundle>(true))
    s.offer_prices.push_back({bundle, {bundle->price().coins, bundle->price().gems}});
  for (const DailySpecial* special : scene.FindObjectsOfType<DailySpecial>(true))
    s.offer_prices.push_back({special, {special->price().coins, special->price().gems}});
  for (const SpinWheel* wheel : scene.FindObjectsOfType<SpinWheel>(true)) {
    // Prizes, claimed cards and paid videos are kept as sums over the scene, so the rules need
    // only compare two totals, not follow single objects.
    s.wheel_prize.coins += wheel->claimCoins;
    s.wheel_prize.gems += wheel->claimGems;
  }
  for (const Achievment* card : scene.FindObjectsOfType<Achievment>(true)) {
    if (engine::services().prefs->GetString(Achievment::kClaimedPrefix + card->key(), "") != "True") continue;
    s.cards_claimed.coins += card->coinsReward;
    s.cards_claimed.gems += card->gemsReward;
  }
  for (const RewardedVideoButton* button : scene.FindObjectsOfType<RewardedVideoButton>(true)) {
    // A running total: 2 videos at 50 coins give 100, a third makes it 150, and the rule explains
    // the difference of 50.
    s.videos_paid.coins += button->videos_paid() * button->rules().coins;
    s.videos_paid.gems += button->videos_paid() * button->rules().gems;
  }
  if (const Setting* settings = scene.FindObjectOfType<Setting>(true); settings && settings->reset_dialogue) {
    const engine::GameObject& box = *settings->reset_dialogue;
    // A dialogue that is active but scaled down to nothing does not count as offered.
    s.reset_offered = box.activeInHierarchy() && box.transform().localScale().x > 0;
  }
  return s;
}

std::vector<CoinLedger::Explanation> CoinLedger::explanations(const Snapshot& now, const FrameView& view) const {
  std::vector<Explanation> fired;
  // The frame number tells a new scene at a reused address: after frame 900, a scene at frame 1 is
  // another one. Sums taken from two different scenes must not be compared.
  const bool same_scene = now.scene == last_.scene && now.scene_frame >= last_.scene_frame;
  // The reset loads another scene, so its press is gone by the time the balances change; it
  // takes every counter the other rules watch back to its start, so it alone explains them.
  if (!same_scene && last_.reset_offered)
    return {{"resetting the game data brings back the starting balances",
             {{Preferences::total_coins.default_value() - last_.balance.coins,
               Preferences::total_gems.default_value() - last_.balance.gems}},
             true}};
  // Fires only on the frame the result turns declared, so the earnings are explained once. A lost
  // level fires nothing, and coins banked for it would be a fault.
  if (same_scene && !last_.result_declared && now.result_declared) {
    const int earned = level_earnings(view.scene);
    if (earned >= level_target(view.scene)) fired.push_back({"a won level banks its earnings", {{earned, 0}}});
  }
  const engine::Component* offer = pressed_part<UpgradeBundle>(view.pressed);
  if (!offer) offer = pressed_part<DailySpecial>(view.pressed);
  if (offer) {
    // The price comes from the snapshot before the press, as that is what the player saw. A
    // pressed offer also rules out the card rule below, even when the upgrade counter rises.
    for (const auto& [shown, price] : last_.offer_prices)
      if (shown == offer) fired.push_back({"an upgrade offer of the shop costs the price it showed", {{-price.coins, -price.gems}}, true});
  } else if (now.upgrades_bought == last_.upgrades_bought + 1) {
    Explanation paid{"an upgrade costs its card's price", {}};
    // Which card was bought is not known, so the price of any card of the last frame will do:
    // cards at 100 coins and at 5 gems allow {-100, 0} or {0, -5}. The rule is not optional, so a
    // counter that rises without a matching payment fails.
    for (const Amount& price : last_.card_prices) paid.changes.push_back({-price.coins, -price.gems});
    fired.push_back(std::move(paid));
  }
  // The reward is worked out from this frame's level. Without a `GameEconomy` the rule cannot
  // fire, and a reward paid then stays unexplained.
  if (last_.claim_waiting == 1 && now.claim_waiting == 0 && GameEconomy::instance) {
    fired.push_back({"a level-up reward is claimed",
                     {{GameEconomy::instance->reward_coins(now.xp_level), GameEconomy::instance->reward_gems(now.xp_level)}}});
  }
  if (same_scene && last_.wheel_prize != Amount{} && now.wheel_prize == Amount{})
    fired.push_back({"a prize of the wheel is claimed", {last_.wheel_prize}});
  if (same_scene && now.cards_claimed != last_.cards_claimed)
    fired.push_back({"an achievement card pays its reward",
                     {{now.cards_claimed.coins - last_.cards_claimed.coins, now.cards_claimed.gems - last_.cards_claimed.gems}}});
  if (same_scene && now.videos_paid != last_.videos_paid)
    fired.push_back({"a watched reward video pays its button's reward",
                     {{now.videos_paid.coins - last_.videos_paid.coins, now.videos_paid.gems - last_.videos_paid.gems}}});
  if (last_.has_rated == 0 && now.has_rated == 1) fired.push_back({"rating the game gives 5 gems", {{0, 5}}});
  if (const CoinPack* pack = pressed_part<CoinPack>(view.pressed))
    fired.push_back({"a coin pack trades gems for coins", {{pack->coins, -pack->gems_price}}, true});
  if (const GemPack* pack = pressed_part<GemPack>(view.pressed))
    fired.push_back({"a gem pack trades coins for gems", {{-pack->coins_price, pack->gems}}, true});
  if (const OtherUI* hud = view.scene.FindObjectOfType<OtherUI>(true);
      hud && pressed_inside(view.pressed, hud->coins_dialog.get()))
    fired.push_back({"the rate-us follow-up gives 1200 coins", {{1200, 0}}, true});
  // From a balance of 1800 the coins may rise by 700 or by 300, or stay, since a press inside the
  // dialogue need not take the offer.
  if (const LevelComplete* dialogs = view.scene.FindObjectOfType<LevelComplete>(true);
      dialogs && pressed_inside(view.pressed, dialogs->Bonus_Dialog.get()))
    fired.push_back({"the bonus offer tops up to 2500 or gives 300",
                     {{2500 - last_.balance.coins, 0}, {300, 0}}, true});
  return fired;
}

// Builds every sum that takes one change from each fired rule, or none from an optional one. A won
// level of 200 coins and a pressed pack of 100 coins for 5 gems give {200, 0} and {300, -5}. With
// no rule fired only {0, 0} is left, so any change is a fault.
std::vector<Amount> CoinLedger::possible_totals(const std::vector<Explanation>& fired) {
  std::vector<Amount> totals{{0, 0}};
  for (const Explanation& e : fired) {
    std::vector<Amount> next;
    for (const Amount& t : totals) {
      if (e.optional) next.push_back(t);
      for (const Amount& c : e.changes) next.push_back({t.coins + c.coins, t.gems + c.gems});
    }
    totals = std::move(next);
  }
  return totals;
}

std::optional<std::string> CoinLedger::check(const FrameView& view) {
  const Snapshot now = take(view.scene);
  const Amount change{now.balance.coins - last_.balance.coins, now.balance.gems - last_.balance.gems};
  // Has to come before `last_` is replaced, since the rules compare the new snapshot with the old
  // one.
  const auto fired = explanations(now, view);
  const Snapshot before = last_;
  // Stored before any return, so an unexplained change is reported once and the next frame starts
  // from the new balances.
  last_ = now;
  if (now.balance.coins < 0 || now.balance.gems < 0)
    return fmt::format("saved balance is {} coins, {} gems", now.balance.coins, now.balance.gems);
  const auto totals = possible_totals(fired);
  if (std::find(totals.begin(), totals.end(), change) != totals.end()) return std::nullopt;
  std::string rules;
  for (const Explanation& e : fired) rules += (rules.empty() ? "" : "; ") + e.rule;
  return fmt::format("saved coins went {} -> {} and gems {} -> {}; rules seen this frame: {}", before.balance.coins,
                     now.balance.coins, before.balance.gems, now.balance.gems, rules.empty() ? "none" : rules);
}

// Copies of the returned check share one ledger and keep it alive. A second call within a frame
// would compare that frame with itself.
Invariant coin_ledger_invariant(std::shared_ptr<CoinLedger> ledger) {
  return {kCoinLedgerHolds,
          [ledger = std::move(ledger)](const FrameView& view) { return ledger->check(view); }};
}

}  // namespace game::sim
