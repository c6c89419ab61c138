#pragma once
// The monkey's memory of what it did: every action with the frame it began on, the last
// ones kept for the failure report.
#include <cstddef>
#include <cstdint>
#include <deque>
#include <string>
#include <vector>

namespace game::sim {

class MonkeyActionLog {
 public:
  explicit MonkeyActionLog(std::size_t keep = 20) : keep_(keep) {}
  void add(std::uint64_t frame, std::string action);
  std::size_t count() const { return count_; }
  // The kept actions, oldest first, each as "#n frame f: action".
  std::vector<std::string> recent() const;

 private:
  struct Entry {
    std::size_t number;
    std::uint64_t frame;
    std::string action;
  };
  std::size_t keep_;
  std::size_t count_ = 0;
  std::deque<Entry> recent_;
};

}  // namespace game::sim
