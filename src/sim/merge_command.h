#pragma once
// `threetables-sim merge REPORT...`: the reports of runs over seeds (the shards of one range,
// or runs of ranges side by side) merged into the report one run over their whole range
// gives, shown, written and judged by the economy check as that run would be.
#include <ostream>
#include <string>
#include <vector>

namespace game::sim {

struct MergeArgs {
  std::vector<std::string> reports;
  std::string report;  // the merged report (.json; a world's also .csv); none: only shown and judged
  std::string chart;
};

// Exit codes as the campaign's; reports that do not merge are bad arguments.
int run_merge_command(const MergeArgs& args, std::ostream& out, std::ostream& err);

}  // namespace game::sim
