#include "sim/campaign_summary.h"

#include <algorithm>
#include <cmath>
#include <iomanip>
#include <map>
#include <nlohmann/json.hpp>
#include <sstream>

#include "platform/version.h"

namespace game::sim {

namespace {

constexpr double kZ = 1.959963984540054;  // the 97.5th percentile of the normal distribution

PaceSummary& pace_entry(CampaignSummary& summary, const std::string& pace) {
  for (PaceSummary& p : summary.paces)
    if (p.pace == pace) return p;
  summary.paces.push_back({pace, {}, {}});
  return summary.paces.back();
}

LevelSummary summarize_level(int level, const std::vector<const CampaignRow*>& rows) {
  LevelSummary s;
  s.level = level;
  s.runs = static_cast<int>(rows.size());
  int wins = 0;
  std::array<int, 4> stars{};
  long long earned = 0, tries = 0;
  s.earned_min = rows.front()->result.earned;
  s.earned_max = rows.front()->result.earned;
  s.target = rows.front()->result.target;
  for (const CampaignRow* row : rows) {
    const LevelResult& r = row->result;
    wins += r.won ? 1 : 0;
    ++stars[static_cast<std::size_t>(std::clamp(r.stars, 0, 3))];
    earned += r.earned;
    tries += row->tries;
    s.earned_min = std::min(s.earned_min, r.earned);
    s.earned_max = std::max(s.earned_max, r.earned);
  }
  s.wins = share_of(wins, s.runs);
  for (std::size_t i = 0; i < stars.size(); ++i) s.stars[i] = share_of(stars[i], s.runs);
  s.earned_mean = static_cast<double>(earned) / s.runs;
  s.tries_mean = static_cast<double>(tries) / s.runs;
  return s;
}

// Rounded so that reports compare as text from run to run.
double rounded(double v) { return std::round(v * 10000.0) / 10000.0; }

nlohmann::ordered_json share_json(const Share& s) {
  return {{"count", s.count}, {"share", rounded(s.value)}, {"interval_95", {rounded(s.low), rounded(s.high)}}};
}

void put(std::ostringstream& out, double v) { out << std::fixed << std::setprecision(4) << v; }

}  // namespace

Share share_of(int count, int runs) {
  Share s{count, runs, 0, 0, 0};
  if (runs <= 0) return s;
  const double n = runs, p = count / n, z2 = kZ * kZ;
  const double centre = (p + z2 / (2 * n)) / (1 + z2 / n);
  const double half = kZ * std::sqrt(p * (1 - p) / n + z2 / (4 * n * n)) / (1 + z2 / n);
  s.value = p;
  s.low = std::max(0.0, centre - half);
  s.high = std::min(1.0, centre + half);
  return s;
}

CampaignSummary summarize(const std::vector<CampaignReport>& campaigns) {
  CampaignSummary summary;
  if (!campaigns.empty()) summary.world = campaigns.front().world;
  std::map<std::string, std::map<int, std::vector<const CampaignRow*>>> by_pace;
  for (const CampaignReport& report : campaigns) {
    pace_entry(summary, report.pace).seeds.push_back(report.seed);
    for (const CampaignRow& row : report.rows) by_pace[report.pace][row.result.level].push_back(&row);
  }
  for (PaceSummary& pace : summary.paces) {
    for (const auto& [level, rows] : by_pace[pace.pace]) pace.levels.push_back(summarize_level(level, rows));
  }
  return summary;
}

std::string summary_json(const CampaignSummary& summary) {
  nlohmann::ordered_json paces = nlohmann::ordered_json::array();
  for (const PaceSummary& pace : summary.paces) {
    nlohmann::ordered_json levels = nlohmann::ordered_json::array();
    for (const LevelSummary& l : pace.levels) {
      nlohmann::ordered_json stars = nlohmann::ordered_json::object();
      for (std::size_t i = 0; i < l.stars.size(); ++i) stars[std::to_string(i)] = share_json(l.stars[i]);
      levels.push_back({{"level", l.level},
                        {"target", l.target},
                        {"campaigns", l.runs},
                        {"wins", share_json(l.wins)},
                        {"stars", stars},
                        {"earned", {{"mean", rounded(l.earned_mean)}, {"min", l.earned_min}, {"max", l.earned_max}}},
                        {"tries_mean", rounded(l.tries_mean)}});
    }
    paces.push_back({{"pace", pace.pace}, {"seeds", pace.seeds}, {"levels", levels}});
  }
  return nlohmann::ordered_json{{"world", summary.world}, {"paces", paces}, {"version", engine::version_text()}}.dump(2) +
         "\n";
}

std::string summary_csv(const CampaignSummary& summary) {
  std::ostringstream out;
  out << "world,pace,level,target,campaigns,wins,win_share,win_low,win_high";
  for (int stars = 0; stars <= 3; ++stars)
    out << ",stars" << stars << ",stars" << stars << "_share,stars" << stars << "_low,stars" << stars << "_high";
  out << ",earned_mean,earned_min,earned_max,tries_mean,version\n";
  for (const PaceSummary& pace : summary.paces) {
    for (const LevelSummary& l : pace.levels) {
      out << summary.world << ',' << pace.pace << ',' << l.level << ',' << l.target << ',' << l.runs << ','
          << l.wins.count << ',';
      put(out, l.wins.value);
      out << ',';
      put(out, l.wins.low);
      out << ',';
      put(out, l.wins.high);
      for (const Share& s : l.stars) {
        out << ',' << s.count << ',';
        put(out, s.value);
        out << ',';
        put(out, s.low);
        out << ',';
        put(out, s.high);
      }
      out << ',';
      put(out, l.earned_mean);
      out << ',' << l.earned_min << ',' << l.earned_max << ',';
      put(out, l.tries_mean);
      out << ',' << engine::version_text() << '\n';
    }
  }
  return out.str();
}

}  // namespace game::sim
