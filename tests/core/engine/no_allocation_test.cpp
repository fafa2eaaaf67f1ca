// The race loop allocates nothing: once an engine has run a heat, further heats (and whole
// meetings walked from the script) take no memory from the heap.

#include <gtest/gtest.h>

#include <atomic>
#include <cstdlib>
#include <new>

#include "config/start_racing.h"
#include "engine/engine.h"
#include "engine/headless_host.h"
#include "support/meeting_fixture.h"

// Every allocation of this test program is counted; memory still comes from malloc. Under
// AddressSanitizer the program keeps the sanitizer's own operator new (which checks that
// new and delete match), and the counting tests are skipped.
#if defined(__SANITIZE_ADDRESS__)
#define TARVOLO_COUNTS_ALLOCATIONS 0
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
#define TARVOLO_COUNTS_ALLOCATIONS 0
#endif
#endif
#ifndef TARVOLO_COUNTS_ALLOCATIONS
#define TARVOLO_COUNTS_ALLOCATIONS 1
#endif

namespace {
std::atomic<long> allocations{0};
}  // namespace

#if TARVOLO_COUNTS_ALLOCATIONS
namespace {
void* CountedMalloc(std::size_t size) noexcept {
  allocations.fetch_add(1, std::memory_order_relaxed);
  return std::malloc(size == 0 ? 1 : size);
}
void* CountedOrThrow(std::size_t size) {
  if (void* p = CountedMalloc(size)) return p;
  throw std::bad_alloc();
}
}  // namespace

void* operator new(std::size_t size) { return CountedOrThrow(size); }
void* operator new[](std::size_t size) { return CountedOrThrow(size); }
void* operator new(std::size_t size, const std::nothrow_t&) noexcept { return CountedMalloc(size); }
void* operator new[](std::size_t size, const std::nothrow_t&) noexcept {
  return CountedMalloc(size);
}
void operator delete(void* p) noexcept { std::free(p); }
void operator delete[](void* p) noexcept { std::free(p); }
void operator delete(void* p, std::size_t) noexcept { std::free(p); }
void operator delete[](void* p, std::size_t) noexcept { std::free(p); }
void operator delete(void* p, const std::nothrow_t&) noexcept { std::free(p); }
void operator delete[](void* p, const std::nothrow_t&) noexcept { std::free(p); }
#endif

namespace tarvolo {
namespace {

MeetingState League() {
  MeetingState s = test::Meeting(2, 2, 7);
  s.NumReserves = 2;
  s.ResMaxRides = 6;
  s.MaxRides = 7;
  s.BonusPts = 1;
  s.TacSubUse = 2;
  for (int r = 1; r <= 14; ++r) s.RiderName[r] = "Rider With A Long Name " + std::to_string(r);
  test::SetScript(s, {"League Match Between Two Teams", "Heat 1: A1, B1, A2, B2", "TACSUBS-ON",
                      "Heat 2: B3, A3, B4, A4", "Nominated Heat Three: AN1, BN1, AN2, BN2"});
  return s;
}

TEST(NoAllocation, HeatsAfterTheFirstTakeNothingFromTheHeap) {
  if (!TARVOLO_COUNTS_ALLOCATIONS)
    GTEST_SKIP() << "allocations are not counted under the sanitizer";
  MeetingState s = League();
  test::ReadyToRace(s);
  HeadlessHost host;
  Random random(99);
  Engine engine(s, host, random);
  engine.OrderTeams();
  test::StageLineup(s, {1, 8, 2, 9});
  engine.RunHeat();  // warms the status line
  const long before = allocations.load();
  for (int heat = 2; heat <= 6; ++heat) {
    test::StageLineup(s, {1, 8, 2, 9});
    engine.RunHeat();
  }
  EXPECT_EQ(allocations.load() - before, 0);
  EXPECT_EQ(s.HeatNo, 6);
}

TEST(NoAllocation, WalkingTheScriptTakesNothingOnceWarm) {
  if (!TARVOLO_COUNTS_ALLOCATIONS)
    GTEST_SKIP() << "allocations are not counted under the sanitizer";
  const MeetingState prepared = [] {
    MeetingState s = League();
    s.MtgState = -1;
    return s;
  }();
  MeetingState s = prepared;
  HeadlessHost host;
  Random random(5);
  Engine engine(s, host, random);
  engine.SetReportEnabled(false);
  StartRacing(engine);  // warm
  for (int meeting = 1; meeting <= 20; ++meeting) {
    s = prepared;  // assigned into the same storage before counting
    const long before = allocations.load();
    StartRacing(engine);
    EXPECT_EQ(allocations.load() - before, 0) << "meeting " << meeting;
    ASSERT_EQ(s.MtgState, 3);
    EXPECT_EQ(s.HeatNo, 3);
  }
}

}  // namespace
}  // namespace tarvolo
