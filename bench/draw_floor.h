#pragma once
// The floor under every figure of the engine: the cost of the bare random draws a piece of work
// makes. A benchmark counts the draws of its work once, by racing it with a scripted generator
// that hands out the very values the seeded one would, times as many plain draws, and reports
// its own time as a multiple of that floor.

#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdint>
#include <functional>
#include <vector>

#include "engine/random.h"

namespace tarvolo::bench {

// Nanoseconds of one draw from the seeded generator, timed over many draws.
inline double NanosecondsPerDraw() {
  constexpr int kDraws = 20'000'000;
  Random random(99);
  double sum = 0;
  const auto start = std::chrono::steady_clock::now();
  for (int i = 0; i < kDraws; ++i) sum += random.Uniform();
  const std::chrono::duration<double, std::nano> took = std::chrono::steady_clock::now() - start;
  benchmark::DoNotOptimize(sum);
  return took.count() / kDraws;
}

// Draws that `work` makes from the generator it is given, on average over `items` items of
// work; work(random) does all of them. The scripted values are those of Random(seed).
inline double DrawsPerItem(uint64_t seed, int items, size_t mostDraws,
                           const std::function<void(Random&)>& work) {
  Random seeded(seed);
  std::vector<double> values(mostDraws);
  for (double& v : values) v = seeded.Uniform();
  Random scripted = Random::Scripted(std::move(values));
  work(scripted);
  return static_cast<double>(scripted.Drawn()) / items;
}

// Puts the floor counters on a benchmark: draws per item, the floor in ns, and the item's time
// as a multiple of it.
inline void ReportFloor(benchmark::State& state, double itemNanoseconds, double drawsPerItem) {
  const double floor = drawsPerItem * NanosecondsPerDraw();
  state.counters["draws"] = drawsPerItem;
  state.counters["floor_ns"] = floor;
  state.counters["x_floor"] = floor > 0 ? itemNanoseconds / floor : 0;
}

}  // namespace tarvolo::bench
