// The SUPPORT directive's number of additional riders.

#include "results/support.h"
#include "text/number_reading.h"

namespace tarvolo {

void SetSupportRiders(MeetingState& s, const std::string& argument) {
  const double n = ReadNumber(argument);
  const int reserveBlock = s.ResPlacings == 2 ? s.NumReserves : 0;
  const int slotsLeft = kMaxRiderNo - reserveBlock - s.GroupSlots();
  if (n < 1 || n > 8 || n > slotsLeft) return;
  s.SupportRiders = RoundHalfEven16(n);
}

}  // namespace tarvolo
