#pragma once
// The running sums of a measured quantity (how many, sum, sum of squares, least, most), from
// which its mean, spread and the 95 % interval of the mean follow. Two spreads of disjoint
// runs merge into the spread of all of them by adding up. Values are kept on a grid of
// 1/256, on which every sum below 2^45 (and every sum of squares below 2^37) is exact in a
// double: spreads of runs played apart (other processes, other hosts) add up to the same bits
// in any order, so a merged report is the report of one run. Shares of runs come with their
// interval too.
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

// `value` on the grid of exact sums: whole numbers as they are, others to the nearest 1/256.
double on_sum_grid(double value);

// The 97.5th percentile of Student's t distribution with `degrees` degrees of freedom.
double t_quantile_975(long long degrees);

// A share of `count` in `runs` with its 95 % Wilson score interval, which stays inside 0..1
// and is honest for few runs and for shares of 0 or 1.
struct Share {
  int count = 0;
  int runs = 0;
  double value = 0, low = 0, high = 0;
};
Share share_of(int count, int runs);

}  // namespace game::sim
