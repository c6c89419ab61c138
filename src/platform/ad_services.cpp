/*
 * Builds up to three advert networks, updates them in turn and holds game time at zero while they
 * report an open full-screen advert. Units report +1 or -1 through their network's core to one
 * shared Cover, so overlapping adverts from different networks are counted together. Test networks
 * read the same reachability flag that the services change, so a switch takes effect without
 * rebuilding them.
 */
#include "platform/ad_services.h"

#include <algorithm>

#include "platform/house_ad_network.h"
#include "platform/log.h"
#include "platform/runtime.h"
#include "platform/settings.h"

namespace engine {

// Game time is held at 0 while any full-screen advert is open. The scale the game last asked
// for (before the advert, or while it was open, e.g. a resume pressed under it) comes back
// when the last one closes.
struct AdServices::Cover {
  int open = 0;
  double saved_scale = 1.0;

  // Only the first opening and the last closing touch the time scale. With a scale of 1, two
  // openings take the count to 1 and 2 and the scale to 0; the first closing leaves it at 0, the
  // second puts 1 back.
  void change(int delta) {
    const int before = open;
    // Stopping at 0 keeps an unmatched -1 from hiding the next opening, which would otherwise only
    // climb from -1 to 0.
    open = std::max(0, open + delta);
    Runtime* runtime = Runtime::current();
    // Without a runtime the count is still kept, so covered() stays right, but no scale is saved
    // or restored.
    if (!runtime) return;
    if (before == 0 && open > 0) {
      saved_scale = runtime->timeScale;
      runtime->timeScale = 0;
    } else if (before > 0 && open == 0) {
      // Picks up a scale the game set since the last Update; restoring at once would overwrite it
      // with the older one.
      hold(*runtime);
      runtime->timeScale = saved_scale;
    }
  }

  // A nonzero scale under an open advert must come from outside, since the cover itself only
  // leaves 0 there. It is remembered for the closing and time stops again.
  void hold(Runtime& runtime) {
    if (runtime.timeScale == 0) return;
    saved_scale = runtime.timeScale;
    runtime.timeScale = 0;
  }
};

namespace {

std::unique_ptr<AdNetwork> make_network(const char* role, AdNetworkKind kind, const Settings& settings,
                                        const std::shared_ptr<bool>& reachable, std::uint64_t seed) {
  switch (kind) {
    // A null network is a role switched off; every loop over the networks has to check for it.
    case AdNetworkKind::Off: return nullptr;
    case AdNetworkKind::House: {
      HouseAdConfig config;
      config.games = settings.ads().house.games;
      config.close_after_seconds = settings.ads().house.close_after_seconds;
      config.rewarded_seconds = settings.ads().house.rewarded_seconds;
      return std::make_unique<HouseAdNetwork>(std::string(role) + " (house)", std::move(config));
    }
    case AdNetworkKind::Test: {
      const AdSimulationSettings& sim = settings.ad_simulation();
      TestAdNetworkConfig config{sim.fill_rate, sim.load_latency_seconds, sim.failure_rate, sim.show_seconds,
                                 sim.skip_rate};
      // The lambda holds its own shared pointer to the flag, so it reads the current value at each
      // call and the flag outlives neither side too early.
      return std::make_unique<TestAdNetwork>(std::string(role) + " (test)", config, [reachable] { return *reachable; },
                                             seed);
    }
  }
  return nullptr;
}

}  // namespace

AdServices::AdServices(std::shared_ptr<bool> reachable, std::unique_ptr<AdNetwork> mediation,
                       std::unique_ptr<AdNetwork> second, std::unique_ptr<AdNetwork> video)
    : reachable_(std::move(reachable)),
      cover_(std::make_shared<Cover>()),
      mediation_(std::move(mediation)),
      second_(std::move(second)),
      video_(std::move(video)) {
  for (AdNetwork* network : {mediation_.get(), second_.get(), video_.get()}) install_cover(network);
}

AdServices::~AdServices() = default;

std::unique_ptr<AdServices> AdServices::from_settings(const Settings& settings, std::uint64_t seed) {
  auto reachable = std::make_shared<bool>(settings.ad_simulation().reachable);
  const AdSettings& ads = settings.ads();
  // Each role gets its own seed, so with seed 7 the networks are given 7, 8 and 9 instead of the
  // same one.
  return std::make_unique<AdServices>(reachable, make_network("mediation", ads.mediation.network, settings, reachable, seed),
                                      make_network("second", ads.second_network.network, settings, reachable, seed + 1),
                                      make_network("video", ads.video_network, settings, reachable, seed + 2));
}

std::unique_ptr<AdServices> AdServices::for_tests(std::uint64_t seed, TestAdNetworkConfig config) {
  auto reachable = std::make_shared<bool>(true);
  auto network = [&](const char* name, std::uint64_t offset) {
    return std::make_unique<TestAdNetwork>(name, config, [reachable] { return *reachable; }, seed + offset);
  };
  return std::make_unique<AdServices>(reachable, network("mediation (test)", 0), network("second (test)", 1),
                                      network("video (test)", 2));
}

void AdServices::install_cover(AdNetwork* network) {
  if (!network) return;
  // The callback holds the cover weakly, so a network's core never keeps it alive. The networks
  // are declared after cover_ and so destroyed before it, which lets their shared units still
  // report a closing on the way out.
  const std::weak_ptr<Cover> weak = cover_;
  network->set_cover([weak](int delta) {
    if (auto cover = weak.lock()) cover->change(delta);
  });
}

void AdServices::Update(double real_seconds) {
  // Runs before the networks, so a scale the game set since the last frame is caught before an
  // advert can close in this one.
  if (Runtime* runtime = Runtime::current(); runtime && cover_->open > 0) cover_->hold(*runtime);
  for (AdNetwork* network : {mediation_.get(), second_.get(), video_.get()}) {
    if (network) network->Update(real_seconds);
  }
}

bool AdServices::covered() const { return cover_->open > 0; }

bool AdServices::has_banners() {
  bool found = false;
  for (AdNetwork* network : {mediation_.get(), second_.get(), video_.get()}) {
    if (network && !found)
      network->for_each_live_unit([&](AdUnit& unit) { found = found || (unit.format() == AdFormat::Banner && !unit.disposed()); });
  }
  return found;
}

// Reaches only the banners alive now: one made later starts out not held until this is called
// again. Repeating the same value is cheap, as set_held returns early when nothing changes.
void AdServices::hold_banners(bool held) {
  for (AdNetwork* network : {mediation_.get(), second_.get(), video_.get()}) {
    if (network)
      network->for_each_live_unit([held](AdUnit& unit) {
        if (unit.format() == AdFormat::Banner) unit.set_held(held);
      });
  }
}

}  // namespace engine
