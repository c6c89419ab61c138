/*
 * Parses seed ranges and shards, cuts a range into shards, turns a run's report into JSON and
 * back, and merges such reports into one. shard_seeds is the one rule for the cut: the merge uses
 * it both to check that a shard holds the seeds it claims and to name the shards that would fill a
 * gap. Reports enter a merge through add, which sums their figures as they come; result then looks
 * for overlaps and gaps, and gives a report only when no problem was noted.
 */
#include "sim/seeds_report.h"

#include <algorithm>
#include <charconv>
#include <set>
#include <string_view>
#include <tuple>

namespace game::sim {

namespace {

using nlohmann::ordered_json;

// The number must take up the whole text: "12x", "+5", " 5", an empty text and a value too large
// for 64 bits all give nothing.
std::optional<std::uint64_t> whole_number(std::string_view text) {
  std::uint64_t value = 0;
  const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
  if (ec != std::errc() || end != text.data() + text.size() || text.empty()) return std::nullopt;
  return value;
}

ordered_json range_json(const SeedRange& r) { return {{"first", r.first}, {"last", r.last}}; }

// A missing or mistyped key throws, which read_seeds_report turns into its problem text.
SeedRange range_from(const ordered_json& j) {
  return {j.at("first").get<std::uint64_t>(), j.at("last").get<std::uint64_t>()};
}

// "seeds 3-4 are", "seed 3 is".
std::string are(const SeedRange& seeds) { return seeds_text(seeds) + (seeds.count() == 1 ? " is" : " are"); }

// What a report holds, in the words of the merge's messages.
std::string what_it_holds(const SeedsRun& run) { return run.shard ? shard_text(run) : seeds_text(run.seeds); }

// A last level of 0 reads as "every level", and the relaxed setting is named only when it is not
// 100: "world 2, pace p, to level 10, relaxed pace 80 %".
std::string campaign_text(const SeedsRun& run) {
  return (run.world == 0 ? std::string("the whole game") : "world " + std::to_string(run.world)) + ", pace " +
         run.pace + ", " + (run.last_level == 0 ? std::string("every level") : "to level " + std::to_string(run.last_level)) +
         (run.relaxed == 100 ? std::string() : ", relaxed pace " + std::to_string(run.relaxed) + " %");
}

// The problem of putting `b` (named `b_name`) beside `a`, or nothing when they merge.
std::string mismatch(const std::string& a_name, const SeedsRun& a, const std::string& b_name, const SeedsRun& b) {
  // Names only the first difference, in the order build, economy data, campaign. Seeds and shards
  // are not compared here, as they are expected to differ between parts.
  const std::string both = a_name + " and " + b_name;
  if (a.version != b.version)
    return both + " come from different builds (" + a.version + "; " + b.version + "): merge the shards of one build";
  if (a.economy_data != b.economy_data)
    return both + " were played on different economy data (" + a.economy_data + "; " + b.economy_data +
           "): merge the shards of one economy";
  if (std::tie(a.world, a.pace, a.last_level, a.relaxed) != std::tie(b.world, b.pace, b.last_level, b.relaxed))
    return both + " played different campaigns (" + campaign_text(a) + "; " + campaign_text(b) + ")";
  return {};
}

// The shards of the splits in play that hold seeds of `gap`: " (shard 3/4 of seeds 1-100)".
std::string shards_of(const SeedRange& gap, const std::set<std::pair<SeedRange, std::uint64_t>>& splits) {
  // Stays empty when no split reaches into the gap, and the message then names no shard.
  std::string out;
  for (const auto& [whole, count] : splits) {
    if (gap.last < whole.first || gap.first > whole.last) continue;
    // Zero means none found yet, as shards count from 1. Shards are consecutive blocks, so those
    // touching the gap run unbroken from low to high: with seeds 1-10 in 3 shards (1-4, 5-7,
    // 8-10), a gap of 5-10 gives "shards 2/3 to 3/3".
    std::uint64_t low = 0, high = 0;
    for (std::uint64_t k = 1; k <= count; ++k) {
      const SeedRange s = shard_seeds(whole, {k, count});
      if (s.last < gap.first || s.first > gap.last) continue;
      if (low == 0) low = k;
      high = k;
    }
    const std::string n = "/" + std::to_string(count);
    out += std::string(out.empty() ? " (" : "; ") +
           (low == high ? "shard " + std::to_string(low) + n
                        : "shards " + std::to_string(low) + n + " to " + std::to_string(high) + n) +
           " of " + seeds_text(whole);
  }
  return out.empty() ? out : out + ")";
}

}  // namespace

std::optional<SeedRange> parse_seed_range(const std::string& text, std::string& problem) {
  const auto dash = text.find('-');
  // Without a dash, substr takes the whole text and its number serves as both ends. The split is
  // at the first dash, so "1-2-3" fails on "2-3".
  const auto first = whole_number(std::string_view(text).substr(0, dash));
  const auto last = dash == std::string::npos ? first : whole_number(std::string_view(text).substr(dash + 1));
  if (!first || !last) {
    problem = "--seeds '" + text + "' must be a range of whole numbers A-B, such as 1-15";
    return std::nullopt;
  }
  if (*last < *first) {
    problem = "--seeds '" + text + "' runs backwards: the first seed must not be above the last";
    return std::nullopt;
  }
  // The difference is one less than the number of seeds, so 1-10000 (difference 9999) just passes.
  // Comparing it instead of count() also avoids the wrap to 0 that adding one gives over the full
  // 64-bit range.
  if (*last - *first >= kMostSeeds) {
    problem = "--seeds '" + text + "' names more than " + std::to_string(kMostSeeds) + " seeds";
    return std::nullopt;
  }
  return SeedRange{*first, *last};
}

std::string seeds_text(const SeedRange& seeds) {
  if (seeds.first == seeds.last) return "seed " + std::to_string(seeds.first);
  return "seeds " + std::to_string(seeds.first) + "-" + std::to_string(seeds.last);
}

std::optional<Shard> parse_shard(const std::string& text, const SeedRange& seeds, std::string& problem) {
  const auto slash = text.find('/');
  const auto index = whole_number(std::string_view(text).substr(0, slash));
  // Without a slash there is no count, and the text is refused below.
  const auto count = slash == std::string::npos ? std::nullopt : whole_number(std::string_view(text).substr(slash + 1));
  if (!index || !count || *count == 0) {
    problem = "--shard '" + text + "' must be K/N, shard K of N (such as 2/4)";
    return std::nullopt;
  }
  if (*index < 1 || *index > *count) {
    problem = "--shard '" + text + "': the shards of " + std::to_string(*count) + " are numbered 1 to " +
              std::to_string(*count);
    return std::nullopt;
  }
  // Gives each shard at least one seed; shard_seeds would return a range that ends before it
  // begins for an empty block.
  if (*count > seeds.count()) {
    problem = "--shard '" + text + "' cuts " + seeds_text(seeds) + " into more shards than there are seeds";
    return std::nullopt;
  }
  return Shard{*index, *count};
}

// Needs a count above zero and an index from 1 to count, as parse_shard ensures.
SeedRange shard_seeds(const SeedRange& all, Shard shard) {
  const std::uint64_t size = all.count() / shard.count, longer = all.count() % shard.count;
  const std::uint64_t before = shard.index - 1;
  // Each earlier block adds size seeds, and one more if it is among the longer ones. For seeds
  // 1-10 in 3 shards, size is 3 and longer is 1, so shard 2 starts at 1 + 3 + 1 = 5 and ends at 5
  // + 3 - 1 = 7.
  const std::uint64_t first = all.first + before * size + std::min(before, longer);
  return {first, first + size - (shard.index <= longer ? 0 : 1)};
}

// The run must have its shard set, as it is read without a test.
std::string shard_text(const SeedsRun& run) {
  return "shard " + std::to_string(run.shard->index) + "/" + std::to_string(run.shard->count) + " of " +
         seeds_text(run.whole);
}

std::string seeds_report_json(const SeedsReport& report) {
  const SeedsRun& run = report.run;
  ordered_json j;
  // World 0 is written as "all", which read_seeds_report turns back into 0.
  j["world"] = run.world == 0 ? ordered_json("all") : ordered_json(run.world);
  j["pace"] = run.pace;
  j["last_level"] = run.last_level;
  // Left out at 100, the value the reader assumes when the key is absent.
  if (run.relaxed != 100) j["relaxed"] = run.relaxed;
  j["seeds"] = range_json(run.seeds);
  if (run.shard) j["shard"] = {{"index", run.shard->index}, {"count", run.shard->count}, {"of", range_json(run.whole)}};
  j["version"] = run.version;
  j["economy_data"] = run.economy_data;
  // The key follows the kind of figures held, while the reader chooses by world, so world 0 must
  // go with a JourneyTally and other worlds with a CampaignSummary.
  if (const auto* tally = std::get_if<JourneyTally>(&report.figures)) j["journey_tally"] = tally->json();
  else j["paces"] = std::get<CampaignSummary>(report.figures).json();
  return j.dump(2) + "\n";
}

// When this returns false the report keeps what it held, since its figures are assigned only once
// they have been read in full and its run comes last.
bool read_seeds_report(const std::string& text, SeedsReport& report, std::string& problem) {
  try {
    const ordered_json j = ordered_json::parse(text);
    SeedsRun run;
    run.world = j.at("world") == "all" ? 0 : j.at("world").get<int>();
    run.pace = j.at("pace").get<std::string>();
    run.last_level = j.at("last_level").get<int>();
    run.relaxed = j.value("relaxed", 100);
    // A run without a shard played its whole range; the shard's "of" replaces whole below.
    run.seeds = run.whole = range_from(j.at("seeds"));
    if (j.contains("shard")) {
      const auto& shard = j.at("shard");
      run.shard = Shard{shard.at("index").get<std::uint64_t>(), shard.at("count").get<std::uint64_t>()};
      run.whole = range_from(shard.at("of"));
    }
    run.version = j.at("version").get<std::string>();
    run.economy_data = j.at("economy_data").get<std::string>();
    // An index between 1 and count also rules out a count of zero, by which shard_seeds would
    // divide.
    if (run.seeds.last < run.seeds.first || (run.shard && (run.shard->index < 1 || run.shard->index > run.shard->count ||
                                                          run.shard->count > run.whole.count()))) {
      problem = "its seeds or its shard make no sense";
      return false;
    }
    if (run.world == 0) report.figures = JourneyTally::from_json(j.at("journey_tally"));
    else report.figures = CampaignSummary::from_json(run.world, j.at("paces"));
    report.run = std::move(run);
    return true;
  } catch (const nlohmann::json::exception& e) {
    // Broken JSON, absent keys and values of the wrong type all end up here.
    problem = "not a report of campaigns over seeds (" + std::string(e.what()) + ")";
    return false;
  }
}

void SeedsMerge::add(const std::string& name, SeedsReport report) {
  const SeedsRun& run = report.run;
  // Works the shard's seeds out afresh, so a report whose seeds and shard disagree is refused
  // before its figures are added.
  if (run.shard && shard_seeds(run.whole, *run.shard) != run.seeds) {
    problems_.push_back(name + " holds " + seeds_text(run.seeds) + ", but " + shard_text(run) + " is " +
                        seeds_text(shard_seeds(run.whole, *run.shard)));
    return;
  }
  if (!merged_) {
    merged_ = std::move(report);
  } else if (auto p = mismatch(parts_.front().name, merged_->run, name, run); !p.empty()) {
    // The first accepted report sets the build, data and campaign for the rest. A refused one adds
    // neither figures nor a part.
    problems_.push_back(p);
    return;
  } else if (auto* tally = std::get_if<JourneyTally>(&merged_->figures)) {
    // The mismatch test has made sure both reports are of the same world, and so hold the same
    // kind of figures when they come from read_seeds_report.
    tally->merge(std::get<JourneyTally>(report.figures));
  } else {
    std::get<CampaignSummary>(merged_->figures).merge(std::get<CampaignSummary>(report.figures));
  }
  parts_.push_back({name, run});
}

// Needs at least one accepted report, which result() makes sure of.
void SeedsMerge::check_coverage() {
  // Orders by first seed, then by last, so one pass finds each overlap and gap by looking only at
  // the furthest seed held so far.
  std::sort(parts_.begin(), parts_.end(), [](const Part& a, const Part& b) { return a.run.seeds < b.run.seeds; });
  SeedRange hull = parts_.front().run.whole;
  std::set<std::pair<SeedRange, std::uint64_t>> splits;
  for (const Part& p : parts_) {
    // The hull spans the whole ranges the reports were cut from, not just the seeds held, so a
    // missing first or last shard shows up as a gap.
    hull = {std::min(hull.first, p.run.whole.first), std::max(hull.last, p.run.whole.last)};
    if (p.run.shard) splits.insert({p.run.whole, p.run.shard->count});
  }
  std::vector<SeedRange> gaps;
  std::optional<std::uint64_t> covered;  // the last seed held so far
  const Part* holder = nullptr;          // the report that holds it
  for (const Part& p : parts_) {
    const SeedRange& s = p.run.seeds;
    // With 1-10 held and 8-12 next, seeds 8-10 are reported as held twice.
    if (covered && s.first <= *covered) {
      const bool same_shard = p.run.shard && holder->run.shard && *p.run.shard == *holder->run.shard &&
                              p.run.whole == holder->run.whole;
      problems_.push_back(same_shard ? shard_text(p.run) + " is given twice: " + holder->name + " and " + p.name
                                     : are({s.first, std::min(s.last, *covered)}) + " in both " +
                                           holder->name + " (" + what_it_holds(holder->run) + ") and " + p.name +
                                           " (" + what_it_holds(p.run) + ")");
    } else if (s.first > (covered ? *covered + 1 : hull.first)) {
      // With 1-5 held and 9-12 next, the gap is 6-8. Before anything is held, it starts at the
      // hull's first seed.
      gaps.push_back({covered ? *covered + 1 : hull.first, s.first - 1});
    }
    // A report lying inside seeds already held must not move the mark back: after 1-10, a 3-5
    // leaves it at 10.
    if (!covered || s.last > *covered) {
      covered = s.last;
      holder = &p;
    }
  }
  if (*covered < hull.last) gaps.push_back({*covered + 1, hull.last});
  for (const SeedRange& gap : gaps)
    problems_.push_back(are(gap) + " missing" + shards_of(gap, splits) + ": play " +
                        (gap.count() == 1 ? "it" : "them") + " and merge again");
  // The merged run now reads as one unsharded run over the hull.
  merged_->run.seeds = merged_->run.whole = hull;
  merged_->run.shard.reset();
}

std::optional<SeedsReport> SeedsMerge::result() {
  // Coverage is checked only when no report was refused, as the seeds of a refused one would be
  // named again as missing.
  if (problems_.empty() && merged_) check_coverage();
  if (!problems_.empty() || !merged_) return std::nullopt;
  // Hands out a copy, so the merge keeps its own report.
  return merged_;
}

}  // namespace game::sim
