/*
 * Reads the user's JSON settings over built-in defaults, so that a missing or partly wrong file
 * still leaves every setting with a value. The constructor runs Load, ReadPassword and
 * PublishProblems in that order: the password file's path comes out of Load, and messages wait in
 * problems_ until the password is known. Load hands the parsed tree to a SettingsReader, which
 * looks up each value by its dotted key and writes only what passes its check. The reader also
 * remembers the keys it was asked for, and ReportUnknown compares the file with that record at the
 * end.
 */
#include "platform/settings.h"

#include "platform/json_messages.h"
#include "platform/json_reader.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <functional>
#include <optional>
#include <nlohmann/json.hpp>
#include <set>
#include <sstream>

#include "platform/log.h"
#include "platform/xdg_paths.h"

namespace engine {

using nlohmann::json;
namespace fs = std::filesystem;

namespace {

bool has_control_chars(std::string_view text) {
  for (const char c : text) {
    // The cast matters where char is signed: bytes of UTF-8 text from 0x80 up would be negative
    // there and count as control characters.
    if (static_cast<unsigned char>(c) < 0x20 || c == 0x7f) return true;
  }
  return false;
}

bool is_web_address(std::string_view text) {
  const auto scheme_end = text.find("://");
  if (scheme_end == std::string_view::npos) return false;
  const std::string_view scheme = text.substr(0, scheme_end);
  const std::string_view rest = text.substr(scheme_end + 3);
  // The comparison is case-sensitive, so a scheme typed in capitals is refused.
  if (scheme != "http" && scheme != "https") return false;
  // A slash right after "://" means that no host was given.
  if (rest.empty() || rest.front() == '/' || text.size() > 2048) return false;
  return text.find(' ') == std::string_view::npos && !has_control_chars(text);
}

// Checks length and characters, not the structure of the name: a dotted IPv4 address passes, while
// anything with a colon, such as host:port or an IPv6 address, does not.
bool is_host_name(std::string_view text) {
  if (text.empty() || text.size() > 253) return false;
  for (const char c : text) {
    const bool ok = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '.' || c == '-';
    if (!ok) return false;
  }
  return true;
}

bool is_mail_address(std::string_view text) {
  const auto at = text.find('@');
  if (at == std::string_view::npos || at == 0 || at + 1 >= text.size()) return false;
  // Exactly one @ is allowed. Together with the characters refused below, this keeps out a display
  // name with angle brackets and a list of several addresses.
  if (text.find('@', at + 1) != std::string_view::npos || text.size() > 254) return false;
  for (const char c : text) {
    if (c == ' ' || c == '<' || c == '>' || c == ',' || c == ';') return false;
  }
  return !has_control_chars(text) && is_host_name(text.substr(at + 1));
}

// The limit counts bytes, so text with accents or other non-ASCII letters reaches it with fewer
// than 256 characters.
bool is_plain_text(std::string_view text) { return !text.empty() && text.size() <= 256 && !has_control_chars(text); }

bool is_picture_id(std::string_view text) {
  if (text.empty() || text.size() > 64) return false;
  for (const char c : text) {
    const bool ok = (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '_';
    if (!ok) return false;
  }
  return true;
}

// Values of this file are never echoed: any of them could be a secret typed in the wrong place.
std::string shown(const json& value) { return json_kind(value); }

// A key as typed, unless it holds what a terminal or a log line should not get verbatim.
std::string shown_key(const std::string& key) {
  const bool plain = key.size() <= 40 && std::all_of(key.begin(), key.end(), [](char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_' || c == '-';
  });
  if (plain) return key;
  // Escapes control and non-ASCII characters and adds quotes. The cut at 40 bytes can split a
  // UTF-8 character; the replace handler copes with that, where the default one would throw.
  return json(key.substr(0, 40)).dump(-1, ' ', true, json::error_handler_t::replace);
}

}  // namespace

// Reads typed values from the parsed tree by dotted key path and reports what is wrong.
class SettingsReader {
 public:
  SettingsReader(const json& root, Settings& settings) : root_(root), settings_(settings) {}

