#pragma once
// An advertising network as the game sees it: it makes advert objects, keeps a few shared
// ones (a network's single rewarded-video object, a video network's named placements) and
// delivers their events on the main loop. Implementations: the house-ad network (real
// adverts for the maker's own games) and the configurable test network.
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/ad_unit.h"

namespace engine {

class AdNetwork {
 public:
  explicit AdNetwork(std::string name) : name_(std::move(name)) {}
  AdNetwork(const AdNetwork&) = delete;
  AdNetwork& operator=(const AdNetwork&) = delete;
  virtual ~AdNetwork() = default;

  const std::string& name() const { return name_; }

  // Starts the network's SDK for an application or game identifier (logged only).
  void Initialize(std::string_view app_id);
  bool initialized() const { return initialized_; }

  std::shared_ptr<AdUnit> CreateBanner(std::string unit_id, BannerSize size, BannerAnchor anchor);
  std::shared_ptr<AdUnit> CreateInterstitial(std::string unit_id);
  std::shared_ptr<AdUnit> CreateRewardedVideo(std::string unit_id);
  // The network's one object under `key` (created on first use): every caller gets the same.
  std::shared_ptr<AdUnit> Shared(const std::string& key, AdFormat format);

  // Advances loads and adverts by `real_seconds` and delivers their events.
  void Update(double real_seconds);

  // Installed by the services: +1 when a full-screen advert starts covering the app, -1 when
  // it stops.
  void set_cover(std::function<void(int)> cover) { core_->cover = std::move(cover); }

  // What tests and tools look at: loads started so far, live units that are not disposed.
  int load_requests() const { return core_->load_requests; }
  int live_units(AdFormat format) const;
  std::vector<std::shared_ptr<AdUnit>> live_units() const;

  // Calls `visit(unit)` on each live unit without copying the list, so a steady frame allocates
  // nothing. A unit made meanwhile is visited too; the list is compacted only between visits.
  template <class Visit>
  void for_each_live_unit(Visit visit) {
    ++visiting_;
    for (std::size_t i = 0; i < units_.size(); ++i) {
      if (auto unit = units_[i].lock()) visit(*unit);
    }
    --visiting_;
  }

 protected:
  virtual std::shared_ptr<AdUnit> make_unit(AdFormat format, std::string unit_id, BannerSize size,
                                            BannerAnchor anchor) = 0;
  // Called every Update before events go out; a network runs its timers here.
  virtual void advance(double /*real_seconds*/) {}

 private:
  std::shared_ptr<AdUnit> adopt(std::shared_ptr<AdUnit> unit);

  std::string name_;
  bool initialized_ = false;
  std::shared_ptr<AdNetworkCore> core_ = std::make_shared<AdNetworkCore>();
  std::vector<std::weak_ptr<AdUnit>> units_;
  int visiting_ = 0;
  std::map<std::string, std::shared_ptr<AdUnit>> shared_;
};

}  // namespace engine
