// SPDX-License-Identifier: GPL-3.0-or-later
#include "results/prediction.h"

#include <algorithm>
#include <chrono>
#include <condition_variable>
#include <exception>
#include <memory>
#include <mutex>
#include <thread>

#include "config/start_racing.h"
#include "engine/engine.h"
#include "engine/headless_host.h"
#include "results/prediction_tally.h"

namespace tarvolo {
namespace {

// Runs are handed out in blocks, so that threads seldom meet at the counter and a cancel is
// noticed within a block.
constexpr int64_t kBlock = 64;

// One worker's meeting, engine and totals; each on its own cache lines. The script is only read
// while a meeting races, so every worker walks the one script (its state holds none) and each
// run copies the rest of the prepared meeting.
struct alignas(64) Worker {
  Worker(const MeetingState& prepared, std::shared_ptr<const WalkedScript> script)
      : state(prepared), engine(state, host, random), tally(prepared) {
    engine.WalkSharedScript(std::move(script));
    engine.SetReportEnabled(false);
  }
  MeetingState state;
  BatchHost host;
  Random random;
  Engine engine;
  PredictionTally tally;
};

// Races run `index` in the worker's state, starting from the prepared programme.
void RaceOnce(Worker& w, const MeetingState& prepared, uint64_t seed, int64_t index) {
  w.state = prepared;
  w.random.Seed(RunSeed(seed, index));
  StartRacing(w.engine);
  w.tally.Add(w.state);
}

}  // namespace

// Run i takes the i-th value of a SplitMix stream started from the mixed seed, so neighbouring
// seeds share no run (seed ^ index would give seeds 42 and 43 the same runs, paired off).
uint64_t RunSeed(uint64_t seed, int64_t index) {
  return MixBits(MixBits(seed) + (static_cast<uint64_t>(index) + 1) * kGoldenGamma);
}

Prediction PredictMeeting(const MeetingState& programme, const PredictionOptions& options,
                          const std::atomic<bool>* cancel, const PredictionProgress& progress) {
  const int64_t runs = std::max<int64_t>(options.runs, 0);
  int threads =
      options.threads > 0 ? options.threads : static_cast<int>(std::thread::hardware_concurrency());
  threads = std::max(1, threads);
  if (runs > 0 && threads > runs) threads = static_cast<int>(runs);

  // The computer manages every team, whatever the programme's players.
  MeetingState prepared = programme;
  prepared.Players.fill(0);
  prepared.MtgState = kStartRacing;
  const std::shared_ptr<const WalkedScript> script = WalkedScript::Of(std::move(prepared.Script));
  prepared.Script.clear();

  std::vector<std::unique_ptr<Worker>> workers;
  for (int i = 0; i < threads; ++i) workers.push_back(std::make_unique<Worker>(prepared, script));

  std::atomic<int64_t> next{0}, done{0};
  std::atomic<bool> stop{false};
  std::mutex mutex;
  std::condition_variable finishedOne;
  int finished = 0;
  std::exception_ptr error;
  auto cancelled = [&] { return cancel != nullptr && cancel->load(std::memory_order_relaxed); };

  auto work = [&](Worker& w) {
    try {
      while (!stop.load(std::memory_order_relaxed) && !cancelled()) {
        const int64_t first = next.fetch_add(kBlock, std::memory_order_relaxed);
        if (first >= runs) break;
        const int64_t last = std::min(runs, first + kBlock);
        for (int64_t i = first; i < last; ++i) RaceOnce(w, prepared, options.seed, i);
        done.fetch_add(last - first, std::memory_order_relaxed);
      }
    } catch (...) {
      const std::lock_guard lock(mutex);
      if (!error) error = std::current_exception();
      stop = true;
    }
    const std::lock_guard lock(mutex);
    ++finished;
    finishedOne.notify_all();
  };

  std::vector<std::thread> pool;
  pool.reserve(static_cast<size_t>(threads));
  for (auto& w : workers) pool.emplace_back(work, std::ref(*w));
  {
    std::unique_lock lock(mutex);
    while (finished < threads) {
      finishedOne.wait_for(lock, std::chrono::milliseconds(50));
      if (progress && finished < threads) {
        lock.unlock();
        progress(done.load(std::memory_order_relaxed), runs);
        lock.lock();
      }
    }
  }
  for (std::thread& t : pool) t.join();
  if (error) std::rethrow_exception(error);

  PredictionTally total(prepared);
  for (const auto& w : workers) total.Merge(w->tally);
  Prediction figures = total.Figures();
  figures.threads = threads;
  figures.cancelled = total.Runs() < runs;
  if (progress) progress(total.Runs(), runs);
  return figures;
}

}  // namespace tarvolo
