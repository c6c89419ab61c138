#include "sim/campaign_batch.h"

#include <fcntl.h>
#include <poll.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <nlohmann/json.hpp>
#include <thread>

namespace game::sim {

namespace {

using nlohmann::json;

json row_json(const CampaignRow& row) {
  const LevelResult& r = row.result;
  return {{"world", r.world},   {"level", r.level},   {"decided", r.decided},         {"won", r.won},
          {"target", r.target}, {"earned", r.earned}, {"tips", r.tips},               {"stars", r.stars},
          {"served", r.served}, {"total", r.total},   {"game_seconds", r.game_seconds}, {"tries", row.tries},
          {"coins_banked", row.coins_banked},         {"upgrades_bought", row.upgrades_bought}};
}

CampaignRow row_from(const json& j) {
  CampaignRow row;
  LevelResult& r = row.result;
  r.world = j.at("world").get<int>();
  r.level = j.at("level").get<int>();
  r.decided = j.at("decided").get<bool>();
  r.won = j.at("won").get<bool>();
  r.target = j.at("target").get<int>();
  r.earned = j.at("earned").get<int>();
  r.tips = j.at("tips").get<int>();
  r.stars = j.at("stars").get<int>();
  r.served = j.at("served").get<int>();
  r.total = j.at("total").get<int>();
  r.game_seconds = j.at("game_seconds").get<double>();
  row.tries = j.at("tries").get<int>();
  row.coins_banked = j.at("coins_banked").get<int>();
  row.upgrades_bought = j.at("upgrades_bought").get<std::vector<std::string>>();
  return row;
}

std::string describe(const CampaignOptions& c) {
  return "seed " + std::to_string(c.seed) + ", " + pace_profile(c.pace).name + " player";
}

bool write_all(int fd, const std::string& text) {
  std::size_t written = 0;
  while (written < text.size()) {
    const ssize_t n = ::write(fd, text.data() + written, text.size() - written);
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) return false;
    written += static_cast<std::size_t>(n);
  }
  return true;
}

// A child plays its campaign, sends the outcome and leaves without running the parent's
// exit hooks or flushing its copies of the parent's buffers.
[[noreturn]] void play_in_child(const CampaignOptions& options, int fd) {
  const CampaignOutcome outcome = run_campaign(options, {});
  const bool sent = write_all(fd, outcome_to_text(outcome));
  ::close(fd);
  ::_exit(sent ? 0 : 3);
}

struct Running {
  pid_t pid;
  int fd;
  std::size_t index;
  std::string text;
};

std::string exit_problem(int status) {
  if (WIFEXITED(status)) return "its process ended with exit code " + std::to_string(WEXITSTATUS(status));
  if (WIFSIGNALED(status)) return "its process was ended by signal " + std::to_string(WTERMSIG(status));
  return "its process ended abnormally";
}

class Batch {
 public:
  Batch(const std::vector<CampaignOptions>& campaigns, int jobs, const BatchProgress& progress)
      : campaigns_(campaigns), jobs_(std::max(1, jobs)), progress_(progress), outcomes_(campaigns.size()) {}

  std::vector<CampaignOutcome> run() {
    while (next_ < campaigns_.size() || !running_.empty()) {
      while (running_.size() < static_cast<std::size_t>(jobs_) && next_ < campaigns_.size()) start(next_++);
      if (!running_.empty()) wait_for_output();
    }
    return std::move(outcomes_);
  }

 private:
  void start(std::size_t index) {
    int fds[2];
    if (::pipe2(fds, O_CLOEXEC) != 0) return fail(index, std::string("no pipe: ") + std::strerror(errno));
    const pid_t pid = ::fork();
    if (pid < 0) {
      ::close(fds[0]);
      ::close(fds[1]);
      return fail(index, std::string("no process: ") + std::strerror(errno));
    }
    if (pid == 0) {
      ::close(fds[0]);
      play_in_child(campaigns_[index], fds[1]);
    }
    ::close(fds[1]);
    running_.push_back({pid, fds[0], index, {}});
  }

