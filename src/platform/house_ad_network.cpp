/*
 * Fills advert requests from the configured games and turns each show into scene objects. The
 * network makes the units and passes them real time; a unit counts its load down in tick, takes
 * the next game, and later builds an overlay for a show or a banner when one becomes visible. The
 * views report back through callbacks, which the unit turns into advert events and the end of the
 * show.
 */
#include "platform/house_ad_network.h"

#include "platform/house_ad_banner.h"
#include "platform/house_ad_overlay.h"
#include "platform/log.h"
#include "platform/runtime.h"
#include "platform/scene.h"

namespace engine {

namespace {

class HouseAdUnit final : public AdUnit {
 public:
  HouseAdUnit(HouseAdNetwork& network, AdFormat format, std::string unit_id, BannerSize size, BannerAnchor anchor)
      : AdUnit(format, std::move(unit_id), size, anchor), network_(&network) {}
  ~HouseAdUnit() override { remove_views(); }

  void tick(double dt) {
    if (!IsLoading()) return;
    load_left_ -= dt;
    if (load_left_ > 0) return;
    const HouseGame* next = network_->next_game();
    if (!next) return finish_load(false, "no in-house games in the settings");
    // Copied, so the views built later need nothing from the network's list.
    game_ = *next;
    finish_load(true);
  }

 protected:
  // Only sets the timer. Even with load_seconds at 0 the answer comes from a later tick, not from
  // inside this call.
  void begin_load() override { load_left_ = network_->config().load_seconds; }

  void begin_show(std::uint64_t show_id) override {
    Scene* scene = Runtime::current() ? Runtime::current()->scene() : nullptr;
    if (!scene) {
      emit(AdEvent(AdEventType::FailedToShow, show_id, "no screen to show the advert on"));
      return finish_show(AdShowResult::Failed);
    }
    const HouseAdConfig& config = network_->config();
    HouseAdOverlay& overlay = HouseAdOverlay::Build(*scene, game_, format() == AdFormat::RewardedVideo,
                                                    config.close_after_seconds, config.rewarded_seconds);
    overlay_ = overlay.gameObject();
    // Weak, so the callbacks stored in the overlay don't keep the unit alive and do nothing once
    // it has gone. The show id goes with them to tell this show from a later one.
    const std::weak_ptr<AdUnit> weak = weak_from_this();
    overlay.on_closed = [weak, show_id](AdShowResult result) {
      if (auto unit = std::static_pointer_cast<HouseAdUnit>(weak.lock())) unit->closed(show_id, result);
    };
    overlay.on_clicked = [weak, show_id] {
      if (auto unit = std::static_pointer_cast<HouseAdUnit>(weak.lock())) unit->clicked(show_id);
    };
    overlay.on_rewarded = [weak, show_id] {
      if (auto unit = std::static_pointer_cast<HouseAdUnit>(weak.lock())) unit->rewarded(show_id);
    };
    emit(AdEvent(AdEventType::Opened, show_id));
    if (format() == AdFormat::RewardedVideo) emit(AdEvent(AdEventType::Started, show_id));
    emit(AdEvent(AdEventType::Impression, show_id));
  }

  void banner_visibility_changed() override {
    if (!banner_visible()) return remove_views();
    // Keeps a banner that is already up, so a repeated call neither builds a second one nor emits
    // another Impression.
    if (banner_) return;
    Scene* scene = Runtime::current() ? Runtime::current()->scene() : nullptr;
    if (!scene) return;
    HouseAdBanner& banner = HouseAdBanner::Build(*scene, game_, banner_size(), banner_anchor());
    banner_ = banner.gameObject();
    const std::weak_ptr<AdUnit> weak = weak_from_this();
    banner.on_clicked = [weak] {
      if (auto unit = std::static_pointer_cast<HouseAdUnit>(weak.lock())) unit->clicked(0);
    };
    emit(AdEvent(AdEventType::Impression));
  }

  void on_disposed() override { remove_views(); }

 private:
  void closed(std::uint64_t show_id, AdShowResult result) {
    // Ignores a report from an overlay whose show is over or has been followed by another, so it
    // can't finish the wrong show.
    if (current_show() != show_id || !IsShowing()) return;
    overlay_.reset();  // the overlay removes itself
    finish_show(result);
  }

  void clicked(std::uint64_t show_id) {
    emit(AdEvent(AdEventType::Clicked, show_id));
    emit(AdEvent(AdEventType::LeftApplication, show_id));
  }

  void rewarded(std::uint64_t show_id) {
    if (current_show() != show_id || !IsShowing()) return;
    AdEvent event(AdEventType::Rewarded, show_id);
    event.reward_type = "reward";
    event.reward_amount = 1;
    emit(std::move(event));
  }

  // An overlay destroyed before it was closed reports Failed from its OnDestroy. When this runs
  // from the unit's destructor the weak pointer has already expired, so that report is dropped.
  void remove_views() {
    for (Ref<GameObject>* view : {&overlay_, &banner_}) {
      if (GameObject* o = view->get()) o->scene().Destroy(*o);
      view->reset();
    }
  }

  HouseAdNetwork* network_;  // ticked only by its network, so it is alive whenever this runs
  HouseGame game_;
  double load_left_ = 0;
  Ref<GameObject> overlay_, banner_;
};

}  // namespace

HouseAdNetwork::HouseAdNetwork(std::string name, HouseAdConfig config)
    : AdNetwork(std::move(name)), config_(std::move(config)) {}

const HouseGame* HouseAdNetwork::next_game() {
  if (config_.games.empty()) return nullptr;
  // Takes turns by wrapping round: with 3 games the indices run 0, 1, 2, 0. The returned pointer
  // refers into config_.games.
  const HouseGame& game = config_.games[next_game_ % config_.games.size()];
  ++next_game_;
  return &game;
}

std::shared_ptr<AdUnit> HouseAdNetwork::make_unit(AdFormat format, std::string unit_id, BannerSize size,
                                                  BannerAnchor anchor) {
  return std::make_shared<HouseAdUnit>(*this, format, std::move(unit_id), size, anchor);
}

void HouseAdNetwork::advance(double real_seconds) {
  // The cast relies on make_unit creating nothing but HouseAdUnit.
  for_each_live_unit([&](AdUnit& unit) { static_cast<HouseAdUnit&>(unit).tick(real_seconds); });
}

}  // namespace engine
