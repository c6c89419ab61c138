/*
 * Plays out advert loads and shows on timers. advance() hands the elapsed seconds to the live
 * units, and each counts down its load or its show, then settles the outcome with draws from the
 * network's one seeded generator. Because the units share that generator, the order in which they
 * draw is part of what makes a run repeat.
 */
#include "platform/test_ad_network.h"

namespace engine {

namespace {

class TestAdUnit final : public AdUnit {
 public:
  TestAdUnit(TestAdNetwork& network, AdFormat format, std::string unit_id, BannerSize size, BannerAnchor anchor)
      : AdUnit(format, std::move(unit_id), size, anchor), network_(&network) {}

  void tick(double dt) {
    if (IsLoading()) {
      load_left_ -= dt;
      // The answer comes from a tick, so even a latency of 0 is not answered inside begin_load().
      if (load_left_ <= 0) answer_load();
    } else if (IsShowing()) {
      show_left_ -= dt;
      if (show_left_ <= 0) end_show();
    }
  }

 protected:
  void begin_load() override { load_left_ = network_->config().load_latency_seconds; }

  void begin_show(std::uint64_t show_id) override {
    show_left_ = network_->config().show_seconds;
    emit(AdEvent(AdEventType::Opened, show_id));
    if (format() == AdFormat::RewardedVideo) emit(AdEvent(AdEventType::Started, show_id));
    emit(AdEvent(AdEventType::Impression, show_id));
  }

 private:
  // Failure is drawn before fill, so the fill rate applies only to loads that did not fail:
  // failure 0.2 and fill 0.5 bring an advert to 0.8 * 0.5 = 40% of reachable loads.
  void answer_load() {
    if (!network_->reachable()) return finish_load(false, "no internet connection");
    if (network_->draw() < network_->config().failure_rate) return finish_load(false, "internal error");
    if (network_->draw() >= network_->config().fill_rate) return finish_load(false, "no fill");
    finish_load(true);
  }

  void end_show() {
    // The format is tested first, so other formats use up no draw.
    const bool skipped = format() == AdFormat::RewardedVideo && network_->draw() < network_->config().skip_rate;
    if (format() == AdFormat::RewardedVideo && !skipped) {
      AdEvent reward(AdEventType::Rewarded, current_show());
      reward.reward_type = "reward";
      reward.reward_amount = 1;
      emit(std::move(reward));
    }
    finish_show(skipped ? AdShowResult::Skipped : AdShowResult::Finished);
  }

  TestAdNetwork* network_;  // ticked only by its network, so it is alive whenever this runs
  double load_left_ = 0;
  double show_left_ = 0;
};

}  // namespace

TestAdNetwork::TestAdNetwork(std::string name, TestAdNetworkConfig config, std::function<bool()> reachable,
                             std::uint64_t seed)
    : AdNetwork(std::move(name)), config_(config), reachable_(std::move(reachable)), random_(seed) {}

std::shared_ptr<AdUnit> TestAdNetwork::make_unit(AdFormat format, std::string unit_id, BannerSize size,
                                                 BannerAnchor anchor) {
  return std::make_shared<TestAdUnit>(*this, format, std::move(unit_id), size, anchor);
}

void TestAdNetwork::advance(double real_seconds) {
  // The cast holds because make_unit() creates nothing but TestAdUnit.
  for_each_live_unit([&](AdUnit& unit) { static_cast<TestAdUnit&>(unit).tick(real_seconds); });
}

}  // namespace engine
