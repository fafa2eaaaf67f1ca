// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/locale.h"

#include <QDate>

namespace tarvolo::platform {

std::string DecimalSeparator(const QLocale& locale) {
  const QString point = locale.decimalPoint();
  return point.isEmpty() ? std::string(".") : point.toStdString();
}

CalendarDate Today() {
  const QDate today = QDate::currentDate();
  return CalendarDate{today.year(), today.month(), today.day()};
}

}  // namespace tarvolo::platform
