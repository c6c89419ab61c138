/*
 * Keeps the latest actions in a queue and turns them into report lines.
 */
#include "sim/monkey_action_log.h"

#include <spdlog/fmt/fmt.h>

namespace game::sim {

void MonkeyActionLog::add(std::uint64_t frame, std::string action) {
  // Numbers keep counting when old entries drop out: after 25 actions with 20 kept, the list runs
  // from #6 to #25.
  ++count_;
  recent_.push_back({count_, frame, std::move(action)});
  while (recent_.size() > keep_) recent_.pop_front();
}

std::vector<std::string> MonkeyActionLog::recent() const {
  std::vector<std::string> lines;
  for (const Entry& e : recent_) lines.push_back(fmt::format("#{} frame {}: {}", e.number, e.frame, e.action));
  return lines;
}

}  // namespace game::sim
