#pragma once
// Summaries of the times at which frames reached the screen.
#include <chrono>
#include <cstddef>
#include <vector>

using BenchClock = std::chrono::steady_clock;

double Milliseconds(BenchClock::duration d);

struct TFramePace {
  std::size_t Intervals = 0;
  double MedianMs = 0;
  double P99Ms = 0;
  double WorstMs = 0;
};

// The pace over the intervals between consecutive frames, leaving out the
// frames shown within `warmUp` of the first one (the first of the intervals
// counted ends at the first frame past the warm-up). Empty with fewer than
// two frames past the warm-up.
TFramePace SummarisePace(const std::vector<BenchClock::time_point>& frames, BenchClock::duration warmUp);

// The pace of intervals given in milliseconds.
TFramePace SummariseIntervals(std::vector<double> intervalsMs);
