// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The runs of a prediction shared out between worker threads. Runs are numbered 0..runs-1 and
// each run's figures depend on its number alone (its random stream comes from RunSeed), so the
// figures, summed over the workers, are the same whatever the number of threads.

#include <atomic>
#include <cstdint>
#include <functional>
#include <memory>

#include "engine/engine.h"
#include "engine/headless_host.h"
#include "engine/random.h"
#include "results/prediction.h"

namespace tarvolo {

// The number of threads for `runs` runs when `requested` are asked for (0: one per core): at
// least one and never more than there are runs.
int PredictionThreads(int requested, int64_t runs);

// A worker's meeting: raced again and again from prepared programmes with no report and no
// status lines. The script is only read while a meeting races, so every worker walks the one
// script (the prepared meetings hold none) and each run copies the rest of its programme.
struct RunMeeting {
  RunMeeting(const MeetingState& prepared, std::shared_ptr<const WalkedScript> script);
  MeetingState state;
  BatchHost host;
  Random random;
  Engine engine;
};

// Runs [first, last) on worker `worker` (0..threads-1); called on that worker's thread only.
using RunBlock = std::function<void(int worker, int64_t first, int64_t last)>;

// Races runs 0..runs-1 on `threads` threads in blocks handed out from one counter. A set cancel
// flag stops the runs soon (within a block); an exception of any block stops the others and is
// rethrown here once every thread has ended.
void RunInParallel(int64_t runs, int threads, const RunBlock& block,
                   const std::atomic<bool>* cancel, const PredictionProgress& progress);

}  // namespace tarvolo
