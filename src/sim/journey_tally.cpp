/*
 * Adds up journeys into counts and spreads, one `PaceTally` per pace, and turns the result into
 * JSON and back. `JourneyTally::add` folds in the outcome of one journey, and `merge` joins
 * tallies that were gathered apart, level by level and step by step. The JSON serves as the
 * message between processes as well, so each writer here has a reader that must stay in step with
 * it. Shares are written with their totals, but only the counts are read back, because the rest
 * can be worked out again.
 */
#include "sim/journey_tally.h"

#include <algorithm>
#include <array>
#include <utility>

#include "platform/version.h"
#include "sim/tally_json.h"

namespace game::sim {

namespace {

using nlohmann::ordered_json;

// All shares of a level have its runs as their total. The stars become an object keyed "0", "1"
// and so on, which `level_from` looks up by the same text.
ordered_json level_json(int level, const LevelTally& l) {
  ordered_json stars = ordered_json::object();
  for (std::size_t i = 0; i < l.stars.size(); ++i) stars[std::to_string(i)] = share_json(l.stars[i], l.runs);
  return {{"level", level},
          {"target", l.target},
          {"journeys", l.runs},
          {"won_in_tries", share_json(l.won_in_tries, l.runs)},
          {"won", share_json(l.won, l.runs)},
          {"won_at_first_try", share_json(l.won_at_first_try, l.runs)},
          {"stars", stars},
          {"kitchen_short", share_json(l.kitchen_short, l.runs)},
          {"tries", spread_json(l.tries)},
          {"earned", spread_json(l.earned)},
          {"most_pay", spread_json(l.most_pay)}};
}

// Every `at` throws when a key is missing, and `from_json` on text turns that into an error
// message. A field added to `level_json` but not here would be lost on the way from a worker to
// the parent.
LevelTally level_from(const ordered_json& j) {
  LevelTally l;
  l.target = j.at("target").get<int>();
  l.runs = j.at("journeys").get<int>();
  l.won_in_tries = j.at("won_in_tries").at("count").get<int>();
  l.won = j.at("won").at("count").get<int>();
  l.won_at_first_try = j.at("won_at_first_try").at("count").get<int>();
  for (std::size_t i = 0; i < l.stars.size(); ++i) l.stars[i] = j.at("stars").at(std::to_string(i)).at("count").get<int>();
  l.kitchen_short = j.at("kitchen_short").at("count").get<int>();
  l.tries = spread_from(j.at("tries"));
  l.earned = spread_from(j.at("earned"));
  l.most_pay = spread_from(j.at("most_pay"));
  return l;
}

// The totals differ on purpose: being offered is a share of the journeys that saw the step, and
// everything after that is a share of those offered it. With 30 seen, 24 offered and 12 bought,
// the bought share is 12 of 24.
ordered_json step_json(const std::pair<std::string, int>& id, const StepTally& s) {
  return {{"card", id.first},
          {"step", id.second},
          {"world", s.world},
          {"card_unlock", s.card_unlock},
          {"price", {{"coins", s.price.coins}, {"gems", s.price.gems}}},
          {"journeys_seen", s.seen},
          {"unlocked", share_json(s.unlocked, s.seen)},
          {"affordable", share_json(s.affordable, s.unlocked)},
          {"affordable_at_unlock", share_json(s.affordable_at_unlock, s.unlocked)},
          {"affordable_in_time", share_json(s.affordable_in_time, s.unlocked)},
          {"bought", share_json(s.bought, s.unlocked)},
          {"unlocked_at", spread_json(s.unlocked_at)},
          {"affordable_at", spread_json(s.affordable_at)},
          {"levels_to_afford", spread_json(s.wait)},
          {"bought_at", spread_json(s.bought_at)}};
}

// Reads only the figures; the card and step number form the map key and are read by `pace_from`.
StepTally step_from(const ordered_json& j) {
  StepTally s;
  s.world = j.at("world").get<int>();
  s.card_unlock = j.at("card_unlock").get<int>();
  s.price = {j.at("price").at("coins").get<int>(), j.at("price").at("gems").get<int>()};
  s.seen = j.at("journeys_seen").get<int>();
  s.unlocked = j.at("unlocked").at("count").get<int>();
  s.affordable = j.at("affordable").at("count").get<int>();
  s.affordable_at_unlock = j.at("affordable_at_unlock").at("count").get<int>();
  s.affordable_in_time = j.at("affordable_in_time").at("count").get<int>();
  s.bought = j.at("bought").at("count").get<int>();
  s.unlocked_at = spread_from(j.at("unlocked_at"));
  s.affordable_at = spread_from(j.at("affordable_at"));
  // The one field whose key differs from its member name.
  s.wait = spread_from(j.at("levels_to_afford"));
  s.bought_at = spread_from(j.at("bought_at"));
  return s;
}

// The shop's spreads by name, in the order the report lists them.
template <class Tally>
auto shop_spreads(Tally& t) {
  // Holds pointers into `t`, so the result must not outlive it; for a const tally they are
  // pointers to const. Writing, reading and merging all go through this list, so a new spread
  // needs one entry here, plus its own line in `ShopTally::add`.
  return std::array{std::pair{"gem_packs", &t.gem_packs},           std::pair{"gems_bought", &t.gems_bought},
                    std::pair{"coins_for_gems", &t.coins_for_gems}, std::pair{"bundles", &t.bundles},
                    std::pair{"bundle_steps", &t.bundle_steps},     std::pair{"specials", &t.specials},
                    std::pair{"coins_on_offers", &t.coins_on_offers}, std::pair{"gems_on_offers", &t.gems_on_offers}};
}

ordered_json shop_json(const ShopTally& shop) {
  ordered_json j = ordered_json::object();
  for (const auto& [name, spread] : shop_spreads(shop)) j[name] = spread_json(*spread);
  return j;
}

// Builds the nested parts first and assembles them at the end. Maps with a compound key become
// arrays of objects, since a JSON key can only be text.
ordered_json pace_json(const PaceTally& p) {
  ordered_json worlds = ordered_json::array();
  for (const auto& [world, w] : p.worlds) {
    ordered_json levels = ordered_json::array();
    for (const auto& [level, l] : w.levels) levels.push_back(level_json(level, l));
    // The three-star share is there for readers of the report; `pace_from` skips it, as it follows
    // from the levels.
    worlds.push_back({{"world", world}, {"three_stars", share_json(w.three_stars(), w.runs())}, {"levels", levels}});
  }
  ordered_json purchases = ordered_json::array();
  for (const auto& [id, b] : p.purchases)
    purchases.push_back({{"world", id.first},
                         {"while_in_world", id.second},
                         {"bought", share_json(b.count, p.journeys)},
                         {"after_level", spread_json(b.after_level)},
                         {"game_minutes", spread_json(b.game_minutes)}});
  ordered_json steps = ordered_json::array();
  for (const auto& [id, s] : p.steps) steps.push_back(step_json(id, s));
  ordered_json stopped = ordered_json::array();
  for (const auto& [reason, count] : p.stop_reasons) stopped.push_back({{"reason", reason}, {"journeys", count}});
  ordered_json notes = ordered_json::array();
  for (const JourneyNote& n : p.notes)
    notes.push_back({{"seed", n.seed},
                     {"finished", n.finished},
                     {"stop_reason", n.stop_reason},
                     {"error", n.error},
                     {"problems", n.problems}});
  return {{"pace", p.pace},
          {"journeys", p.journeys},
          {"finished", p.finished},
          {"game_seconds", p.game_seconds},
          {"worlds", worlds},
          {"worlds_bought", purchases},
          {"affordability", steps},
          {"shop", shop_json(p.shop)},
          {"stopped", stopped},
          {"journey_notes", notes}};
}

// Mirrors `pace_json` key by key. Entries are created by indexing the maps, so a world without
// levels still comes back as an empty world.
PaceTally pace_from(const ordered_json& j) {
  PaceTally p;
  p.pace = j.at("pace").get<std::string>();
  p.journeys = j.at("journeys").get<int>();
  p.finished = j.at("finished").get<int>();
  p.game_seconds = j.at("game_seconds").get<double>();
  for (const auto& w : j.at("worlds")) {
    WorldTally& world = p.worlds[w.at("world").get<int>()];
    for (const auto& l : w.at("levels")) world.levels[l.at("level").get<int>()] = level_from(l);
  }
  for (const auto& b : j.at("worlds_bought")) {
    PurchaseTally& t = p.purchases[{b.at("world").get<int>(), b.at("while_in_world").get<int>()}];
    t.count = b.at("bought").at("count").get<int>();
    t.after_level = spread_from(b.at("after_level"));
    t.game_minutes = spread_from(b.at("game_minutes"));
  }
  for (const auto& s : j.at("affordability")) p.steps[{s.at("card").get<std::string>(), s.at("step").get<int>()}] = step_from(s);
  for (const auto& [name, spread] : shop_spreads(p.shop)) *spread = spread_from(j.at("shop").at(name));
  for (const auto& r : j.at("stopped")) p.stop_reasons[r.at("reason").get<std::string>()] = r.at("journeys").get<int>();
  // The values are given by position, so their order must match the fields of `JourneyNote`.
  for (const auto& n : j.at("journey_notes"))
    p.notes.push_back({n.at("seed").get<unsigned long long>(), n.at("finished").get<bool>(),
                       n.at("stop_reason").get<std::string>(), n.at("error").get<std::string>(),
                       n.at("problems").get<std::vector<std::string>>()});
  return p;
}

}  // namespace

// ---- adding up -------------------------------------------------------------------------

int WorldTally::runs() const {
  // Adds the runs of each level, so a journey counts once for every level it played; this is the
  // total that goes with `three_stars`.
  int n = 0;
  for (const auto& [level, l] : levels) n += l.runs;
  return n;
}

int WorldTally::three_stars() const {
  // `stars` is indexed by the number of stars, so entry 3 counts the runs with three.
  int n = 0;
  for (const auto& [level, l] : levels) n += l.stars[3];
  return n;
}

void PurchaseTally::merge(const PurchaseTally& other) {
  count += other.count;
  after_level.merge(other.after_level);
  game_minutes.merge(other.game_minutes);
}

// Records one journey's view of one upgrade step. In the record a level of 0 means that the event
// did not happen, so zeros are kept out of the spreads, where they would pull the means down.
void StepTally::add(const StepRecord& r) {
  // Overwritten by each record, which expects the same world, unlock level and price for a given
  // step in every journey; otherwise the last one stays.
  world = r.world;
  card_unlock = r.card_unlock;
  price = r.price;
  // Counted before the early return, so journeys that never offered the step still belong to the
  // total.
  ++seen;
  if (r.unlocked_at == 0) return;
  ++unlocked;
  unlocked_at.add(r.unlocked_at);
  if (r.affordable_at != 0) {
    ++affordable;
    affordable_at.add(r.affordable_at);
    // Offered at level 4 and affordable at 7 gives a wait of 3, which is in time if
    // `kAffordableWithinLevels` is at least 3. Affordable at 4 gives a wait of 0 and counts as at
    // once, never as in time too.
    wait.add(r.affordable_at - r.unlocked_at);
    if (r.affordable_at == r.unlocked_at) ++affordable_at_unlock;
    else if (r.affordable_at - r.unlocked_at <= kAffordableWithinLevels) ++affordable_in_time;
  }
  // Independent of the block above: a purchase is counted even when no affordable level was
  // recorded.
  if (r.bought_at != 0) {
    ++bought;
    bought_at.add(r.bought_at);
  }
}

void StepTally::merge(const StepTally& other) {
  // A tally that saw no journey holds no real world or price, so it must not replace those already
  // known.
  if (other.seen > 0) {
    world = other.world;
    card_unlock = other.card_unlock;
    price = other.price;
  }
  seen += other.seen;
  unlocked += other.unlocked;
  affordable += other.affordable;
  affordable_at_unlock += other.affordable_at_unlock;
  affordable_in_time += other.affordable_in_time;
  bought += other.bought;
  unlocked_at.merge(other.unlocked_at);
  affordable_at.merge(other.affordable_at);
  wait.merge(other.wait);
  bought_at.merge(other.bought_at);
}

// Called once per journey, so a journey that bought nothing adds zeros and the means stay per
// journey.
void ShopTally::add(const ShopPurchases& s) {
  gem_packs.add(s.gem_packs);
  gems_bought.add(s.gems_bought);
  coins_for_gems.add(s.coins_for_gems);
  bundles.add(s.bundles);
  bundle_steps.add(s.bundle_steps);
  specials.add(s.specials);
  coins_on_offers.add(s.spent_on_offers.coins);
  gems_on_offers.add(s.spent_on_offers.gems);
}

// Both arrays come from `shop_spreads`, so the same index is the same figure on both sides.
void ShopTally::merge(const ShopTally& other) {
  auto mine = shop_spreads(*this);
  const auto theirs = shop_spreads(other);
  for (std::size_t i = 0; i < mine.size(); ++i) mine[i].second->merge(*theirs[i].second);
}

// Leaves the pace name alone: the caller has to pair tallies of the same pace, as
// `JourneyTally::merge` does through `pace_entry`.
void PaceTally::merge(const PaceTally& other) {
  journeys += other.journeys;
  finished += other.finished;
  game_seconds += other.game_seconds;
  // Indexing creates a world or level not met before, so merging into an empty tally takes over
  // the other's figures.
  for (const auto& [world, w] : other.worlds)
    for (const auto& [level, l] : w.levels) worlds[world].levels[level].merge(l);
  for (const auto& [id, b] : other.purchases) purchases[id].merge(b);
  for (const auto& [id, s] : other.steps) steps[id].merge(s);
  for (const auto& [reason, count] : other.stop_reasons) stop_reasons[reason] += count;
  shop.merge(other.shop);
  // By seed, in whatever order the tallies come.
  const auto theirs = notes.insert(notes.end(), other.notes.begin(), other.notes.end());
  // `insert` returns the first note added, which is the border between the two runs. Both must
  // already be sorted by seed: {2, 7} and {4} become {2, 4, 7}. `JourneyTally::add` only appends,
  // so several journeys added to one tally must come in seed order before it is merged. For equal
  // seeds the notes already here come first.
  std::inplace_merge(notes.begin(), theirs, notes.end(),
                     [](const JourneyNote& a, const JourneyNote& b) { return a.seed < b.seed; });
}

// Finds the entry by name or appends a new one, so the paces keep the order in which they first
// appeared. Use the reference at once, since a later call may add an entry and move the others.
PaceTally& JourneyTally::pace_entry(const std::string& pace) {
  for (PaceTally& p : paces_)
    if (p.pace == pace) return p;
  paces_.push_back({});
  paces_.back().pace = pace;
  return paces_.back();
}

// Folds one journey into every part of its pace's tally. Journeys that failed or stopped early are
// counted as well, with whatever they had reached.
void JourneyTally::add(const JourneyOutcome& outcome, Pace pace, unsigned long long seed, int world1_levels) {
  PaceTally& p = pace_entry(pace_profile(pace).name);
  ++p.journeys;
  // A journey that stopped where it was asked to counts as finished although it carries a stop
  // reason; an error always rules that out.
  const bool finished = outcome.error.empty() && (outcome.stop_reason.empty() || outcome.stopped_as_asked);
  p.finished += finished ? 1 : 0;
  p.game_seconds += on_sum_grid(outcome.game_seconds);
  for (const CampaignReport& report : outcome.reports)
    for (const CampaignRow& row : report.rows) p.worlds[report.world].levels[row.result.level].add(row);
  for (const WorldPurchase& b : outcome.purchases) {
    // Keyed by the world bought and the world played at the time, so early and late purchases of
    // the same world stay apart.
    PurchaseTally& t = p.purchases[{b.world, b.in_world}];
    ++t.count;
    t.after_level.add(b.after_level);
    t.game_minutes.add(b.game_minutes);
  }
  for (const StepRecord& r : outcome.affordability) p.steps[{r.key, r.step}].add(r);
  p.shop.add(outcome.shop);
  // Includes stops that were asked for, so the counts here can add up to more than the unfinished
  // journeys.
  if (!outcome.stop_reason.empty()) ++p.stop_reasons[outcome.stop_reason];
  // The note is built first because the journey's problems decide whether it is kept. A finished
  // journey without error or problem leaves none, so the number of notes is not the number of
  // journeys.
  JourneyNote note{seed, finished, outcome.stop_reason, outcome.error, journey_problems(outcome, pace, world1_levels)};
  // The idle player is not asked to play every world (journey_check.h).
  if (!note.error.empty() || !note.problems.empty() || (!finished && pace != Pace::Idle)) p.notes.push_back(std::move(note));
}

// Pairs paces by name, not by position, so the two tallies may list them in different orders or
// hold different ones.
void JourneyTally::merge(const JourneyTally& other) {
  for (const PaceTally& p : other.paces_) pace_entry(p.pace).merge(p);
}

ordered_json JourneyTally::json() const {
  ordered_json paces = ordered_json::array();
  for (const PaceTally& p : paces_) paces.push_back(pace_json(p));
  return {{"paces", paces}};
}

// The version is written for information; reading uses only the "journey_tally" part and does not
// compare it.
std::string JourneyTally::to_json() const {
  return ordered_json{{"journey_tally", json()}, {"version", engine::version_text()}}.dump(2) + "\n";
}

JourneyTally JourneyTally::from_json(const ordered_json& j) {
  JourneyTally read;
  // The entry found or created is replaced as a whole, so if a pace were listed twice the later
  // one would win.
  for (const auto& p : j.at("paces")) read.pace_entry(p.at("pace").get<std::string>()) = pace_from(p);
  return read;
}

bool JourneyTally::from_json(const std::string& text, JourneyTally& tally, std::string& error) {
  try {
    // The tally is assigned only after everything has been read, so a failure leaves the caller's
    // unchanged.
    tally = from_json(ordered_json::parse(text).at("journey_tally"));
    return true;
  } catch (const nlohmann::json::exception& e) {
    // Catches broken JSON, missing keys and values of the wrong type alike. Empty text would give
    // only a parser message, so it gets plainer words.
    error = text.empty() ? "nothing was sent" : e.what();
    return false;
  }
}

}  // namespace game::sim
