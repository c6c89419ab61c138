/*
 * Prints a pace's tally as text for a person to read. `print_pace_tally` writes a heading, then
 * the worlds with their levels, the worlds bought, the shop and last the upgrade table, which can
 * also be printed alone. Small helpers turn counts and spreads into text through streams of their
 * own, so their number formats do not reach the caller's stream. The functions that write straight
 * to that stream do change its format, which matters when sections are added or moved.
 */
#include "sim/journey_report.h"

#include <algorithm>
#include <cmath>
#include <tuple>
#include <vector>
#include <iomanip>
#include <sstream>

#include "sim/spread.h"

namespace game::sim {

namespace {

int percent(double share) { return static_cast<int>(std::lround(share * 100)); }

// A count of 28 in 30 runs starts "28/30 = 93%", followed by the bounds of its interval.
std::string share_text(int count, int runs) {
  const Share s = share_of(count, runs);
  std::ostringstream out;
  out << count << "/" << runs << " = " << percent(s.value) << "% (95%: " << percent(s.low) << "-" << percent(s.high)
      << "%)";
  return out.str();
}

// "28.1 (95%: 27.9-28.4; 28-29)": the mean, its interval, the least and the most.
std::string spread_text(const Spread& s, int decimals) {
  // Without values there is no mean to show, so a dash stands in.
  if (s.count == 0) return "-";
  const auto [low, high] = s.interval_95();
  std::ostringstream out;
  // `decimals` applies to the mean and both bounds; the extremes are then printed without
  // decimals.
  out << std::fixed << std::setprecision(decimals) << s.mean() << " (95%: " << low << "-" << high << "; "
      << std::setprecision(0) << s.least << "-" << s.most << ")";
  return out.str();
}

// "6.1 [5.8-6.4]": the mean and its interval, for the table.
std::string mean_text(const Spread& s) {
  // In the upgrade table this means that no journey reached the event: the step was not offered,
  // affordable or bought in any of them.
  if (s.count == 0) return "never";
  const auto [low, high] = s.interval_95();
  std::ostringstream out;
  out << std::fixed << std::setprecision(1) << s.mean() << " [" << low << "-" << high << "]";
  return out.str();
}

void print_level(std::ostream& out, int level, const LevelTally& l) {
  out << "level " << std::setw(2) << level << ": target " << std::setw(4) << l.target << ", won in "
      << kTriesPerLevel << " tries " << share_text(l.won_in_tries, l.runs) << ", stars";
  // The index is the number of stars, so "3:12" means twelve runs ended with three stars.
  for (std::size_t s = 0; s < l.stars.size(); ++s) out << ' ' << s << ':' << l.stars[s];
  // `std::fixed` and the precision stay set on the stream. The zero set here also governs the
  // kitchen figures that follow and whatever is printed later without its own precision.
  out << ", tries " << std::fixed << std::setprecision(1) << l.tries.mean() << ", earned " << std::setprecision(0)
      << l.earned.mean() << " (" << l.earned.least << "-" << l.earned.most << ")";
  // Left out when no run recorded what its orders could pay.
  if (l.most_pay.count > 0) out << ", kitchen pays up to " << l.most_pay.least << "-" << l.most_pay.most;
  if (l.kitchen_short > 0) out << ", SHORT in " << l.kitchen_short;
  out << "\n";
}

void print_worlds(std::ostream& out, const PaceTally& tally) {
  for (const auto& [world, w] : tally.worlds) {
    // Wins are summed over the levels and set against `w.runs()`, which counts level runs and not
    // journeys: ten journeys through three levels each give a total of 30.
    int won = 0;
    for (const auto& [level, l] : w.levels) won += l.won_in_tries;
    out << "-- world " << world << ": won in " << kTriesPerLevel << " tries " << share_text(won, w.runs())
        << " of levels played, three stars " << share_text(w.three_stars(), w.runs()) << "\n";
    for (const auto& [level, l] : w.levels) print_level(out, level, l);
  }
}

// Entries are keyed by the world bought and the world being played then, so one world can take
// several lines.
void print_purchases(std::ostream& out, const PaceTally& tally) {
  out << "-- worlds bought\n";
  if (tally.purchases.empty()) out << "none\n";
  for (const auto& [id, b] : tally.purchases)
    out << "world " << id.first << " while playing world " << id.second << ": in " << b.count << " of "
        << tally.journeys << " journeys, after level " << spread_text(b.after_level, 1) << ", at game minute "
        << spread_text(b.game_minutes, 1) << "\n";
}

// Each journey adds one value to every spread, zeros included, so the means are over all journeys
// and not only over those that bought something.
void print_shop(std::ostream& out, const ShopTally& shop) {
  out << "-- shop, per journey: gem packs " << spread_text(shop.gem_packs, 1) << ", gems bought "
      << spread_text(shop.gems_bought, 1) << " for coins " << spread_text(shop.coins_for_gems, 0) << "; bundles "
      << spread_text(shop.bundles, 1) << " (steps " << spread_text(shop.bundle_steps, 1) << "), daily specials "
      << spread_text(shop.specials, 1) << "; coins on bundles and specials " << spread_text(shop.coins_on_offers, 0)
      << "\n";
}

}  // namespace

void print_affordability(std::ostream& out, const PaceTally& tally) {
  out << "-- upgrade steps: the level (of the card's world) at which each was offered, could have been paid for\n"
         "   with what was saved since, and was bought; mean [95% interval] over the journeys that were offered it;\n"
         "   'at once': affordable when offered; 'in time': affordable later, within "
      << kAffordableWithinLevels << " levels\n";
  // `std::left` holds until it is reset below, while each `std::setw` covers only the next item; a
  // header width and the matching row width must change together.
  out << std::left << std::setw(3) << "w" << std::setw(30) << "card" << std::setw(5) << "step" << std::setw(10)
      << "price" << std::setw(5) << "lock" << std::setw(17) << "offered" << std::setw(17) << "affordable"
      << std::setw(17) << "bought" << std::setw(9) << "at once" << "in time\n";
  // Pointers into the map let the rows be sorted without copying the tallies; the tally is not
  // changed here, so they stay valid.
  std::vector<const std::pair<const std::pair<std::string, int>, StepTally>*> steps;
  for (const auto& entry : tally.steps) steps.push_back(&entry);
  // Orders by world, then by the level that unlocks the card, then by card and step, which keeps
  // the steps of a card together and ascending. The keys are unique, so no two rows tie.
  std::sort(steps.begin(), steps.end(), [](const auto* a, const auto* b) {
    return std::tie(a->second.world, a->second.card_unlock, a->first) <
           std::tie(b->second.world, b->second.card_unlock, b->first);
  });
  for (const auto* entry : steps) {
    const auto& [id, s] = *entry;
    // 1200 coins and 3 gems read "1200+3g"; without gems only "1200" is shown.
    const std::string price = std::to_string(s.price.coins) + (s.price.gems ? "+" + std::to_string(s.price.gems) + "g" : "");
    out << std::setw(3) << s.world << std::setw(30) << id.first << std::setw(5) << id.second << std::setw(10) << price
        << std::setw(5) << s.card_unlock << std::setw(17) << mean_text(s.unlocked_at) << std::setw(17)
        << mean_text(s.affordable_at) << std::setw(17) << mean_text(s.bought_at) << std::setw(9)
        << (std::to_string(s.affordable_at_unlock) + "/" + std::to_string(s.unlocked))
        << (std::to_string(s.affordable_in_time) + "/" + std::to_string(s.unlocked)) << "\n";
  }
  // Restores the alignment, since the level lines of a pace printed next pad their numbers on the
  // left.
  out << std::right;
  int offered = 0, beyond = 0, in_time = 0;
  for (const auto& [id, s] : tally.steps) {
    // The same selection as in `affordability_problems`: first steps that were offered at least
    // once.
    if (id.second != 0 || s.unlocked == 0) continue;
    ++offered;
    // Doubling avoids a division: 14 of 30 gives 28 < 30 and counts as beyond the bank, 15 of 30
    // does not.
    beyond += 2 * s.affordable_at_unlock < s.unlocked ? 1 : 0;
    // This takes the observed share, while the check takes the upper end of the interval, so an
    // upgrade left out of this count can still pass the check.
    in_time += 2 * (s.affordable_at_unlock + s.affordable_in_time) >= s.unlocked ? 1 : 0;
  }
  out << "upgrades offered: " << offered << "; beyond the bank when offered, in most journeys: " << beyond
      << "; affordable within " << kAffordableWithinLevels << " levels, in most journeys: " << in_time << "\n";
}

void print_pace_tally(std::ostream& out, const PaceTally& tally) {
  out << "== " << tally.pace << " player over " << tally.journeys << " journeys: " << tally.finished
      << " played every world to its last level\n";
  print_worlds(out, tally);
  print_purchases(out, tally);
  print_shop(out, tally.shop);
  print_affordability(out, tally);
}

}  // namespace game::sim
