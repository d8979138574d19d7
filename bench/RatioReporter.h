#pragma once
// Prints each measured case as a multiple of a baseline measured in the same run (CPU time: the
// machines these run on are shared, and waiting for a core is no cost of ours).
#include <benchmark/benchmark.h>

#include <cstdio>
#include <map>
#include <string>
#include <vector>

namespace zevo::bench {

struct TRatioPair {
  const char* Case;
  const char* Baseline;
  double Limit;  // 0: none
};

class TRatioReporter : public benchmark::ConsoleReporter {
 public:
  explicit TRatioReporter(std::vector<TRatioPair> pairs) : FPairs(std::move(pairs)) {}
  void ReportRuns(const std::vector<Run>& runs) override {
    for (const Run& run : runs)
      if (run.run_type == Run::RT_Iteration && !run.error_occurred)  // in seconds, whatever unit the case shows
        FTimes[run.benchmark_name()] = run.GetAdjustedCPUTime() / benchmark::GetTimeUnitMultiplier(run.time_unit);
    ConsoleReporter::ReportRuns(runs);
  }
  void Finalize() override {
    ConsoleReporter::Finalize();
    std::printf("\n%-26s %-26s %8s %8s\n", "case", "baseline", "ratio", "limit");
    for (const TRatioPair& p : FPairs) {
      const auto c = FTimes.find(p.Case);
      const auto base = FTimes.find(p.Baseline);
      if (c == FTimes.end() || base == FTimes.end() || base->second <= 0) continue;
      std::printf("%-26s %-26s %8.3f %8s\n", p.Case, p.Baseline, c->second / base->second,
                  p.Limit > 0 ? std::to_string(p.Limit).substr(0, 4).c_str() : "-");
    }
  }

 private:
  std::vector<TRatioPair> FPairs;
  std::map<std::string, double> FTimes;
};

}  // namespace zevo::bench
