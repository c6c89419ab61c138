#pragma once
// The report of campaigns (or journeys) over a range of seeds: what was asked, which seeds it
// holds, the build and the economy data that played them, and their figures as counts and
// sums. A run can play one shard of its range: the range is cut into N blocks of consecutive
// seeds, in order, the first (count mod N) of them one seed longer, and shard K (from 1) is
// the K-th block. Shards of one build and one economy data merge into the report one run over
// their whole range gives; the merge names what stops it (a seed held twice, seeds missing).
#include <cstdint>
#include <optional>
#include <string>
#include <variant>
#include <vector>

#include "sim/campaign_summary.h"
#include "sim/journey_tally.h"

namespace game::sim {

struct SeedRange {
  std::uint64_t first = 1, last = 1;
  std::uint64_t count() const { return last - first + 1; }
  auto operator<=>(const SeedRange&) const = default;
};

constexpr std::uint64_t kMostSeeds = 10000;

// "A-B" with A <= B, or one seed "A"; a message naming what is wrong otherwise.
std::optional<SeedRange> parse_seed_range(const std::string& text, std::string& problem);
// "seeds 26-50", or "seed 26".
std::string seeds_text(const SeedRange& seeds);

struct Shard {
  std::uint64_t index = 1, count = 1;  // shard K of N, K from 1
  bool operator==(const Shard&) const = default;
};

// "K/N" with 1 <= K <= N <= the number of seeds; a message naming what is wrong otherwise.
std::optional<Shard> parse_shard(const std::string& text, const SeedRange& seeds, std::string& problem);
// The seeds of shard K of N of `all`.
SeedRange shard_seeds(const SeedRange& all, Shard shard);

// What a run over seeds was asked to play, and by what.
struct SeedsRun {
  int world = 1;  // 0: the whole game from the start scene
  std::string pace;
  int last_level = 0;
  int relaxed = 100;           // the relaxed-pace setting of the campaigns, in percent
  SeedRange seeds;             // those it played
  std::optional<Shard> shard;  // when it played one shard of `whole`
  SeedRange whole;
  std::string version;
  std::string economy_data;
};

// "shard 2/4 of seeds 1-100", of a run that played a shard.
std::string shard_text(const SeedsRun& run);

struct SeedsReport {
  SeedsRun run;
  std::variant<CampaignSummary, JourneyTally> figures;  // of one world, or of journeys
  bool journey() const { return run.world == 0; }
};

std::string seeds_report_json(const SeedsReport& report);
// False, with what is wrong, when the text is not such a report.
bool read_seeds_report(const std::string& text, SeedsReport& report, std::string& problem);

// Reports merged one at a time, each named (by its file) in what the merge says; the result
// is the report one run over their whole range gives. Figures add up as they come, so the
// merge holds one report's figures and a line per report whatever their number.
class SeedsMerge {
 public:
  // Refused, with the reason in problems(), when it is not of the build, economy data and
  // campaign of the first.
  void add(const std::string& name, SeedsReport report);
  // The merged report, or nothing when a report was refused, a seed is held twice or seeds
  // are missing (named with the shards they belong to); problems() says which.
  std::optional<SeedsReport> result();
  const std::vector<std::string>& problems() const { return problems_; }

 private:
  struct Part {
    std::string name;
    SeedsRun run;
  };
  void check_coverage();
  std::vector<Part> parts_;
  std::optional<SeedsReport> merged_;
  std::vector<std::string> problems_;
};

}  // namespace game::sim
