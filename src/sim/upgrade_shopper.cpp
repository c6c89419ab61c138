/*
 * Shops for upgrades by pressing the buttons of the upgrade screen and judging from the bank, not
 * from the press alone, whether a purchase went through. shop() loads the screen and hands over to
 * buy_here(), which claims a waiting reward, reports to the watch, tries the offers and then buys
 * card after card. buy_most_helpful() buys at most one card, chosen by the caller's score. The
 * amounts set by keep() lower what buy_here() spends, so they have to be set before it runs.
 */
#include "sim/upgrade_shopper.h"

#include <algorithm>
#include <charconv>
#include <optional>
#include <set>

#include "platform/image.h"
#include "platform/text.h"
#include "shop/gem_pack.h"
#include "shop/shop.h"
#include "state/preferences.h"
#include "upgrades/daily_special.h"
#include "upgrades/table_upgrade.h"
#include "upgrades/upgrade.h"
#include "upgrades/upgrade_bundle.h"
#include "upgrades/upgrade_ui_manager.h"
#include "worlds/world_facts.h"

namespace game::sim {

namespace {

// Tested only between card purchases. Steps from offers count too: after a bundle of three steps,
// 57 are left for cards.
constexpr int kMaxPurchasesPerVisit = 60;

// The whole number a header text shows, or `fallback` when it shows none.
int number_in(const engine::Ref<engine::Text>& text, int fallback) {
  if (!text) return fallback;
  const std::string& s = text->text;
  int value = 0;
  // Parsing stops at the first character that is not a digit, so the header must show its number
  // plainly, with no prefix or group separators. A number too large for an int gives the fallback.
  const auto [end, ec] = std::from_chars(s.data(), s.data() + s.size(), value);
  return ec == std::errc() && end != s.data() ? value : fallback;
}

// An object counts as under itself. A null root matches nothing, because the walk ends at the
// first null parent before comparing it.
bool is_under(const engine::GameObject& object, const engine::GameObject* root) {
  for (const engine::GameObject* o = &object; o; o = o->transform().parent())
    if (o == root) return true;
  return false;
}

// The same name goes into the list of purchases, to the watch and to the scoring function, so the
// three can be matched by it.
std::string card_name(Upgrade& card) {
  if (auto* table_card = dynamic_cast<TableUpgrade*>(&card)) return table_card->table().stored_level->key();
  return card.upgradeItemName;
}

// A caller switches off a price check by passing the card's own price as the budget. With both
// prices passed this way, the answer says only whether the card is unlocked and its button takes
// presses.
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
  // The bound ends the loop even if the button stays active after each press.
  for (int i = 0; i < 10; ++i) {
    engine::GameObject* claim = driver_.find("claim_button");
    if (!claim || !claim->activeInHierarchy() || !driver_.press(claim)) return;
    driver_.step(2);
  }
}

// Opens the card's tab first when its panel is hidden.
bool UpgradeShopper::press_card(Upgrade& card) {
  auto* ui = driver_.find_object<UpgradeUIManager>();
  // The card must have a buy button; buy() is called only with cards that passed buyable(), which
  // checks for one.
  engine::GameObject& button = card.upgrade_button->gameObject();
  if (!button.activeInHierarchy() && ui) {
    const bool ingredients = is_under(card.gameObject(), ui->ingrediatns_panel.get());
    const auto& tab = ingredients ? ui->ing_button : ui->kitchen_button;
    if (tab) driver_.press(&tab->gameObject());
  }
  // Visibility is read again here, so a tab press that did not reveal the panel ends as a failed
  // purchase.
  return button.activeInHierarchy() && driver_.press(&button);
}

std::vector<std::string> UpgradeShopper::shop(int world, std::string& error) {
  // Worlds are 1-based here and 0-based in the facts: world 1 reads entry 0.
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
    // The step prices come from the card's table, so a card without one is left out of the report.
    if (!table_card) continue;
    const CardTable& table = table_card->table();
    CardOffer offer{card_name(*card), table.world + 1, table.world_level(), card->max_level,
                    card->upgradeNumber, {}, buyable(*card, card->coinPrice, card->gemPrice)};
    for (const CardStep& step : table.steps) offer.steps.push_back({step.coins, step.gems});
    cards.push_back(std::move(offer));
  }
  SpendableBank bank{spendable_coins(), spendable_gems(), {}};
  for (const GemPack* pack : driver_.find_objects<GemPack>()) bank.gem_packs.push_back({pack->coins_price, pack->gems});
  watch_(cards, bank);
}

// Presses the card's buy button; true (with its key noted) when the bank paid for it.
bool UpgradeShopper::buy(Upgrade& card, std::vector<std::string>& bought) {
  const int before = coins_shown();
  // The coins are compared before the reward is claimed below; coins added by a reward could
  // otherwise hide the payment.
  if (!press_card(card) || coins_shown() >= before) return false;
  bought.push_back(card_name(card));
  claim_level_up_reward();
  show_watch();
  return true;
}

bool UpgradeShopper::kitchen_equipped() const {
  const auto* ui = driver_.find_object<UpgradeUIManager>();
  // With no upgrade screen open the answer is true. Locked cards do not count as missing, since
  // they cannot be bought yet.
  if (!ui) return true;
  for (Upgrade* card : driver_.find_objects<Upgrade>())
    if (is_under(card->gameObject(), ui->kitchen_panel.get()) && !card->is_locked && card->upgradeNumber == 0) return false;
  return true;
}

bool UpgradeShopper::open_shop_page(const char* header_button, const char* tab) {
  if (!driver_.press(driver_.find(header_button))) return false;
  driver_.advance(0.4);  // the panel pops in
  // A null tab stops at the page the header button opens, as buy_gems() does.
  return !tab || driver_.press(driver_.find(tab));
}

