#pragma once
// Counts and sums in a report's JSON, with the figures computed from them beside: a share of
// runs with its 95 % Wilson interval, a spread with its mean and the 95 % t interval of the
// mean. Reading back takes the counts only.
#include <nlohmann/json.hpp>

#include "sim/spread.h"

namespace game::sim {

// Rounded so that reports compare as text from run to run.
double rounded_figure(double v);

nlohmann::ordered_json share_json(int count, int runs);
nlohmann::ordered_json spread_json(const Spread& s);
Spread spread_from(const nlohmann::ordered_json& j);

}  // namespace game::sim
