// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A ride record: one 16-bit value per (rider number 0..40, ride 0..MaxRides + 1). The number of
// ride columns grows during a meeting; growing keeps every value already recorded.

#include <cstdint>
#include <vector>

namespace tarvolo {

class RideTable {
 public:
  static constexpr int kRiders = 41;

  RideTable() = default;
  explicit RideTable(int rideColumns) { Create(rideColumns); }

  // Creates the table anew with every value 0.
  void Create(int rideColumns) {
    columns_ = rideColumns < 1 ? 1 : rideColumns;
    values_.assign(static_cast<size_t>(kRiders) * columns_, 0);
  }

  // Widens the table to at least rideColumns columns, keeping the contents.
  void Grow(int rideColumns) {
    if (rideColumns <= columns_) return;
    std::vector<int16_t> wider(static_cast<size_t>(kRiders) * rideColumns, 0);
    for (int r = 0; r < kRiders; ++r)
      for (int k = 0; k < columns_; ++k)
        wider[Index(r, k, rideColumns)] = values_[Index(r, k, columns_)];
    values_.swap(wider);
    columns_ = rideColumns;
  }

  int Columns() const { return columns_; }
  bool Empty() const { return values_.empty(); }

  int16_t& operator()(int rider, int ride) { return values_[Index(rider, ride, columns_)]; }
  int16_t operator()(int rider, int ride) const { return values_[Index(rider, ride, columns_)]; }

  // Value or 0 where the ride lies beyond the table (read-only access for reports).
  int16_t At(int rider, int ride) const {
    if (rider < 0 || rider >= kRiders || ride < 0 || ride >= columns_) return 0;
    return values_[Index(rider, ride, columns_)];
  }

  bool operator==(const RideTable&) const = default;

 private:
  static size_t Index(int rider, int ride, int columns) {
    return static_cast<size_t>(rider) * columns + ride;
  }
  int columns_ = 0;
  std::vector<int16_t> values_;
};

}  // namespace tarvolo
