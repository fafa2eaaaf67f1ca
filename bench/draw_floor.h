// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The floor under every figure of the engine: the cost of the bare random draws a piece of work
// makes. A benchmark counts the draws of its work once, by racing it with a scripted generator
// that hands out the very values the seeded one would, then times as many plain draws in
// between its chunks of work, so that the work and its floor are timed on the same machine at
// the same moment (a shared machine's speed changes from second to second), and reports its
// own time as a multiple of that floor.

#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdint>
#include <functional>
#include <vector>

#include "engine/random.h"

namespace tarvolo::bench {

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

// The plain draws of the work done so far, timed a batch at a time between chunks of work.
class InterleavedFloor {
 public:
  explicit InterleavedFloor(double drawsPerItem) : drawsPerItem_(drawsPerItem) {}

  // `items` more items of work were done: their draws are timed once enough have gathered for
  // the clock's own cost not to count.
  void After(int64_t items) {
    items_ += items;
    pending_ += static_cast<double>(items) * drawsPerItem_;
    if (pending_ >= kBatch) Flush();
  }

  // Nanoseconds of the bare draws of one item of work.
  double NanosecondsPerItem() {
    Flush();
    return items_ > 0 ? nanoseconds_ / static_cast<double>(items_) : 0;
  }
  double Draws() const { return drawsPerItem_; }  // of one item of work

 private:
  static constexpr double kBatch = 200'000;

  void Flush() {
    const auto draws = static_cast<int64_t>(pending_);
    if (draws <= 0) return;
    pending_ -= static_cast<double>(draws);
    Random random = random_;  // a local copy keeps the generator's state in registers
    double sum = 0;
    const auto start = std::chrono::steady_clock::now();
    for (int64_t i = 0; i < draws; ++i) sum += random.Uniform();
    const std::chrono::duration<double, std::nano> took = std::chrono::steady_clock::now() - start;
    benchmark::DoNotOptimize(sum);
    random_ = random;
    nanoseconds_ += took.count();
  }

  double drawsPerItem_;
  Random random_{99};
  int64_t items_ = 0;
  double pending_ = 0;
  double nanoseconds_ = 0;
};

// Puts the floor counters on a benchmark: draws per item, the floor in ns, and the item's time
// as a multiple of it.
inline void ReportFloor(benchmark::State& state, double itemNanoseconds, InterleavedFloor& floor) {
  const double floorNanoseconds = floor.NanosecondsPerItem();
  state.counters["draws"] = floor.Draws();
  state.counters["floor_ns"] = floorNanoseconds;
  state.counters["x_floor"] = floorNanoseconds > 0 ? itemNanoseconds / floorNanoseconds : 0;
}

}  // namespace tarvolo::bench