void UpgradeShopper::close_shop() {
  const Shop* shop = driver_.find_object<Shop>();
  if (shop && shop->is_open()) driver_.press(driver_.find("shop_close_button"));
  driver_.advance(0.8);  // the shrink, after which the cards take presses again
}

bool UpgradeShopper::buy_offer(const char* tab, const std::string& buy_button, Price price) {
  const int before = coins_shown();
  // The chain stops at the first press that fails, but the shop is closed and the watch told in
  // either case.
  const bool paid = open_shop_page("coins_btn", tab) && driver_.press(driver_.find(buy_button)) &&
                    Preferences::total_coins < before;
  if (paid) {
    shop_purchases_.spent_on_offers.coins += price.coins;
    shop_purchases_.spent_on_offers.gems += price.gems;
  }
  close_shop();
  show_watch();
  return paid;
}

// The daily special and the bundles, each when what the player would spend covers it.
void UpgradeShopper::buy_offers(std::vector<std::string>& bought) {
  // Reads the bank anew at each call, so every offer is weighed against what the earlier ones
  // left.
  auto affordable = [this](Price price) { return price.coins <= spendable_coins() && price.gems <= spendable_gems(); };
  if (const DailySpecial* special = driver_.find_object<DailySpecial>()) {
    const std::optional<OfferStep> step = special->step();
    if (step && !special->bought_today() && affordable(special->price())) {
      const std::string key = step->card->table->stored_level->key();
      if (buy_offer("special_button", "daily_special_buy", special->price())) {
        bought.push_back(key);
        ++shop_purchases_.specials;
      }
    }
  }
  for (const UpgradeBundle* bundle : driver_.find_objects<UpgradeBundle>()) {
    const std::vector<OfferStep> steps = bundle->steps();
    if (steps.empty() || !affordable(bundle->price())) continue;
    if (buy_offer("bundle_button", bundle->gameObject().name + "_buy", bundle->price())) {
      // A bundle adds one key per step, so the list can grow by several entries for a single
      // payment.
      for (const OfferStep& step : steps) bought.push_back(step.card->table->stored_level->key());
      ++shop_purchases_.bundles;
      shop_purchases_.bundle_steps += static_cast<int>(steps.size());
    }
  }
}

bool UpgradeShopper::buy_gems(int gems, int coins_to_keep) {
  std::vector<GemPack*> packs = driver_.find_objects<GemPack>();
  // Sorted by size, the first pack that passes the test below is the smallest that will do. With
  // packs of 10, 50 and 100 and 30 gems needed, the 10 is skipped; with 1000 coins shown and 300
  // to keep, the 50 may cost up to 700.
  std::sort(packs.begin(), packs.end(), [](const GemPack* a, const GemPack* b) { return a->gems < b->gems; });
  for (const GemPack* pack : packs) {
    if (pack->gems < gems || pack->coins_price + coins_to_keep > coins_shown()) continue;
    const int gems_before = gems_shown(), price = pack->coins_price, got = pack->gems;
    const bool pressed =
        open_shop_page("gems_btn", nullptr) && driver_.press(driver_.find(pack->gameObject().name + "_buy"));
    close_shop();
    // A failed purchase ends the search; larger packs are not tried after it.
    if (!pressed || gems_shown() <= gems_before) return false;
    ++shop_purchases_.gem_packs;
    shop_purchases_.gems_bought += got;
    shop_purchases_.coins_for_gems += price;
    return true;
  }
  return false;
}

std::vector<std::string> UpgradeShopper::buy_here() {
  claim_level_up_reward();
  show_watch();
  std::vector<std::string> bought;
  buy_offers(bought);
  // Each round adds either to the purchases or to this set, which makes the loop end. A card
  // refused once is not tried again during the visit.
  std::set<Upgrade*> refused;
  while (static_cast<int>(bought.size()) < kMaxPurchasesPerVisit) {
    // The cheapest card the coins pay for; short of gems only, the player buys them.
    Upgrade* cheapest = nullptr;
    for (Upgrade* card : driver_.find_objects<Upgrade>())
      if (!refused.count(card) && buyable(*card, spendable_coins(), card->gemPrice) &&
          (!cheapest || card->coinPrice < cheapest->coinPrice))
        cheapest = card;
    if (!cheapest) break;
    // A card of 200 coins and 8 gems, with 5 gems spendable and 100 coins kept aside, asks for 3
    // more gems and for 300 coins to remain after the pack.
    if (cheapest->gemPrice > spendable_gems() &&
        !buy_gems(cheapest->gemPrice - spendable_gems(), cheapest->coinPrice + keep_coins_)) {
      refused.insert(cheapest);
      continue;
    }
    if (!buy(*cheapest, bought)) refused.insert(cheapest);
  }
  return bought;
}

std::vector<std::string> UpgradeShopper::buy_most_helpful(const std::function<int(const std::string& key)>& helps) {
  claim_level_up_reward();
  show_watch();
  Upgrade* best = nullptr;
  int best_score = 0;
  for (Upgrade* card : driver_.find_objects<Upgrade>()) {
    if (!buyable(*card, coins_shown(), gems_shown())) continue;
    const int score = helps(card_name(*card));
    if (score <= 0) continue;
    // Scores of 4 at 300 coins, 4 at 200 and 3 at 50 pick the card at 200. Gem prices do not break
    // ties, and at equal coin prices the card found first stays.
    if (!best || score > best_score || (score == best_score && card->coinPrice < best->coinPrice)) {
      best = card;
      best_score = score;
    }
  }
  std::vector<std::string> bought;
  // If the press fails the list stays empty; the next best card is not tried.
  if (best) buy(*best, bought);
  return bought;
}

}  // namespace game::sim
