/*
 * Holds the one logger of the program and the sinks it writes to. The state is built on first use,
 * with a memory sink for recent lines and a stderr sink that starts switched off; log_to_file adds
 * a file sink beside them.
 */
#include "platform/log.h"

#include <spdlog/sinks/basic_file_sink.h>
#include <spdlog/sinks/ringbuffer_sink.h>
#include <spdlog/sinks/stdout_color_sinks.h>

#include <memory>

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
    // Warnings and errors are flushed at once, so they reach the file even if the program aborts
    // right after.
    logger->flush_on(spdlog::level::warn);
  }
};

LogState& state() {
  static LogState s;
  return s;
}

}  // namespace

spdlog::logger& logger() { return *state().logger; }

void log_to_file(const std::string& path) {
  try {
    // The false means append: earlier contents of the file are kept.
    auto sink = std::make_shared<spdlog::sinks::basic_file_sink_mt>(path, false);
    sink->set_pattern("%Y-%m-%d %H:%M:%S.%e [%l] %v");
    state().logger->sinks().push_back(sink);
  } catch (const spdlog::spdlog_ex& e) {
    // A failed open is not fatal; the other sinks go on and get the warning.
    state().logger->warn("log file {} cannot be opened: {}", path, e.what());
  }
}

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
