#pragma once
// One advert object of an advertising network: a banner view, an interstitial or a rewarded
// video. It loads, reports whether it is ready, shows, and tells its subscribers what
// happened. Events never arrive inside Load or Show: the network delivers them from its
// Update, on the main loop, as the platforms' SDKs do.
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

enum class AdFormat { Banner, Interstitial, RewardedVideo };
// Standard is 320 x 50; Smart is 50 high and spans the screen's width.
enum class BannerSize { Standard, Smart };
enum class BannerAnchor { Top, Bottom, TopLeft, TopCenter, TopRight, BottomLeft, BottomCenter, BottomRight };

enum class AdEventType {
  Loaded,
  FailedToLoad,
  Opened,
  Started,
  Impression,
  Clicked,
  Rewarded,
  Closed,
  LeftApplication,
  FailedToShow,
};

// How a full-screen advert ended.
enum class AdShowResult { Finished, Skipped, Failed };

struct AdEvent {
  AdEvent() = default;
  explicit AdEvent(AdEventType type_, std::uint64_t show = 0, std::string message_ = {})
      : type(type_), message(std::move(message_)), show_id(show) {}

  AdEventType type = AdEventType::Loaded;
  std::string message;          // the network's words, for failures
  std::uint64_t show_id = 0;    // the Show call this event belongs to; 0 for load events
  AdShowResult result = AdShowResult::Finished;  // for Closed
  std::string reward_type;      // for Rewarded
  int reward_amount = 0;
};

struct AdRequest {
  bool child_directed = false;  // the request asks for child-directed treatment
};

const char* to_string(AdEventType type);
const char* to_string(AdFormat format);

class AdUnit;

// What the advert objects of one network share with it; units hold it weakly, so a unit that
// outlives its network simply stops reporting.
struct AdNetworkCore {
  int load_requests = 0;
  std::function<void(int)> cover;  // +1 when a full-screen advert starts covering the app, -1 after
};

// Keeps a listener subscribed for as long as it lives; moving it keeps the subscription and
// copying makes an empty one, so a copied component never inherits another's handlers.
class AdSubscription {
 public:
  AdSubscription() = default;
  AdSubscription(const AdSubscription&) {}
  AdSubscription& operator=(const AdSubscription& other) {
    if (this != &other) reset();
    return *this;
  }
  AdSubscription(AdSubscription&& other) noexcept;
  AdSubscription& operator=(AdSubscription&& other) noexcept;
  ~AdSubscription() { reset(); }

  void reset();
  bool active() const;

 private:
  friend class AdUnit;
  struct Listeners;
  AdSubscription(std::weak_ptr<Listeners> listeners, std::uint64_t id) : listeners_(std::move(listeners)), id_(id) {}
  std::weak_ptr<Listeners> listeners_;
  std::uint64_t id_ = 0;
};

class AdUnit : public std::enable_shared_from_this<AdUnit> {
 public:
  enum class State { Idle, Loading, Loaded, Showing, Disposed };
  using Listener = std::function<void(const AdEvent&)>;

  AdUnit(AdFormat format, std::string unit_id, BannerSize size = BannerSize::Standard,
         BannerAnchor anchor = BannerAnchor::Top);
  AdUnit(const AdUnit&) = delete;
  AdUnit& operator=(const AdUnit&) = delete;
  virtual ~AdUnit();

  AdFormat format() const { return format_; }
  const std::string& unit_id() const { return unit_id_; }
  BannerSize banner_size() const { return size_; }
  BannerAnchor banner_anchor() const { return anchor_; }
  State state() const { return state_; }
  bool IsLoaded() const { return state_ == State::Loaded; }
  bool IsLoading() const { return state_ == State::Loading; }
  bool IsShowing() const { return state_ == State::Showing; }
  bool disposed() const { return state_ == State::Disposed; }
  bool full_screen() const { return format_ != AdFormat::Banner; }
  const AdRequest& last_request() const { return request_; }

  // Starts a load; `unit_id`, when given, names the ad unit to load for (a shared object
  // learns it with each load). False, and nothing starts, while a load is outstanding,
  // while it shows, or once it is disposed. A loaded advert stays loaded and answers true.
  bool Load(const AdRequest& request = {}, std::string_view unit_id = {});
  // Full-screen formats: shows a loaded advert and returns the id its events carry; 0 when
  // nothing was ready. Banners: puts the banner on screen (once loaded) and returns 1.
  std::uint64_t Show();
  // Banners: takes the banner off the screen; it stays loaded.
  void Hide();
  bool banner_visible() const { return format_ == AdFormat::Banner && visible_ && !held_ && state_ == State::Loaded; }
  // Banners: kept off the screen while held (a dialog is open over it), shown again after.
  void set_held(bool held);
  // Ends the advert for good: hides it, cancels its load and takes no more calls.
  void Dispose();

  AdSubscription Subscribe(Listener listener);

  // Sends the events raised since the last call, in order. The network calls this.
  void deliver_events();

  // The network that made this unit calls this once.
  void attach(std::weak_ptr<AdNetworkCore> core) { core_ = std::move(core); }

 protected:
  // Network side: begin the load (answer later with finish_load), begin a full-screen
  // show (answer later with finish_show), react to the banner being shown or hidden.
  virtual void begin_load() = 0;
  virtual void begin_show(std::uint64_t show_id) = 0;
  virtual void banner_visibility_changed() {}
  virtual void on_disposed() {}

  void finish_load(bool filled, std::string message = {});
  void finish_show(AdShowResult result);
  void emit(AdEvent event);
  std::uint64_t current_show() const { return show_id_; }

 private:
  void set_covering(bool covering);

  AdFormat format_;
  std::string unit_id_;
  BannerSize size_;
  BannerAnchor anchor_;
  State state_ = State::Idle;
  AdRequest request_;
  bool visible_ = true;  // banners show once loaded unless hidden
  bool held_ = false;
  bool covering_ = false;
  std::uint64_t show_id_ = 0;
  std::vector<AdEvent> pending_;
  std::shared_ptr<AdSubscription::Listeners> listeners_;
  std::weak_ptr<AdNetworkCore> core_;
};

}  // namespace engine
