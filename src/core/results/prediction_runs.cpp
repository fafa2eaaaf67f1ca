// SPDX-License-Identifier: GPL-3.0-or-later
#include "results/prediction_runs.h"

#include <algorithm>
#include <chrono>
#include <condition_variable>
#include <exception>
#include <mutex>
#include <thread>
#include <vector>

namespace tarvolo {
namespace {

// Runs are handed out in blocks, so that threads seldom meet at the counter and a cancel is
// noticed within a block.
constexpr int64_t kBlock = 64;

}  // namespace

RunMeeting::RunMeeting(const MeetingState& prepared, std::shared_ptr<const WalkedScript> script)
    : state(prepared), engine(state, host, random) {
  engine.WalkSharedScript(std::move(script));
  engine.SetReportEnabled(false);
}

int PredictionThreads(int requested, int64_t runs) {
  int threads = requested > 0 ? requested : static_cast<int>(std::thread::hardware_concurrency());
  threads = std::max(1, threads);
  if (runs > 0 && threads > runs) threads = static_cast<int>(runs);
  return threads;
}

void RunInParallel(int64_t runs, int threads, const RunBlock& block,
                   const std::atomic<bool>* cancel, const PredictionProgress& progress) {
  std::atomic<int64_t> next{0}, done{0};
  std::atomic<bool> stop{false};
  std::mutex mutex;
  std::condition_variable finishedOne;
  int finished = 0;
  std::exception_ptr error;
  auto cancelled = [&] { return cancel != nullptr && cancel->load(std::memory_order_relaxed); };

  auto work = [&](int worker) {
    try {
      while (!stop.load(std::memory_order_relaxed) && !cancelled()) {
        const int64_t first = next.fetch_add(kBlock, std::memory_order_relaxed);
        if (first >= runs) break;
        const int64_t last = std::min(runs, first + kBlock);
        block(worker, first, last);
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
  for (int i = 0; i < threads; ++i) pool.emplace_back(work, i);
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
}

}  // namespace tarvolo
