#pragma once
// Work that runs in processes of its own, at most so many at a time: each job's process
// shares nothing with the others (the game's singletons and saved state are per process) and
// sends its result back as text over a pipe.
#include <cstddef>
#include <functional>
#include <string>

namespace game::sim {

struct ProcessJobs {
  std::size_t count = 0;
  int at_a_time = 1;  // at least one
  // Runs in the job's own process; what it returns is handed to `done` in the parent.
  std::function<std::string(std::size_t index)> work;
  // In the parent, once per job as each ends (in the order they end): the text the job sent,
  // or an empty text and what went wrong with its process.
  std::function<void(std::size_t index, std::string text, const std::string& problem)> done;
};

void run_in_processes(const ProcessJobs& jobs);

// The number of cores, the default for how many at a time.
int default_jobs();

}  // namespace game::sim
