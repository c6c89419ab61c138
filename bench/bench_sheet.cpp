// Loading and validating the shipped order catalogue and economy sheet, against one frame.
// Target: under 16.7 ms together.
#include <benchmark/benchmark.h>

#include <cstdio>
#include <filesystem>
#include <map>
#include <string>

#include "economy/economy_sheet.h"
#include "economy/order_catalogue_data.h"

namespace {

// 1000 / 60 is about 16.67 ms; both the percentage and the verdict are measured against it.
constexpr double kFrameMs = 1000.0 / 60.0;
const std::filesystem::path kAssets = TT_SOURCE_ASSETS_DIR;

void BM_LoadCatalogueAndSheet(benchmark::State& state) {
  for (auto _ : state) {
    auto catalogue = game::OrderCatalogueData::ParseFile(kAssets / "OrderCatalogue.json");
    // The sheet is parsed against the catalogue, so a failed catalogue must stop the run before
    // its value is dereferenced. SkipWithError() does not leave the function by itself, hence the
    // return.
    if (!catalogue.ok()) {
      state.SkipWithError(catalogue.error.c_str());
      return;
    }
    auto sheet = game::EconomySheet::ParseFile(kAssets / "EconomySheet.json", *catalogue.value);
    if (!sheet.ok()) {
      state.SkipWithError(sheet.error.c_str());
      return;
    }
    benchmark::DoNotOptimize(sheet.value->level_count(2));
  }
}
// The reporter below treats the adjusted time as milliseconds, so this unit must stay in step with
// it.
BENCHMARK(BM_LoadCatalogueAndSheet)->Unit(benchmark::kMillisecond);

// Prints the table, then the load as a share of one frame: the median when the benchmark was
// repeated (spread rows such as stddev and cv are no load time), else the one run.
class FrameShareReporter : public benchmark::ConsoleReporter {
 public:
  void ReportRuns(const std::vector<Run>& runs) override {
    ConsoleReporter::ReportRuns(runs);
    for (const Run& run : runs) {
      if (run.error_occurred) continue;
      const double ms = run.GetAdjustedRealTime() * 1e3 / benchmark::GetTimeUnitMultiplier(run.time_unit);
      const std::string& name = run.run_name.function_name;
      if (run.run_type == Run::RT_Iteration) singles_[name] = ms;
      else if (run.aggregate_name == "median") medians_[name] = ms;
    }
  }
  void PrintShares() const {
    const auto& figures = medians_.empty() ? singles_ : medians_;
    for (const auto& [name, ms] : figures) {
      std::printf("%s (%s): %.3f ms = %.1f %% of a %.1f ms frame (target under 100 %%) %s\n", name.c_str(),
                  medians_.empty() ? "one run" : "median", ms, 100.0 * ms / kFrameMs, kFrameMs,
                  ms < kFrameMs ? "OK" : "OVER TARGET");
    }
  }

 private:
  std::map<std::string, double> singles_, medians_;
};

}  // namespace

int main(int argc, char** argv) {
  benchmark::Initialize(&argc, argv);
  FrameShareReporter reporter;
  benchmark::RunSpecifiedBenchmarks(&reporter);
  reporter.PrintShares();
  benchmark::Shutdown();
  return 0;
}
