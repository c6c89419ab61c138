#pragma once
// Settings of this installation, read once from settings.json. Every value has a default that
// works on a fresh machine; a missing file means all defaults. A malformed file or a bad value
// is reported (file, line and column, or the key path) in problems() and the log, and only the
// bad part falls back to its default. Messages name keys and kinds of values, never the text
// of a value, so nothing typed into the file can leak through them.
//
// The mail password is never read from settings.json: it comes from the environment variable
// THREETABLES_MAIL_PASSWORD or from the file named by mail.password_file, which must be
// readable by its owner only. It is never logged.
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "platform/house_game.h"

namespace engine {

struct WebSettings {
  std::string privacy_policy = "https://threetables.example/privacy";
  std::string rate_us = "https://threetables.example/store/three-tables";
  std::string more_games = "https://threetables.example/store/more-games";
  std::vector<std::string> promoted_games = {"https://threetables.example/store/bakery-rush",
                                             "https://threetables.example/store/noodle-stand"};
};

// Which implementation serves an advertising role: the house adverts of the maker's own
// games, the configurable test network, or nothing.
enum class AdNetworkKind { Off, House, Test };

struct AdNetworkIds {
  std::string app_id;
  std::string banner_id;
  std::string interstitial_id;
  std::string rewarded_id;
  AdNetworkKind network = AdNetworkKind::House;
};

struct HouseAdSettings {
  std::vector<HouseGame> games = {
      {"Bakery Rush", "house_game_bakery_rush", "https://threetables.example/store/bakery-rush",
       "Bake, box and sell before the morning rush!"},
      {"Noodle Stand", "house_game_noodle_stand", "https://threetables.example/store/noodle-stand",
       "Pull, boil and serve the fastest noodles in town."},
  };
  double close_after_seconds = 3.0;
  double rewarded_seconds = 5.0;
};

struct AdSettings {
  AdNetworkIds mediation{"tt-mediation-app", "tt-mediation-banner", "tt-mediation-interstitial",
                         "tt-mediation-rewarded"};
  AdNetworkIds second_network{"tt-second-app", "tt-second-banner", "tt-second-interstitial", "tt-second-rewarded"};
  std::string video_game_id = "tt-video-game";
  std::string video_placement = "video";
  std::string rewarded_video_placement = "rewardedVideo";
  AdNetworkKind video_network = AdNetworkKind::House;
  HouseAdSettings house;
};

// Tuning of the test network (any role set to "test").
struct AdSimulationSettings {
  double load_latency_seconds = 1.0;
  double fill_rate = 0.9;
  double failure_rate = 0.05;
  bool reachable = true;       // what the internet-reachability test answers
  double show_seconds = 2.0;   // how long a test advert stays open
  double skip_rate = 0.0;      // share of rewarded test videos closed before the end
};

struct MailSettings {
  std::string host = "smtp.threetables.example";
  int port = 587;
  std::string account = "support-form@threetables.example";
  std::string sender = "support-form@threetables.example";
  std::string recipient = "support@threetables.example";
  double connect_timeout_seconds = 10.0;
  double total_timeout_seconds = 30.0;
  std::string password_file;
  std::string ca_file;  // trusted authorities for the server's certificate; empty: the system's
};

class Settings {
 public:
  static constexpr const char* kPasswordVariable = "THREETABLES_MAIL_PASSWORD";
  static constexpr const char* kDefaultTitle = "Three Tables";

  // Reads DefaultPath().
  Settings();
  explicit Settings(std::filesystem::path path);

  // $XDG_CONFIG_HOME/threetables/settings.json, else ~/.config/threetables/settings.json.
  static std::filesystem::path DefaultPath();

  const std::filesystem::path& path() const { return path_; }
  const std::string& game_title() const { return game_title_; }
  const WebSettings& web() const { return web_; }
  const AdSettings& ads() const { return ads_; }
  const AdSimulationSettings& ad_simulation() const { return ad_simulation_; }
  const MailSettings& mail() const { return mail_; }
  // The mail password, or nothing when none is configured or its file was refused.
  const std::optional<std::string>& mail_password() const { return mail_password_; }

  // One line per thing that was wrong, in reading order.
  const std::vector<std::string>& problems() const { return problems_; }

 private:
  void Load();
  void ReadPassword();
  void Report(std::string message);
  void PublishProblems();

  std::filesystem::path path_;
  std::string game_title_ = kDefaultTitle;
  WebSettings web_;
  AdSettings ads_;
  AdSimulationSettings ad_simulation_;
  MailSettings mail_;
  std::optional<std::string> mail_password_;
  std::vector<std::string> problems_;

  friend class SettingsReader;
};

}  // namespace engine
