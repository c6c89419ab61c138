#pragma once
// The debug log. Never shown to the player; the game writes it to a file, tests read the
// recent lines from memory to check that a refused action said why.
#include <spdlog/spdlog.h>

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace engine {

spdlog::logger& logger();

// Sends the log to `path` as well (the game's own log file; call once at start-up). The log
// may hold what only its owner should read: the folder is made 0700 and the file 0600 (both
// tightened when they exist). The reason when it cannot be opened.
std::optional<std::string> log_to_private_file(const std::filesystem::path& path);
// threetables.log in the XDG state folder (~/.local/state/threetables by default).
std::filesystem::path default_log_path();
// Also echo warnings and errors to stderr (the command-line tools).
void log_to_stderr(bool on);
// The last lines logged, oldest first (kept in memory for tests and crash notes).
std::vector<std::string> recent_log_lines();
void clear_recent_log_lines();

template <class... Args>
void log_debug(spdlog::format_string_t<Args...> fmt, Args&&... args) {
  logger().debug(fmt, std::forward<Args>(args)...);
}
template <class... Args>
void log_info(spdlog::format_string_t<Args...> fmt, Args&&... args) {
  logger().info(fmt, std::forward<Args>(args)...);
}
template <class... Args>
void log_warn(spdlog::format_string_t<Args...> fmt, Args&&... args) {
  logger().warn(fmt, std::forward<Args>(args)...);
}
template <class... Args>
void log_error(spdlog::format_string_t<Args...> fmt, Args&&... args) {
  logger().error(fmt, std::forward<Args>(args)...);
}

}  // namespace engine
