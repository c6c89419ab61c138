#pragma once
// The running sums of a measured quantity (how many, sum, sum of squares, least, most), from
// which its mean, spread and the 95 % interval of the mean follow. Two spreads of disjoint
// runs merge into the spread of all of them by adding up.
#include <utility>

namespace game::sim {

struct Spread {
  long long count = 0;
  double sum = 0, sum_of_squares = 0;
  double least = 0, most = 0;

  void add(double value);
  void merge(const Spread& other);
  double mean() const;
  double deviation() const;  // of the sample; 0 below two values
  // Student's t interval of the mean; the mean itself below two values.
  std::pair<double, double> interval_95() const;
};

// The 97.5th percentile of Student's t distribution with `degrees` degrees of freedom.
double t_quantile_975(long long degrees);

}  // namespace game::sim
