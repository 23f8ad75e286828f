#pragma once
// What every benchmark program shares: its main function, which keeps freed memory as the
// program does, and the counter of minor page faults.
#include <benchmark/benchmark.h>
#include <sys/resource.h>

#include "platform/FreedMemory.h"

inline int RunBenchmarks(int argc, char** argv) {
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}

namespace bench {

inline long MinorFaults() {
  rusage usage{};
  getrusage(RUSAGE_SELF, &usage);
  return usage.ru_minflt;
}

// Reports a number of minor page faults per iteration as the counter "faults": memory the
// system had to hand out afresh.
inline void ReportFaults(benchmark::State& state, long faults) {
  state.counters["faults"] = benchmark::Counter(static_cast<double>(faults), benchmark::Counter::kAvgIterations);
}

// The minor page faults from here to the end of the benchmark. Create it after the set-up.
class PageFaults {
 public:
  explicit PageFaults(benchmark::State& state) : state_(state), start_(MinorFaults()) {}
  ~PageFaults() { ReportFaults(state_, MinorFaults() - start_); }
  PageFaults(const PageFaults&) = delete;
  PageFaults& operator=(const PageFaults&) = delete;

 private:
  benchmark::State& state_;
  long start_;
};

}  // namespace bench
