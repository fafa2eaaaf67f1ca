#include "platform/locale.h"

namespace tarvolo::platform {

std::string DecimalSeparator(const QLocale& locale) {
  const QString point = locale.decimalPoint();
  return point.isEmpty() ? std::string(".") : point.toStdString();
}

}  // namespace tarvolo::platform