  // Leaves `out` alone when the key is absent or its value is refused, so the default must already
  // be in it. The other readers of single values work the same way.
  void Text(const std::string& key, std::string& out, const std::function<bool(std::string_view)>& valid,
            const char* expected) {
    const json* value = Find(key);
    if (!value) return;
    // The type test has to come first, because get_ref throws on a value that is not a string.
    if (!value->is_string() || !valid(value->get_ref<const std::string&>())) {
      Wrong(key, expected, *value);
      return;
    }
    out = value->get<std::string>();
  }

  void Url(const std::string& key, std::string& out) {
    Text(key, out, is_web_address, "expected an http or https address");
  }

  void UrlList(const std::string& key, std::vector<std::string>& out) {
    const json* value = Find(key);
    if (!value) return;
    if (!value->is_array()) {
      Wrong(key, "expected a list of http or https addresses", *value);
      return;
    }
    // Good entries are gathered apart and a bad one is reported by its index: in a list of an
    // address, a number and an address, entry [1] is named and the other two are kept in order.
    std::vector<std::string> kept;
    for (std::size_t i = 0; i < value->size(); ++i) {
      const json& entry = (*value)[i];
      if (entry.is_string() && is_web_address(entry.get_ref<const std::string&>())) {
        kept.push_back(entry.get<std::string>());
      } else {
        Wrong(key + "[" + std::to_string(i) + "]", "expected an http or https address", entry);
      }
    }
    // From here the file's list replaces the old one, even when it is empty.
    out = std::move(kept);
  }

  void Integer(const std::string& key, int& out, int min, int max) {
    const json* value = Find(key);
    if (!value) return;
    const std::string expected = "expected an integer " + std::to_string(min) + "-" + std::to_string(max);
    // A number written with a fraction, such as 25.0, is held as floating point and is refused
    // here.
    if (!value->is_number_integer()) {
      Wrong(key, expected, *value);
      return;
    }
    // A huge unsigned value could turn negative when converted to long long, so anything above max
    // is replaced by max + 1, which the range test then refuses. With max 65535, 70000 becomes
    // 65536 and fails; a negative number is held as signed and takes the other path to the test
    // against min.
    const bool too_big = value->is_number_unsigned() && value->get<unsigned long long>() > static_cast<unsigned long long>(max);
    const auto number = too_big ? static_cast<long long>(max) + 1 : value->get<long long>();
    if (number < min || number > max) {
      Wrong(key, expected, *value);
      return;
    }
    out = static_cast<int>(number);
  }

  void Number(const std::string& key, double& out, double min, double max) {
    const json* value = Find(key);
    if (!value) return;
    std::ostringstream expected;
    expected << "expected a number " << min << "-" << max;
    // Both bounds are included and whole numbers are accepted too. The type test guards the get
    // calls, which throw on a value that is not a number.
    if (!value->is_number() || value->get<double>() < min || value->get<double>() > max) {
      Wrong(key, expected.str(), *value);
      return;
    }
    out = value->get<double>();
  }

  void Bool(const std::string& key, bool& out) {
    const json* value = Find(key);
    if (!value) return;
    if (!value->is_boolean()) {
      Wrong(key, "expected true or false", *value);
      return;
    }
    out = value->get<bool>();
  }

  void Network(const std::string& key, AdNetworkKind& out) {
    const json* value = Find(key);
    if (!value) return;
    static const std::pair<const char*, AdNetworkKind> kinds[] = {
        {"house", AdNetworkKind::House}, {"test", AdNetworkKind::Test}, {"off", AdNetworkKind::Off}};
    if (value->is_string()) {
      for (const auto& [name, kind] : kinds) {
        if (value->get_ref<const std::string&>() == name) {
          out = kind;
          return;
        }
      }
    }
    // Reached both by a value of another type and by a string that matches no name exactly,
    // capitals included.
    Wrong(key, "expected \"house\", \"test\" or \"off\"", *value);
  }

