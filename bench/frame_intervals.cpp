/*
 * Turns frame times into sorted millisecond intervals and reads nearest-rank percentiles from
 * them.
 */
#include "frame_intervals.h"

#include <algorithm>
#include <cmath>

namespace {
// Nearest-rank percentile of sorted values.
double Percentile(const std::vector<double>& sorted, double fraction) {
  // With 10 values, 0.99 gives rank ceil(9.9)=10, the largest, and 0.5 gives rank 5, index 4. The
  // clamp turns rank 0 into the smallest.
  const auto rank = static_cast<std::size_t>(std::ceil(fraction * static_cast<double>(sorted.size())));
  return sorted[std::clamp<std::size_t>(rank, 1, sorted.size()) - 1];
}
}  // namespace

double Milliseconds(BenchClock::duration d) { return std::chrono::duration<double, std::milli>(d).count(); }

TFramePace SummarisePace(const std::vector<BenchClock::time_point>& frames, BenchClock::duration warmUp) {
  std::vector<double> intervals;
  for (std::size_t i = 1; i < frames.size(); ++i)
    if (frames[i] - frames.front() > warmUp) intervals.push_back(Milliseconds(frames[i] - frames[i - 1]));
  return SummariseIntervals(std::move(intervals));
}

TFramePace SummariseIntervals(std::vector<double> intervals) {
  if (intervals.empty()) return {};
  std::sort(intervals.begin(), intervals.end());
  return TFramePace{intervals.size(), Percentile(intervals, 0.5), Percentile(intervals, 0.99), intervals.back()};
}
