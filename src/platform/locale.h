#pragma once
// The user's locale as the program needs it.

#include <QLocale>
#include <string>

namespace tarvolo::platform {

// The decimal separator the locale writes in numbers (DecimalSep), one character; "." when the
// locale has none.
std::string DecimalSeparator(const QLocale& locale = QLocale());

}  // namespace tarvolo::platform
