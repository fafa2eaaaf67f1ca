// SPDX-License-Identifier: GPL-3.0-or-later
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

// The SplitMix64 step: the increment of its stream, and the finalizer that turns any 64-bit
// value into a well-mixed one. Seeds the generator, and gives a prediction's runs their seeds.
inline constexpr uint64_t kGoldenGamma = 0x9E3779B97F4A7C15ull;
constexpr uint64_t MixBits(uint64_t z) {
  z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
  z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
  return z ^ (z >> 31);
}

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
    return ToUniform(Next(state_));
  }

  bool IsScripted() const { return scripted_; }

  // The seeded generator's state held by value, so that a tight loop keeps it in registers
  // instead of loading and storing it at every draw. Take it, draw from it, and give it back
  // before anything else draws from this generator.
  class Stream {
   public:
    double Uniform() { return ToUniform(Next(state_)); }

   private:
    friend class Random;
    uint64_t state_[4];
  };
  Stream TakeStream() const {
    Stream stream;
    for (int i = 0; i < 4; ++i) stream.state_[i] = state_[i];
    return stream;
  }
  void GiveBack(const Stream& stream) {
    for (int i = 0; i < 4; ++i) state_[i] = stream.state_[i];
  }

  // Number of values drawn so far from a scripted list (tests check a race used what it should).
  size_t Drawn() const { return drawn_; }

 private:
  static uint64_t Rotl(uint64_t x, int k) { return (x << k) | (x >> (64 - k)); }
  static uint64_t SplitMix(uint64_t& x) { return MixBits(x += kGoldenGamma); }
  static double ToUniform(uint64_t bits) { return static_cast<double>(bits >> 11) * 0x1.0p-53; }
  static uint64_t Next(uint64_t (&state)[4]) {
    const uint64_t result = Rotl(state[1] * 5, 7) * 9;
    const uint64_t t = state[1] << 17;
    state[2] ^= state[0];
    state[3] ^= state[1];
    state[1] ^= state[2];
    state[0] ^= state[3];
    state[2] ^= t;
    state[3] = Rotl(state[3], 45);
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
