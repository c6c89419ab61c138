/*
 * Runs the life of one advert: Load takes it from Idle to Loading, finish_load to Loaded or back
 * to Idle, and for full-screen formats Show and finish_show lead through Showing to Idle. A banner
 * stays Loaded while it is on screen, and Dispose ends any state for good. What happens on the way
 * is queued by emit and reaches listeners only when deliver_events runs. Subscriptions point
 * weakly at the listener list, so they may outlive the unit.
 */
#include "platform/ad_unit.h"

#include <algorithm>
#include <atomic>
#include <utility>

#include "platform/log.h"

namespace engine {

struct AdSubscription::Listeners {
  std::vector<std::pair<std::uint64_t, AdUnit::Listener>> entries;
  // Ids start at 1 because 0 marks a subscription that holds nothing.
  std::uint64_t next_id = 1;

  bool contains(std::uint64_t id) const {
    return std::any_of(entries.begin(), entries.end(), [id](const auto& e) { return e.first == id; });
  }
};

namespace {

// Unique over the whole process, so an event can never be taken for another show's.
std::uint64_t next_show_id() {
  // Counting up before returning makes the first id 1, which leaves 0 for load events and for a
  // Show that had nothing ready.
  static std::atomic<std::uint64_t> counter{0};
  return ++counter;
}

}  // namespace

const char* to_string(AdEventType type) {
  switch (type) {
    case AdEventType::Loaded: return "loaded";
    case AdEventType::FailedToLoad: return "failed to load";
    case AdEventType::Opened: return "opened";
    case AdEventType::Started: return "started";
    case AdEventType::Impression: return "impression";
    case AdEventType::Clicked: return "clicked";
    case AdEventType::Rewarded: return "rewarded";
    case AdEventType::Closed: return "closed";
    case AdEventType::LeftApplication: return "left application";
    case AdEventType::FailedToShow: return "failed to show";
  }
  return "?";
}

const char* to_string(AdFormat format) {
  switch (format) {
    case AdFormat::Banner: return "banner";
    case AdFormat::Interstitial: return "interstitial";
    case AdFormat::RewardedVideo: return "rewarded video";
  }
  return "?";
}

AdSubscription::AdSubscription(AdSubscription&& other) noexcept
    : listeners_(std::move(other.listeners_)), id_(std::exchange(other.id_, 0)) {}

AdSubscription& AdSubscription::operator=(AdSubscription&& other) noexcept {
  if (this != &other) {
    // Drops the listener held so far; overwriting the id first would leave it subscribed with
    // nobody able to remove it.
    reset();
    listeners_ = std::move(other.listeners_);
    id_ = std::exchange(other.id_, 0);
  }
  return *this;
}

void AdSubscription::reset() {
  // The lock fails once the unit is gone, and then there is nothing to remove. Calling reset twice
  // does no harm.
  if (auto listeners = listeners_.lock()) {
    auto& entries = listeners->entries;
    entries.erase(std::remove_if(entries.begin(), entries.end(), [this](const auto& e) { return e.first == id_; }),
                  entries.end());
  }
  listeners_.reset();
  id_ = 0;
}

bool AdSubscription::active() const {
  const auto listeners = listeners_.lock();
  return listeners && listeners->contains(id_);
}

AdUnit::AdUnit(AdFormat format, std::string unit_id, BannerSize size, BannerAnchor anchor)
    : format_(format),
      unit_id_(std::move(unit_id)),
      size_(size),
      anchor_(anchor),
      listeners_(std::make_shared<AdSubscription::Listeners>()) {}

// A unit released in mid-show still owes its -1; without it game time would stay held.
AdUnit::~AdUnit() { set_covering(false); }

bool AdUnit::Load(const AdRequest& request, std::string_view unit_id) {
  // An advert already loaded keeps its old request and unit id; the arguments of this call are
  // ignored.
  if (state_ == State::Loaded) return true;
  if (state_ != State::Idle) {
    log_debug("ads: {} {} not loaded again: it is {}", to_string(format_), unit_id_,
              state_ == State::Loading ? "loading" : state_ == State::Showing ? "showing" : "disposed");
    return false;
  }
  if (!unit_id.empty()) unit_id_ = std::string(unit_id);
  request_ = request;
  // Set before begin_load, since finish_load ignores answers in any state but Loading, even one
  // given inside that call.
  state_ = State::Loading;
  if (auto core = core_.lock()) ++core->load_requests;
  begin_load();
  return true;
}

std::uint64_t AdUnit::Show() {
  if (format_ == AdFormat::Banner) {
    if (state_ == State::Disposed) return 0;
    visible_ = true;
    banner_visibility_changed();
    // For a banner 1 only means success; it is not an id from next_show_id.
    return 1;
  }
  if (state_ != State::Loaded) return 0;
  // State, id and cover are in place before begin_show, so a network may call finish_show from
  // inside it. The Closed event still waits in the queue, so the caller has the id before any
  // listener hears it.
  state_ = State::Showing;
  show_id_ = next_show_id();
  set_covering(true);
  begin_show(show_id_);
  return show_id_;
}

void AdUnit::Hide() {
  if (format_ != AdFormat::Banner || !visible_) return;
  visible_ = false;
  banner_visibility_changed();
}

void AdUnit::set_held(bool held) {
  if (format_ != AdFormat::Banner || held_ == held) return;
  held_ = held;
  banner_visibility_changed();
}

void AdUnit::Dispose() {
  if (state_ == State::Disposed) return;
  const bool was_showing = state_ == State::Showing;
  visible_ = false;
  // Changed before the hooks run, so they see banner_visible() as false and a late finish_load or
  // finish_show is dropped. Dispose itself queues no Closed event, but events already queued are
  // still delivered.
  state_ = State::Disposed;
  set_covering(false);
  if (format_ == AdFormat::Banner) banner_visibility_changed();
  on_disposed();
  if (was_showing) log_debug("ads: {} {} disposed while showing", to_string(format_), unit_id_);
}

AdSubscription AdUnit::Subscribe(Listener listener) {
  const std::uint64_t id = listeners_->next_id++;
  listeners_->entries.emplace_back(id, std::move(listener));
  return AdSubscription(listeners_, id);
}

void AdUnit::deliver_events() {
  if (pending_.empty()) return;
  // A listener may dispose or release this unit; keep it alive until the round is done.
  const auto keep_alive = weak_from_this().lock();
  // Taking the queue first means events raised by a listener wait for the next call instead of
  // changing the list being walked.
  auto events = std::move(pending_);
  pending_.clear();
  const auto listeners = listeners_;
  for (const AdEvent& event : events) {
    // Ids are collected afresh for each event: a listener added during one event misses that event
    // but hears the next one in the same round.
    std::vector<std::uint64_t> ids;
    for (const auto& entry : listeners->entries) ids.push_back(entry.first);
    for (const std::uint64_t id : ids) {
      const auto it = std::find_if(listeners->entries.begin(), listeners->entries.end(),
                                   [id](const auto& e) { return e.first == id; });
      if (it == listeners->entries.end()) continue;  // unsubscribed by an earlier listener
      const Listener listener = it->second;           // a copy: the listener may unsubscribe itself
      listener(event);
    }
  }
}

void AdUnit::finish_load(bool filled, std::string message) {
  if (state_ != State::Loading) return;
  state_ = filled ? State::Loaded : State::Idle;
  emit(AdEvent(filled ? AdEventType::Loaded : AdEventType::FailedToLoad, 0, std::move(message)));
  // Comes after the state change because banner_visible() is true only when Loaded. A failed load
  // leaves the unit Idle, ready for another Load.
  if (filled && format_ == AdFormat::Banner) banner_visibility_changed();
}

void AdUnit::finish_show(AdShowResult result) {
  if (state_ != State::Showing) return;
  state_ = State::Idle;  // a shown advert is used up; it must be loaded again
  // The cover is lifted now and Closed is delivered later, so its listeners find the unit Idle and
  // can call Load at once.
  set_covering(false);
  AdEvent event(AdEventType::Closed, show_id_);
  event.result = result;
  emit(std::move(event));
}

void AdUnit::emit(AdEvent event) {
  log_debug("ads: {} {}: {}{}{}", to_string(format_), unit_id_, to_string(event.type), event.message.empty() ? "" : ": ",
            event.message);
  pending_.push_back(std::move(event));
}

void AdUnit::set_covering(bool covering) {
  // Keeps the reports paired: finish_show followed by the destructor sends one -1, not two.
  if (covering == covering_) return;
  covering_ = covering;
  if (auto core = core_.lock(); core && core->cover) core->cover(covering ? 1 : -1);
}

}  // namespace engine
