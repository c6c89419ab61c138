/*
 * Turns campaign reports into text, either nested JSON or flat CSV with a line per level row, and
 * picks the format from a path's extension. Both writers build the whole text in memory and leave
 * storing it to the caller. They draw on the same rows, but the JSON also carries first-try and
 * replay figures and, when given one, a journey tally, for which the CSV has no columns.
 */
#include "sim/report_writer.h"

#include <algorithm>
#include <cctype>
#include <nlohmann/json.hpp>
#include <sstream>

#include "platform/version.h"

namespace game::sim {

namespace {

// Only a dot after the last slash counts, so "out.d/report" has no extension while
// "out/report.CSV" gives "csv".
std::string lower_extension(const std::string& path) {
  const auto dot = path.find_last_of('.');
  const auto slash = path.find_last_of('/');
  if (dot == std::string::npos || (slash != std::string::npos && dot < slash)) return {};
  std::string ext = path.substr(dot + 1);
  // The lambda takes an unsigned char because tolower is undefined for the negative values a plain
  // char can hold.
  std::transform(ext.begin(), ext.end(), ext.begin(), [](unsigned char c) { return std::tolower(c); });
  return ext;
}

// An empty list gives an empty text, and no separator trails the last name: "a" and "b" with ';'
// give "a;b".
std::string joined(const std::vector<std::string>& names, char separator) {
  std::string out;
  for (const auto& name : names) {
    if (!out.empty()) out += separator;
    out += name;
  }
  return out;
}

}  // namespace

std::optional<ReportFormat> report_format_for(const std::string& path) {
  const std::string ext = lower_extension(path);
  if (ext == "json") return ReportFormat::Json;
  if (ext == "csv") return ReportFormat::Csv;
  return std::nullopt;
}

static nlohmann::json levels_json(const CampaignReport& report) {
  // Made an array from the start, so a campaign without rows gives [] and not null.
  nlohmann::json levels = nlohmann::json::array();
  for (const auto& row : report.rows) {
    const LevelResult& r = row.result;
    // nlohmann::json sorts object keys by name, so the order written here does not show in the
    // output.
    levels.push_back({{"level", r.level},
                      {"target", r.target},
                      {"earned", r.earned},
                      {"tips", r.tips},
                      {"stars", r.stars},
                      {"won", r.won},
                      {"tries", row.tries},
                      {"first_try_earned", row.first_earned},
                      {"first_try_most_pay", row.first_most_pay},
                      {"replays_of_the_level_before", row.replays},
                      {"served", r.served},
                      {"customers", r.total},
                      {"coins_banked", row.coins_banked},
                      {"upgrades_bought", row.upgrades_bought}});
  }
  return levels;
}

static nlohmann::json purchases_json(const CampaignReport& report) {
  nlohmann::json bought = nlohmann::json::array();
  for (const WorldPurchase& p : report.worlds_bought)
    bought.push_back({{"world", p.world}, {"after_level", p.after_level}, {"game_minutes", p.game_minutes}});
  return bought;
}

std::string report_json(const std::vector<CampaignReport>& campaigns, const JourneyTally* tally) {
  nlohmann::json list = nlohmann::json::array();
  for (const auto& report : campaigns) {
    nlohmann::json entry{{"world", report.world}, {"pace", report.pace}, {"seed", report.seed}, {"levels", levels_json(report)}};
    // The key is left out when no world was bought, so a reader must take its absence as none.
    if (!report.worlds_bought.empty()) entry["worlds_bought"] = purchases_json(report);
    list.push_back(std::move(entry));
  }
  nlohmann::json report{{"campaigns", list}, {"version", engine::version_text()}};
  // A null tally leaves the key out altogether.
  if (tally) report["journey_tally"] = tally->json();
  return report.dump(2) + "\n";
}

std::string report_csv(const std::vector<CampaignReport>& campaigns) {
  std::ostringstream out;
  // The names must stay in step with the 16 values streamed below. Values go out unquoted, so none
  // may hold a comma.
  out << "world,pace,seed,level,target,earned,tips,stars,won,tries,served,customers,coins_banked,upgrades_bought,"
         "world_bought,version\n";
  for (const auto& report : campaigns) {
    for (const auto& row : report.rows) {
      const LevelResult& r = row.result;
      // Worlds bought right after this row's level share one field: worlds 2 and 3 bought after
      // level 5 show as "2;3" on the row of level 5 and leave the field empty on the others.
      std::vector<std::string> bought;
      for (const WorldPurchase& p : report.worlds_bought)
        if (p.after_level == r.level) bought.push_back(std::to_string(p.world));
      // Upgrade keys are plain identifiers; ';' keeps the list inside one field.
      out << report.world << ',' << report.pace << ',' << report.seed << ',' << r.level << ',' << r.target << ','
          << r.earned << ',' << r.tips << ',' << r.stars << ',' << (r.won ? "yes" : "no") << ',' << row.tries << ','
          << r.served << ',' << r.total << ',' << row.coins_banked << ',' << joined(row.upgrades_bought, ';') << ','
          << joined(bought, ';') << ',' << engine::version_text() << '\n';
    }
  }
  return out.str();
}

}  // namespace game::sim
