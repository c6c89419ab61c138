#include "platform/log.h"

#include <spdlog/sinks/basic_file_sink.h>
#include <spdlog/sinks/ringbuffer_sink.h>
#include <spdlog/sinks/stdout_color_sinks.h>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <memory>

#include "platform/version.h"
#include "platform/xdg_paths.h"

namespace engine {
namespace {

struct LogState {
  std::shared_ptr<spdlog::sinks::ringbuffer_sink_mt> recent =
      std::make_shared<spdlog::sinks::ringbuffer_sink_mt>(256);
  std::shared_ptr<spdlog::sinks::stderr_color_sink_mt> console =
      std::make_shared<spdlog::sinks::stderr_color_sink_mt>();
  std::shared_ptr<spdlog::logger> logger;

  LogState() {
    recent->set_pattern("[%l] %v");
    console->set_level(spdlog::level::off);
    console->set_pattern("%v");
    logger = std::make_shared<spdlog::logger>("threetables", spdlog::sinks_init_list{recent, console});
    logger->set_level(spdlog::level::debug);
    // The log file is read while the game runs (a player's report of a fault, the window
    // tests), so every line from info up reaches it at once.
    logger->flush_on(spdlog::level::info);
  }
};

LogState& state() {
  static LogState s;
  return s;
}

}  // namespace

spdlog::logger& logger() { return *state().logger; }

namespace {

std::string system_error_text() { return std::strerror(errno); }

// The folder itself is private; folders above it are left as the system makes them.
std::optional<std::string> make_private_folder(const std::filesystem::path& folder) {
  std::error_code ec;
  if (folder.has_parent_path()) std::filesystem::create_directories(folder.parent_path(), ec);
  if (::mkdir(folder.c_str(), 0700) != 0 && errno != EEXIST) {
    return "cannot create " + folder.string() + ": " + system_error_text();
  }
  struct stat info {};
  if (::lstat(folder.c_str(), &info) != 0 || !S_ISDIR(info.st_mode)) return folder.string() + " is not a folder";
  if ((info.st_mode & 077) != 0 && ::chmod(folder.c_str(), 0700) != 0) {
    return "cannot make " + folder.string() + " private: " + system_error_text();
  }
  return std::nullopt;
}

}  // namespace

std::optional<std::string> log_to_private_file(const std::filesystem::path& path) {
  if (auto problem = make_private_folder(path.parent_path())) return problem;
  const int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_APPEND | O_CLOEXEC | O_NOFOLLOW, 0600);
  if (fd < 0) return "cannot open " + path.string() + ": " + system_error_text();
  const bool private_file = ::fchmod(fd, 0600) == 0;
  ::close(fd);
  if (!private_file) return "cannot make " + path.string() + " private: " + system_error_text();
  try {
    auto sink = std::make_shared<spdlog::sinks::basic_file_sink_mt>(path.string(), false);
    sink->set_pattern("%Y-%m-%d %H:%M:%S.%e [%l] %v");
    state().logger->sinks().push_back(sink);
  } catch (const spdlog::spdlog_ex& e) {
    return "cannot open " + path.string() + ": " + e.what();
  }
  // Each run's lines start with the build that wrote them.
  state().logger->info("{}", version_line(state().logger->name()));
  return std::nullopt;
}

std::filesystem::path default_log_path() { return xdg::state_dir() / "threetables.log"; }

void log_to_stderr(bool on) { state().console->set_level(on ? spdlog::level::warn : spdlog::level::off); }

std::vector<std::string> recent_log_lines() { return state().recent->last_formatted(); }

void clear_recent_log_lines() {
  // The ring buffer has no clear; a fresh sink in the same slot does the job.
  auto& s = state();
  auto fresh = std::make_shared<spdlog::sinks::ringbuffer_sink_mt>(256);
  fresh->set_pattern("[%l] %v");
  // The slot is found by comparing with s.recent, so that pointer may change only after this loop.
  for (auto& sink : s.logger->sinks()) {
    if (sink == s.recent) sink = fresh;
  }
  s.recent = fresh;
}

}  // namespace engine