  // A list of games, each an object with a title, a picture id, a link and a tagline; a bad
  // entry is left out and named, the good ones stay.
  void HouseGames(const std::string& key, std::vector<HouseGame>& out) {
    const json* value = Find(key);
    if (!value) return;
    if (!value->is_array()) {
      Wrong(key, "expected a list of games", *value);
      return;
    }
    std::vector<HouseGame> kept;
    for (std::size_t i = 0; i < value->size(); ++i) {
      const std::string at = key + "[" + std::to_string(i) + "]";
      // ReadGame has already reported whatever was wrong with a game it returns empty.
      if (auto game = ReadGame(at, (*value)[i])) kept.push_back(std::move(*game));
    }
    out = std::move(kept);
  }

  // Names keys nobody reads (usually a typo) so the user learns why a setting has no effect.
  // Under "mail" a mistaken key may be the password itself, so those are only counted.
  void ReportUnknown(const json& object, const std::string& prefix) {
    int unnamed = 0;
    for (const auto& [name, value] : object.items()) {
      const std::string key = prefix.empty() ? name : prefix + "." + name;
      // Tested before the other cases so that this key gets advice of its own instead of being
      // counted among the unnamed ones. Only the key goes into the message, not its value.
      if (key == "mail.password") {
        settings_.Report(settings_.path_.string() + ": mail.password: passwords are not read from this file; set " +
                         Settings::kPasswordVariable + " or mail.password_file (value ignored)");
      } else if (known_.count(key)) {
        continue;
      } else if (IsSection(key)) {
        // A section that holds something other than an object was already reported by Find when
        // one of its settings was looked up, so it is passed over here.
        if (value.is_object()) ReportUnknown(value, key);
      } else if (IsSecretSection(prefix)) {
        // An unknown object under such a section counts as one, and its contents are not visited.
        ++unnamed;
      } else {
        const std::string named = prefix.empty() ? shown_key(name) : prefix + "." + shown_key(name);
        settings_.Report(settings_.path_.string() + ": " + named + ": unknown setting, ignored");
      }
    }
    if (unnamed > 0) {
      settings_.Report(settings_.path_.string() + ": " + prefix + ": " + std::to_string(unnamed) +
                       (unnamed == 1 ? " unknown setting, ignored" : " unknown settings, ignored") +
                       " (the names of this section are not shown: one could be a password typed in the wrong place)");
    }
  }

 private:
  std::optional<HouseGame> ReadGame(const std::string& at, const json& entry) {
    if (!entry.is_object()) {
      Wrong(at, "expected a game with title, picture, link and tagline", entry);
      return std::nullopt;
    }
    HouseGame game;
    struct Field {
      const char* name;
      std::string* out;
      bool (*valid)(std::string_view);
      const char* expected;
    };
    // Each row ties a JSON name to the member of `game` it fills, its check and its message. The
    // pointers refer to the local `game`, so the table must not outlive it.
    const Field fields[] = {
        {"title", &game.title, is_plain_text, "expected a line of text"},
        {"picture", &game.picture, is_picture_id, "expected a picture id (a-z, 0-9, _)"},
        {"link", &game.link, is_web_address, "expected an http or https address"},
        {"tagline", &game.tagline, [](std::string_view t) { return t.empty() || is_plain_text(t); },
         "expected a line of text"},
    };
    for (const Field& field : fields) {
      const auto it = entry.find(field.name);
      const bool optional = std::string_view(field.name) == "tagline";
      // Only an absent tagline is forgiven. One that is present but not a string, or that fails
      // its check, drops the whole game like any other field.
      if (it == entry.end() && optional) continue;
      if (it == entry.end() || !it->is_string() || !field.valid(it->get_ref<const std::string&>())) {
        // A missing field has no value to pass on, so a null json stands in for it in the message.
        Wrong(at + "." + field.name, field.expected, it == entry.end() ? json() : *it);
        return std::nullopt;
      }
      *field.out = it->get<std::string>();
    }
    // ReportUnknown does not look inside lists, so unknown keys of a game are found here. They
    // cost a message, not the game.
    for (const auto& item : entry.items()) {
      const bool known = std::any_of(std::begin(fields), std::end(fields),
                                     [&](const Field& f) { return item.key() == f.name; });
      if (!known) settings_.Report(settings_.path_.string() + ": " + at + "." + item.key() + ": unknown setting, ignored");
    }
    return game;
  }

