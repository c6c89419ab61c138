#pragma once
// An advertising network for tests and the simulator: no pictures, but every outcome a real
// network has, drawn from its settings: fill rate, load latency, failures, reachability, how
// long an advert stays open and how often a video is skipped. Seeded, so runs repeat.
#include <functional>
#include <random>

#include "platform/ad_network.h"

namespace engine {

struct TestAdNetworkConfig {
  double fill_rate = 1.0;             // share of answered loads that bring an advert
  double load_latency_seconds = 0.5;  // from Load to its answer
  double failure_rate = 0.0;          // share of loads that fail with an error
  double show_seconds = 0.0;          // how long a full-screen advert stays open (0: closed at once)
  double skip_rate = 0.0;             // share of rewarded videos closed before the end
};

class TestAdNetwork final : public AdNetwork {
 public:
  TestAdNetwork(std::string name, TestAdNetworkConfig config, std::function<bool()> reachable,
                std::uint64_t seed = 1);

  // Tests change the network's behaviour mid-run through this.
  TestAdNetworkConfig& config() { return config_; }
  const TestAdNetworkConfig& config() const { return config_; }
  bool reachable() const { return reachable_ ? reachable_() : true; }
  double draw() { return std::uniform_real_distribution<double>(0.0, 1.0)(random_); }

 protected:
  std::shared_ptr<AdUnit> make_unit(AdFormat format, std::string unit_id, BannerSize size,
                                    BannerAnchor anchor) override;
  void advance(double real_seconds) override;

 private:
  TestAdNetworkConfig config_;
  std::function<bool()> reachable_;
  std::mt19937_64 random_;
};

}  // namespace engine
