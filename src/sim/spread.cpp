/*
 * Keeps running totals from which mean, deviation and 95 percent intervals can be worked out
 * without storing the values, and gives a similar interval for a share of runs. Spreads filled
 * separately can be merged, because only counts, extremes and sums are held.
 */
#include "sim/spread.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace game::sim {

namespace {

constexpr double kZ = 1.959963984540054;  // the 97.5th percentile of the normal distribution

}  // namespace

// Multiples of 1/256 add up exactly in a double while the sums stay moderate, so the order of
// adding and merging does not change the result. 3.3 becomes 845/256, or 3.30078125.
double on_sum_grid(double value) { return std::round(value * 256.0) / 256.0; }

void Spread::add(double value) {
  value = on_sum_grid(value);
  least = count == 0 ? value : std::min(least, value);
  most = count == 0 ? value : std::max(most, value);
  ++count;
  sum += value;
  sum_of_squares += value * value;
}

void Spread::merge(const Spread& other) {
  // An empty spread must not take part, since its extremes are not real values.
  if (other.count == 0) return;
  least = count == 0 ? other.least : std::min(least, other.least);
  most = count == 0 ? other.most : std::max(most, other.most);
  count += other.count;
  sum += other.sum;
  sum_of_squares += other.sum_of_squares;
}

double Spread::mean() const { return count > 0 ? sum / static_cast<double>(count) : 0.0; }

double Spread::deviation() const {
  if (count < 2) return 0;
  const double n = static_cast<double>(count);
  const double variance = (sum_of_squares - sum * sum / n) / (n - 1);
  // Rounding can push the variance of nearly equal values just below zero, which the square root
  // could not take.
  return std::sqrt(std::max(0.0, variance));
}

std::pair<double, double> Spread::interval_95() const {
  const double m = mean();
  if (count < 2) return {m, m};
  // For 2 and 4 the mean is 3 and the half width 12.706.
  const double half = t_quantile_975(count - 1) * deviation() / std::sqrt(static_cast<double>(count));
  return {m - half, m + half};
}

double t_quantile_975(long long degrees) {
  static constexpr std::array<double, 30> kTable{12.706, 4.303, 3.182, 2.776, 2.571, 2.447, 2.365, 2.306, 2.262, 2.228,
                                                 2.201,  2.179, 2.160, 2.145, 2.131, 2.120, 2.110, 2.101, 2.093, 2.086,
                                                 2.080,  2.074, 2.069, 2.064, 2.060, 2.056, 2.052, 2.048, 2.045, 2.042};
  if (degrees < 1) return 0;
  if (degrees <= 30) return kTable[static_cast<std::size_t>(degrees - 1)];
  // Beyond the table, the normal quantile with the first correction term in 1/degrees.
  return kZ + (kZ * kZ * kZ + kZ) / (4.0 * static_cast<double>(degrees));
}

Share share_of(int count, int runs) {
  Share s{count, runs, 0, 0, 0};
  if (runs <= 0) return s;
  // The Wilson interval stays useful at the ends: 10 of 10 gives about 0.72 to 1, not a width of
  // zero.
  const double n = runs, p = count / n, z2 = kZ * kZ;
  const double centre = (p + z2 / (2 * n)) / (1 + z2 / n);
  const double half = kZ * std::sqrt(p * (1 - p) / n + z2 / (4 * n * n)) / (1 + z2 / n);
  s.value = p;
  s.low = std::max(0.0, centre - half);
  s.high = std::min(1.0, centre + half);
  return s;
}

}  // namespace game::sim