  const json* Find(const std::string& key) {
    // Recorded before the lookup, so a key counts as known whether or not the file has it.
    known_.insert(key);
    const json* node = &root_;
    std::string walked;
    std::size_t start = 0;
    // Goes down one part per turn: "ads.house.games" visits ads, then house, and returns the node
    // of games. `walked` holds the path covered so far, for the message about a section that is
    // not an object. A missing part ends the search silently, since leaving a setting out is no
    // mistake.
    while (true) {
      const std::size_t dot = key.find('.', start);
      const std::string part = key.substr(start, dot == std::string::npos ? std::string::npos : dot - start);
      if (!node->is_object()) {
        // One report per section is enough: if "mail" were a string, each of the nine settings
        // read below it would otherwise repeat the same message.
        if (reported_sections_.insert(walked).second) Wrong(walked, "expected an object", *node);
        return nullptr;
      }
      const auto it = node->find(part);
      if (it == node->end()) return nullptr;
      node = &*it;
      walked = walked.empty() ? part : walked + "." + part;
      if (dot == std::string::npos) return node;
      start = dot + 1;
    }
  }

  // Covers the section and everything nested under it; rfind with position 0 is a test for the
  // start of the string.
  static bool IsSecretSection(const std::string& prefix) { return prefix == "mail" || prefix.rfind("mail.", 0) == 0; }

  bool IsSection(const std::string& key) const {
    // The dot keeps a mere beginning of a name from matching: "ad" is no section just because
    // "ads.house.games" is known.
    const std::string prefix = key + ".";
    for (const std::string& known : known_) {
      if (known.compare(0, prefix.size(), prefix) == 0) return true;
    }
    return false;
  }

  // Takes the value only to name its JSON kind. The caller must leave the setting as it was,
  // because the message says that the default is used.
  void Wrong(const std::string& key, const std::string& expected, const json& got) {
    settings_.Report(settings_.path_.string() + ": " + key + ": " + expected + ", got " + shown(got) +
                     "; using the default");
  }

