/*
 * Makes advert units through the derived network's make_unit, tracks them with weak pointers and
 * runs them from Update, where advance goes first so that events raised there go out in the same
 * call. New units pass through adopt, which ties them to the network's core before a caller sees
 * them. This class keeps only the units in its shared map alive.
 */
#include "platform/ad_network.h"

#include "platform/log.h"

namespace engine {

void AdNetwork::Initialize(std::string_view app_id) {
  initialized_ = true;
  log_info("ads: {} network initialised for {}", name_, app_id.empty() ? std::string_view("(no id)") : app_id);
}

std::shared_ptr<AdUnit> AdNetwork::CreateBanner(std::string unit_id, BannerSize size, BannerAnchor anchor) {
  return adopt(make_unit(AdFormat::Banner, std::move(unit_id), size, anchor));
}

std::shared_ptr<AdUnit> AdNetwork::CreateInterstitial(std::string unit_id) {
  return adopt(make_unit(AdFormat::Interstitial, std::move(unit_id), BannerSize::Standard, BannerAnchor::Top));
}

std::shared_ptr<AdUnit> AdNetwork::CreateRewardedVideo(std::string unit_id) {
  return adopt(make_unit(AdFormat::RewardedVideo, std::move(unit_id), BannerSize::Standard, BannerAnchor::Top));
}

std::shared_ptr<AdUnit> AdNetwork::Shared(const std::string& key, AdFormat format) {
  auto& slot = shared_[key];
  // A key asked for again with another format gets a new unit; callers holding the old one keep
  // it.
  if (!slot || slot->format() != format) {
    slot = adopt(make_unit(format, key, BannerSize::Standard, BannerAnchor::Top));
  }
  return slot;
}

std::shared_ptr<AdUnit> AdNetwork::adopt(std::shared_ptr<AdUnit> unit) {
  unit->attach(core_);
  // A listener may create an advert during for_each_live_unit, which walks by index: erasing then
  // would shift entries and skip a unit.
  if (visiting_ == 0) std::erase_if(units_, [](const auto& w) { return w.expired(); });
  units_.push_back(unit);
  return unit;
}

void AdNetwork::Update(double real_seconds) {
  advance(real_seconds);
  for_each_live_unit([](AdUnit& unit) { unit.deliver_events(); });
}

std::vector<std::shared_ptr<AdUnit>> AdNetwork::live_units() const {
  std::vector<std::shared_ptr<AdUnit>> live;
  for (const auto& weak : units_) {
    if (auto unit = weak.lock()) live.push_back(std::move(unit));
  }
  return live;
}

int AdNetwork::live_units(AdFormat format) const {
  int count = 0;
  for (const auto& weak : units_) {
    const auto unit = weak.lock();
    if (unit && unit->format() == format && !unit->disposed()) ++count;
  }
  return count;
}

}  // namespace engine
