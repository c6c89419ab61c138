// Loading and validating the shipped order catalogue and economy sheet, against one frame.
// Target: under 16.7 ms together.
#include <benchmark/benchmark.h>

#include <cstdio>
#include <filesystem>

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

class FrameShareReporter : public benchmark::ConsoleReporter {
 public:
  void ReportRuns(const std::vector<Run>& runs) override {
    ConsoleReporter::ReportRuns(runs);
    for (const Run& run : runs) {
      // A failed run has no usable time. For a good one, 5 ms would print as 30.0 % of a frame.
      if (run.error_occurred) continue;
      const double ms = run.GetAdjustedRealTime();
      std::printf("%s: %.3f ms = %.1f %% of a %.1f ms frame (target under 100 %%) %s\n",
                  run.benchmark_name().c_str(), ms, 100.0 * ms / kFrameMs, kFrameMs, ms < kFrameMs ? "OK" : "OVER TARGET");
    }
  }
};

}  // namespace

int main(int argc, char** argv) {
  benchmark::Initialize(&argc, argv);
  FrameShareReporter reporter;
  benchmark::RunSpecifiedBenchmarks(&reporter);
  benchmark::Shutdown();
  return 0;
}