  const json& root_;
  Settings& settings_;
  std::set<std::string> known_;
  std::set<std::string> reported_sections_;
};

Settings::Settings() : Settings(DefaultPath()) {}

Settings::Settings(fs::path path) : path_(std::move(path)) {
  // An exception can arrive when some values are already set, hence the full reset below. Messages
  // collected before it stay in problems_.
  try {
    Load();
  } catch (const std::exception&) {
    // Nothing half-read stays: every value goes back to its default.
    game_title_ = kDefaultTitle;
    web_ = {};
    ads_ = {};
    ad_simulation_ = {};
    mail_ = {};
    Report(path_.string() + ": cannot be read; using defaults");
  }
  // Needs mail_.password_file from Load. After a failed load that field is back at its default,
  // and the environment variable can still supply the password.
  ReadPassword();
  PublishProblems();
}

fs::path Settings::DefaultPath() { return xdg::config_dir() / "settings.json"; }

// Only stores the message; logging waits for PublishProblems.
void Settings::Report(std::string message) { problems_.push_back(std::move(message)); }

// Logged once the password is known, so that no message can carry it, whatever the file held.
void Settings::PublishProblems() {
  // Changes the stored strings themselves, so problems_ afterwards holds the same wording as the
  // log.
  for (std::string& problem : problems_) {
    if (mail_password_ && !mail_password_->empty()) {
      for (auto at = problem.find(*mail_password_); at != std::string::npos; at = problem.find(*mail_password_, at)) {
        problem.replace(at, mail_password_->size(), "(hidden)");
      }
    }
    log_warn("{}", problem);
  }
}

void Settings::Load() {
  std::error_code ec;
  // The overload with an error code returns instead of throwing. A missing file is only logged and
  // does not count as a problem, unlike the failures further down.
  const auto status = fs::status(path_, ec);
  if (ec || !fs::exists(status)) {
    log_info("no settings file at {}; using defaults", path_.string());
    return;
  }
  // Tested before opening, because opening a named pipe for reading would block until something
  // writes to it.
  if (!fs::is_regular_file(status)) {
    Report(path_.string() + ": " + (fs::is_directory(status) ? "is a folder, not a file" : "is not a regular file") +
           "; using defaults");
    return;
  }
  std::ifstream in(path_, std::ios::binary);
  std::stringstream buffer;
  buffer << in.rdbuf();
  // A failed open leaves the stream in its fail state, which shows here.
  if (!in) {
    Report(path_.string() + ": cannot be read; using defaults");
    return;
  }
  const JsonReadResult read = read_json(buffer.str());
  if (!read.ok()) {
    Report(path_.string() + ": " + read.message() + "; using defaults");
    return;
  }
  const json& root = read.value;
  // Stops here with a single message, and from this point Find can rely on an object at the root.
  if (!root.is_object()) {
    Report(path_.string() + ": expected an object at the top, got " + shown(root) + "; using defaults");
    return;
  }

  // Each call below both reads a setting and registers its key. A new setting needs a call here,
  // before ReportUnknown, or the file's entry for it is reported as unknown.
  SettingsReader reader(root, *this);
  reader.Text("game.title", game_title_, is_plain_text, "expected a non-empty line of text");
  reader.Url("web.privacy_policy", web_.privacy_policy);
  reader.Url("web.rate_us", web_.rate_us);
  reader.Url("web.more_games", web_.more_games);
  reader.UrlList("web.promoted_games", web_.promoted_games);
  const std::pair<const char*, AdNetworkIds*> networks[] = {{"ads.mediation", &ads_.mediation},
                                                            {"ads.second_network", &ads_.second_network}};
  // Both networks share the same five keys. `ids` points into ads_, so the values land there
  // directly: the first turn reads "ads.mediation.app_id" into ads_.mediation.app_id.
  for (const auto& [section, ids] : networks) {
    const std::string prefix = section;
    reader.Text(prefix + ".app_id", ids->app_id, is_plain_text, "expected an identifier");
    reader.Text(prefix + ".banner_id", ids->banner_id, is_plain_text, "expected an identifier");
    reader.Text(prefix + ".interstitial_id", ids->interstitial_id, is_plain_text, "expected an identifier");
    reader.Text(prefix + ".rewarded_id", ids->rewarded_id, is_plain_text, "expected an identifier");
    reader.Network(prefix + ".network", ids->network);
  }
  reader.Network("ads.video_network.network", ads_.video_network);
  reader.HouseGames("ads.house.games", ads_.house.games);
  // Values out of range are refused, not pulled to the nearest bound: 45 here leaves the default
  // in place, not 30.
  reader.Number("ads.house.close_after_seconds", ads_.house.close_after_seconds, 1.0, 30.0);
  reader.Number("ads.house.rewarded_seconds", ads_.house.rewarded_seconds, 1.0, 60.0);
  reader.Text("ads.video_network.game_id", ads_.video_game_id, is_plain_text, "expected an identifier");
  reader.Text("ads.video_network.video_placement", ads_.video_placement, is_plain_text, "expected a placement name");
  reader.Text("ads.video_network.rewarded_video_placement", ads_.rewarded_video_placement, is_plain_text,
              "expected a placement name");
  reader.Number("ad_simulation.load_latency_seconds", ad_simulation_.load_latency_seconds, 0.0, 60.0);
  reader.Number("ad_simulation.fill_rate", ad_simulation_.fill_rate, 0.0, 1.0);
  reader.Number("ad_simulation.failure_rate", ad_simulation_.failure_rate, 0.0, 1.0);
  reader.Bool("ad_simulation.reachable", ad_simulation_.reachable);
  reader.Number("ad_simulation.show_seconds", ad_simulation_.show_seconds, 0.0, 600.0);
  reader.Number("ad_simulation.skip_rate", ad_simulation_.skip_rate, 0.0, 1.0);
  reader.Text("mail.host", mail_.host, is_host_name, "expected a host name");
  reader.Integer("mail.port", mail_.port, 1, 65535);
  reader.Text("mail.account", mail_.account, is_plain_text, "expected a user name");
  reader.Text("mail.sender", mail_.sender, is_mail_address, "expected a mail address");
  reader.Text("mail.recipient", mail_.recipient, is_mail_address, "expected a mail address");
  reader.Number("mail.connect_timeout_seconds", mail_.connect_timeout_seconds, 1.0, 600.0);
  reader.Number("mail.total_timeout_seconds", mail_.total_timeout_seconds, 1.0, 3600.0);
  reader.Text("mail.password_file", mail_.password_file, is_plain_text, "expected a file path");
  reader.Text("mail.ca_file", mail_.ca_file, is_plain_text, "expected a file path");
  // Last, when every key above has been registered.
  reader.ReportUnknown(root, "");
}

// The environment variable wins over the file. When neither gives a password, mail_password_ is
// left unset.
void Settings::ReadPassword() {
  const char* from_env = std::getenv(kPasswordVariable);
  // A variable that is set but empty counts as unset, so the password file still gets its turn.
  if (from_env && *from_env) {
    mail_password_ = std::string(from_env);
    log_info("mail password taken from {}", kPasswordVariable);
    return;
  }
  if (mail_.password_file.empty()) return;
  fs::path file = mail_.password_file;
  // A relative path starts from the folder of the settings file, not from the working directory:
  // "pw.txt" means the file beside settings.json.
  if (file.is_relative()) file = path_.parent_path() / file;
  const std::string where = path_.string() + ": mail.password_file: " + file.string();

  // O_CLOEXEC closes the descriptor when the process runs another program, so that one does not
  // inherit the open password file.
  const int fd = ::open(file.c_str(), O_RDONLY | O_CLOEXEC);
  if (fd < 0) {
    Report(where + ": cannot be opened; mail is not configured");
    return;
  }
  struct stat info {};
  // The checks run on the opened file, so it cannot be swapped between check and read.
  if (::fstat(fd, &info) != 0 || !S_ISREG(info.st_mode)) {
    ::close(fd);
    Report(where + ": not a regular file; refused");
    return;
  }
  // The mask 077 covers the rights of group and others: 0640 leaves 040 and is refused, 0600
  // leaves 0 and passes. The owner must be the effective user of this process.
  if (info.st_uid != ::geteuid() || (info.st_mode & 077) != 0) {
    ::close(fd);
    // Four octal digits and the terminating zero fit easily, since the value is masked to 07777.
    char mode[8];
    std::snprintf(mode, sizeof mode, "%04o", static_cast<unsigned>(info.st_mode & 07777));
    Report(where + ": must belong to this user and be readable by the owner only (mode " + mode +
           "); refused, run chmod 600 on it");
    return;
  }
  std::string secret;
  char chunk[512];
  ssize_t got = 0;
  // Ends at the end of the file (0), on an error (-1) or once 4096 bytes are collected, so a large
  // file is not read whole.
  while (secret.size() < 4096 && (got = ::read(fd, chunk, sizeof chunk)) > 0) {
    secret.append(chunk, static_cast<std::size_t>(got));
  }
  ::close(fd);
  while (!secret.empty() && (secret.back() == '\n' || secret.back() == '\r')) secret.pop_back();
  // A read error discards even the part already received, so a cut-off password is not used. Only
  // trailing line ends were removed above; a space at the end remains part of the password.
  if (got < 0 || secret.empty()) {
    Report(where + ": empty or unreadable; mail is not configured");
    return;
  }
  mail_password_ = std::move(secret);
  // Logs where the password came from, not the password.
  log_info("mail password read from {}", file.string());
}

}  // namespace engine
