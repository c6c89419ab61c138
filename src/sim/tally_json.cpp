/*
 * Writes spreads and shares as JSON objects and rebuilds a spread from one. The sums go out
 * unrounded, so a spread read back can still be merged exactly, while mean and interval are
 * rounded and left out on reading.
 */
#include "sim/tally_json.h"

#include <cmath>

namespace game::sim {

// Keeps four decimals: 0.123456 scales to 1234.56, rounds to 1235 and comes back as 0.1235.
double rounded_figure(double v) { return std::round(v * 10000.0) / 10000.0; }

nlohmann::ordered_json share_json(int count, int runs) {
  const Share s = share_of(count, runs);
  return {{"count", count},
          {"share", rounded_figure(s.value)},
          {"interval_95", {rounded_figure(s.low), rounded_figure(s.high)}}};
}

nlohmann::ordered_json spread_json(const Spread& s) {
  const auto [low, high] = s.interval_95();
  return {{"count", s.count},
          {"sum", s.sum},
          {"sum_of_squares", s.sum_of_squares},
          {"least", s.least},
          {"most", s.most},
          {"mean", rounded_figure(s.mean())},
          {"interval_95", {rounded_figure(low), rounded_figure(high)}}};
}

Spread spread_from(const nlohmann::ordered_json& j) {
  Spread s;
  s.count = j.at("count").get<long long>();
  s.sum = j.at("sum").get<double>();
  s.sum_of_squares = j.at("sum_of_squares").get<double>();
  s.least = j.at("least").get<double>();
  s.most = j.at("most").get<double>();
  return s;
}

}  // namespace game::sim
