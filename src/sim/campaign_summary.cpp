/*
 * Folds campaign reports into counts per pace and level, and turns those counts into JSON, CSV or
 * a list of failures. A single campaign is first made into a small summary of its own and then
 * merged, so adding a campaign and joining whole summaries go through the same addition. JSON can
 * be read back into counts and merged further; shares and intervals are worked out afresh at each
 * writing.
 */
#include "sim/campaign_summary.h"

#include <algorithm>
#include <iomanip>
#include <sstream>

#include "platform/version.h"
#include "sim/campaign.h"
#include "sim/tally_json.h"

namespace game::sim {

namespace {

using nlohmann::ordered_json;

ordered_json level_json(int level, const LevelTally& l) {
  ordered_json stars = ordered_json::object();
  for (std::size_t i = 0; i < l.stars.size(); ++i) stars[std::to_string(i)] = share_json(l.stars[i], l.runs);
  return {{"level", level},
          {"target", l.target},
          {"campaigns", l.runs},
          {"wins", share_json(l.won, l.runs)},
          {"first_try_wins", share_json(l.won_at_first_try, l.runs)},
          {"stars", stars},
          {"earned", spread_json(l.earned)},
          {"tries", spread_json(l.tries)}};
}

// A campaign plays at most kTriesPerLevel tries of a level, so each of its wins is one
// within the tries.
LevelTally level_from(const ordered_json& j) {
  LevelTally l;
  l.target = j.at("target").get<int>();
  l.runs = j.at("campaigns").get<int>();
  l.won = l.won_in_tries = j.at("wins").at("count").get<int>();
  l.won_at_first_try = j.at("first_try_wins").at("count").get<int>();
  for (std::size_t i = 0; i < l.stars.size(); ++i) l.stars[i] = j.at("stars").at(std::to_string(i)).at("count").get<int>();
  l.earned = spread_from(j.at("earned"));
  l.tries = spread_from(j.at("tries"));
  return l;
}

ordered_json pace_json(const PaceSummary& p) {
  ordered_json levels = ordered_json::array();
  for (const auto& [level, l] : p.levels) levels.push_back(level_json(level, l));
  ordered_json failed = ordered_json::array();
  for (const CampaignFailure& f : p.failures) failed.push_back({{"seed", f.seed}, {"problem", f.problem}});
  return {{"pace", p.pace}, {"campaigns", p.campaigns}, {"levels", levels}, {"failed_campaigns", failed}};
}

void put(std::ostringstream& out, double v) { out << std::fixed << std::setprecision(4) << v; }

// Writes four columns (count, share, low, high), each with its comma in front, so the caller puts
// one before whatever follows but none before this call.
void put_share(std::ostringstream& out, int count, int runs) {
  const Share s = share_of(count, runs);
  out << ',' << count << ',';
  put(out, s.value);
  out << ',';
  put(out, s.low);
  out << ',';
  put(out, s.high);
}

}  // namespace

// Counts are simply added: the two sides must cover different campaigns, or the shared ones count
// twice.
void PaceSummary::merge(const PaceSummary& other) {
  campaigns += other.campaigns;
  for (const auto& [level, l] : other.levels) levels[level].merge(l);
  // By seed, in whatever order the summaries come.
  const auto theirs = failures.insert(failures.end(), other.failures.begin(), other.failures.end());
  // Both halves must already be sorted by seed; add() brings at most one failure at a time, which
  // keeps that true. Seeds 2 and 7 merged with 4 give 2, 4, 7.
  std::inplace_merge(failures.begin(), theirs, failures.end(),
                     [](const CampaignFailure& a, const CampaignFailure& b) { return a.seed < b.seed; });
}

// The returned reference lasts only until another new pace is appended, since the vector may then
// move its entries.
PaceSummary& CampaignSummary::pace_entry(const std::string& pace) {
  for (PaceSummary& p : paces_)
    if (p.pace == pace) return p;
  paces_.push_back({});
  paces_.back().pace = pace;
  return paces_.back();
}

void CampaignSummary::add(const CampaignReport& report, Pace pace) {
  PaceSummary one;
  one.pace = report.pace;
  one.campaigns = 1;
  for (const CampaignRow& row : report.rows) one.levels[row.result.level].add(row);
  // The verdict uses the `pace` argument, while the entry is found by the name in the report. A
  // world that is not checked alone still adds its counts, but no failure.
  if (auto problem = campaign_problem(report, pace); !problem.empty() && checked_alone(report.world))
    one.failures.push_back({report.seed, problem});
  pace_entry(report.pace).merge(one);
}

void CampaignSummary::merge(const CampaignSummary& other) {
  for (const PaceSummary& p : other.paces_) pace_entry(p.pace).merge(p);
}

std::vector<std::string> CampaignSummary::problems() const {
  std::vector<std::string> out;
  for (const PaceSummary& p : paces_)
    for (const CampaignFailure& f : p.failures) out.push_back("seed " + std::to_string(f.seed) + ": " + f.problem);
  return out;
}

ordered_json CampaignSummary::json() const {
  ordered_json paces = ordered_json::array();
  for (const PaceSummary& p : paces_) paces.push_back(pace_json(p));
  return paces;
}

CampaignSummary CampaignSummary::from_json(int world, const ordered_json& paces) {
  CampaignSummary summary(world);
  for (const auto& j : paces) {
    PaceSummary& p = summary.pace_entry(j.at("pace").get<std::string>());
    // Assigned rather than added, so the array is expected to name each pace once.
    p.campaigns = j.at("campaigns").get<int>();
    for (const auto& l : j.at("levels")) p.levels[l.at("level").get<int>()] = level_from(l);
    for (const auto& f : j.at("failed_campaigns"))
      p.failures.push_back({f.at("seed").get<unsigned long long>(), f.at("problem").get<std::string>()});
  }
  return summary;
}

std::string CampaignSummary::csv() const {
  std::ostringstream out;
  out << "world,pace,level,target,campaigns,wins,win_share,win_low,win_high";
  // Four star groups are named here, and the rows write one per element of `l.stars`, so that must
  // have four elements for the columns to line up.
  for (int stars = 0; stars <= 3; ++stars)
    out << ",stars" << stars << ",stars" << stars << "_share,stars" << stars << "_low,stars" << stars << "_high";
  out << ",earned_mean,earned_min,earned_max,tries_mean,version\n";
  for (const PaceSummary& pace : paces_) {
    for (const auto& [level, l] : pace.levels) {
      out << world_ << ',' << pace.pace << ',' << level << ',' << l.target << ',' << l.runs;
      put_share(out, l.won, l.runs);
      for (int stars : l.stars) put_share(out, stars, l.runs);
      out << ',';
      put(out, l.earned.mean());
      // put() left the stream at four decimals; these two are written with none, and the next
      // put() sets four again.
      out << ',' << std::setprecision(0) << l.earned.least << ',' << l.earned.most << ',';
      put(out, l.tries.mean());
      out << ',' << engine::version_text() << '\n';
    }
  }
  return out.str();
}

}  // namespace game::sim
