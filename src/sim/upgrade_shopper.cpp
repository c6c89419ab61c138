#include "sim/upgrade_shopper.h"

#include <algorithm>
#include <charconv>
#include <set>

#include "platform/image.h"
#include "platform/text.h"
#include "state/preferences.h"
#include "upgrades/table_upgrade.h"
#include "upgrades/upgrade.h"
#include "upgrades/upgrade_ui_manager.h"
#include "worlds/world_facts.h"

namespace game::sim {

namespace {

constexpr int kMaxPurchasesPerVisit = 60;

// The whole number a header text shows, or `fallback` when it shows none.
int number_in(const engine::Ref<engine::Text>& text, int fallback) {
  if (!text) return fallback;
  const std::string& s = text->text;
  int value = 0;
  const auto [end, ec] = std::from_chars(s.data(), s.data() + s.size(), value);
  return ec == std::errc() && end != s.data() ? value : fallback;
}

bool is_under(const engine::GameObject& object, const engine::GameObject* root) {
  for (const engine::GameObject* o = &object; o; o = o->transform().parent())
    if (o == root) return true;
  return false;
}

std::string card_name(Upgrade& card) {
  if (auto* table_card = dynamic_cast<TableUpgrade*>(&card)) return table_card->table().stored_level->key();
  return card.upgradeItemName;
}

bool buyable(const Upgrade& card, int coins, int gems) {
  return !card.is_locked && card.upgrade_button && card.upgrade_button->interactable && card.coinPrice <= coins &&
         card.gemPrice <= gems;
}

}  // namespace

int UpgradeShopper::coins_shown() const {
  const auto* ui = driver_.find_object<UpgradeUIManager>();
  return number_in(ui ? ui->coins_txt : engine::Ref<engine::Text>{}, Preferences::total_coins);
}

int UpgradeShopper::gems_shown() const {
  const auto* ui = driver_.find_object<UpgradeUIManager>();
  return number_in(ui ? ui->gems_txt : engine::Ref<engine::Text>{}, Preferences::total_gems);
}

void UpgradeShopper::claim_level_up_reward() {
  for (int i = 0; i < 10; ++i) {
    engine::GameObject* claim = driver_.find("claim_button");
    if (!claim || !claim->activeInHierarchy() || !driver_.press(claim)) return;
    driver_.step(2);
  }
}

// Opens the card's tab first when its panel is hidden.
bool UpgradeShopper::press_card(Upgrade& card) {
  auto* ui = driver_.find_object<UpgradeUIManager>();
  engine::GameObject& button = card.upgrade_button->gameObject();
  if (!button.activeInHierarchy() && ui) {
    const bool ingredients = is_under(card.gameObject(), ui->ingrediatns_panel.get());
    const auto& tab = ingredients ? ui->ing_button : ui->kitchen_button;
    if (tab) driver_.press(&tab->gameObject());
  }
  return button.activeInHierarchy() && driver_.press(&button);
}

std::vector<std::string> UpgradeShopper::shop(int world, std::string& error) {
  const WorldFacts* scenes = world_facts(world - 1);
  if (!scenes) {
    error = "world " + std::to_string(world) + " has no upgrade screen";
    return {};
  }
  driver_.load_scene(scenes->upgrade_scene);
  driver_.step(2);
  if (!driver_.find_object<UpgradeUIManager>()) {
    error = std::string("the upgrade screen \"") + scenes->upgrade_scene + "\" did not open";
    return {};
  }
  return buy_here();
}

void UpgradeShopper::show_watch() {
  if (!watch_) return;
  std::vector<CardOffer> cards;
  for (Upgrade* card : driver_.find_objects<Upgrade>()) {
    auto* table_card = dynamic_cast<TableUpgrade*>(card);
    if (!table_card) continue;
    const CardTable& table = table_card->table();
    CardOffer offer{card_name(*card), table.world + 1, table.world_level(), card->max_level,
                    card->upgradeNumber, {}, buyable(*card, card->coinPrice, card->gemPrice)};
    for (const CardStep& step : table.steps) offer.steps.push_back({step.coins, step.gems});
    cards.push_back(std::move(offer));
  }
  watch_(cards, std::max(0, coins_shown() - keep_coins_), std::max(0, gems_shown() - keep_gems_));
}

// Presses the card's buy button; true (with its key noted) when the bank paid for it.
bool UpgradeShopper::buy(Upgrade& card, std::vector<std::string>& bought) {
  const int before = coins_shown();
  if (!press_card(card) || coins_shown() >= before) return false;
  bought.push_back(card_name(card));
  claim_level_up_reward();
  show_watch();
  return true;
}

std::vector<std::string> UpgradeShopper::buy_here() {
  claim_level_up_reward();
  show_watch();
  std::vector<std::string> bought;
  std::set<Upgrade*> refused;
  while (static_cast<int>(bought.size()) < kMaxPurchasesPerVisit) {
    const int coins = std::max(0, coins_shown() - keep_coins_), gems = std::max(0, gems_shown() - keep_gems_);
    Upgrade* cheapest = nullptr;
    for (Upgrade* card : driver_.find_objects<Upgrade>())
      if (!refused.count(card) && buyable(*card, coins, gems) && (!cheapest || card->coinPrice < cheapest->coinPrice))
        cheapest = card;
    if (!cheapest) break;
    if (!buy(*cheapest, bought)) refused.insert(cheapest);
  }
  return bought;
}

}  // namespace game::sim