  void wait_for_output() {
    std::vector<pollfd> polls;
    for (const Running& r : running_) polls.push_back({r.fd, POLLIN, 0});
    if (::poll(polls.data(), polls.size(), -1) < 0) {
      if (errno == EINTR) return;
      polls[0].revents = POLLIN;  // no poll: wait on the oldest campaign instead
    }
    for (std::size_t i = polls.size(); i-- > 0;) {
      if (polls[i].revents == 0) continue;
      char buffer[65536];
      const ssize_t n = ::read(running_[i].fd, buffer, sizeof buffer);
      if (n > 0) {
        running_[i].text.append(buffer, static_cast<std::size_t>(n));
      } else if (n == 0 || errno != EINTR) {
        finish(running_[i]);
        running_.erase(running_.begin() + static_cast<std::ptrdiff_t>(i));
      }
    }
  }

  void finish(Running& r) {
    ::close(r.fd);
    int status = 0;
    while (::waitpid(r.pid, &status, 0) < 0 && errno == EINTR) {
    }
    CampaignOutcome outcome;
    std::string error;
    if (!(WIFEXITED(status) && WEXITSTATUS(status) == 0)) {
      outcome.error = exit_problem(status);
    } else if (!outcome_from_text(r.text, outcome, error)) {
      outcome = {};
      outcome.error = "its result could not be read: " + error;
    }
    if (!outcome.error.empty() && outcome.error.rfind("campaign of ", 0) != 0)
      outcome.error = "campaign of " + describe(campaigns_[r.index]) + ": " + outcome.error;
    done(r.index, std::move(outcome));
  }

  void fail(std::size_t index, const std::string& why) {
    CampaignOutcome outcome;
    outcome.error = "campaign of " + describe(campaigns_[index]) + " not started: " + why;
    done(index, std::move(outcome));
  }

  void done(std::size_t index, CampaignOutcome outcome) {
    outcomes_[index] = std::move(outcome);
    ++finished_;
    if (progress_.campaign_done)
      progress_.campaign_done(campaigns_[index], outcomes_[index], finished_, static_cast<int>(campaigns_.size()));
  }

  const std::vector<CampaignOptions>& campaigns_;
  int jobs_;
  const BatchProgress& progress_;
  std::vector<CampaignOutcome> outcomes_;
  std::vector<Running> running_;
  std::size_t next_ = 0;
  int finished_ = 0;
};

}  // namespace

std::vector<CampaignOutcome> run_campaigns(const std::vector<CampaignOptions>& campaigns, int jobs,
                                           const BatchProgress& progress) {
  return Batch(campaigns, jobs, progress).run();
}

int default_jobs() { return static_cast<int>(std::max(1u, std::thread::hardware_concurrency())); }

std::string outcome_to_text(const CampaignOutcome& outcome) {
  json rows = json::array();
  for (const CampaignRow& row : outcome.report.rows) rows.push_back(row_json(row));
  return json{{"world", outcome.report.world},
              {"pace", outcome.report.pace},
              {"seed", outcome.report.seed},
              {"rows", rows},
              {"game_seconds", outcome.game_seconds},
              {"error", outcome.error}}
      .dump();
}

bool outcome_from_text(const std::string& text, CampaignOutcome& outcome, std::string& error) {
  try {
    const json j = json::parse(text);
    outcome.report.world = j.at("world").get<int>();
    outcome.report.pace = j.at("pace").get<std::string>();
    outcome.report.seed = j.at("seed").get<unsigned long long>();
    outcome.report.rows.clear();
    for (const json& row : j.at("rows")) outcome.report.rows.push_back(row_from(row));
    outcome.game_seconds = j.at("game_seconds").get<double>();
    outcome.error = j.at("error").get<std::string>();
    return true;
  } catch (const json::exception& e) {
    error = text.empty() ? "nothing was sent" : e.what();
    return false;
  }
}

}  // namespace game::sim
