#pragma once
// The debug log. Never shown to the player; the game writes it to a file, tests read the
// recent lines from memory to check that a refused action said why.
#include <spdlog/spdlog.h>

#include <string>
#include <vector>

namespace engine {

spdlog::logger& logger();

// Sends the log to `path` as well (the game's own log file); safe to call once at start-up.
void log_to_file(const std::string& path);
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
