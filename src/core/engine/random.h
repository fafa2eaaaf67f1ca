#pragma once
// The meeting's one source of chance: uniform values in [0, 1). Seeded, it is a small fast
// generator (xoshiro256**); scripted, it returns a given list of values in order and then a
// fixed value, so a test can force any branch of a race (a fall in lap 2, a start exclusion).
// One predictable branch keeps the draw cheap in the race loop.

#include <cstddef>
#include <cstdint>
#include <utility>
#include <vector>

namespace tarvolo {

class Random {
 public:
  explicit Random(uint64_t seed = 0) { Seed(seed); }

  // A generator that returns values, in order, then `after` for ever.
  static Random Scripted(std::vector<double> values, double after = 0.5) {
    Random r;
    r.scripted_ = true;
    r.script_ = std::move(values);
    r.after_ = after;
    return r;
  }

  void Seed(uint64_t seed) {
    uint64_t x = seed;
    for (auto& word : state_) word = SplitMix(x);
  }

  double Uniform() {
    if (scripted_) [[unlikely]]
      return NextScripted();
    return static_cast<double>(Next() >> 11) * 0x1.0p-53;
  }

  // Number of values drawn so far from a scripted list (tests check a race used what it should).
  size_t Drawn() const { return drawn_; }

 private:
  static uint64_t Rotl(uint64_t x, int k) { return (x << k) | (x >> (64 - k)); }
  static uint64_t SplitMix(uint64_t& x) {
    uint64_t z = (x += 0x9E3779B97F4A7C15ull);
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
    return z ^ (z >> 31);
  }
  uint64_t Next() {
    const uint64_t result = Rotl(state_[1] * 5, 7) * 9;
    const uint64_t t = state_[1] << 17;
    state_[2] ^= state_[0];
    state_[3] ^= state_[1];
    state_[1] ^= state_[2];
    state_[0] ^= state_[3];
    state_[2] ^= t;
    state_[3] = Rotl(state_[3], 45);
    return result;
  }
  double NextScripted() {
    const size_t i = drawn_++;
    return i < script_.size() ? script_[i] : after_;
  }

  uint64_t state_[4] = {};
  bool scripted_ = false;
  std::vector<double> script_;
  double after_ = 0.5;
  size_t drawn_ = 0;
};

}  // namespace tarvolo
