// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/app/program_icon.h"

#include "platform/desktop_integration.h"

namespace tarvolo::ui {

QIcon ProgramIcon() {
  QIcon icon(QStringLiteral(":/icons/org.tarvolo.Tarvolo.svg"));
  // Without the desktop's picture reader the built-in icon draws nothing.
  if (icon.pixmap(32, 32).isNull()) return QIcon::fromTheme(platform::kDesktopEntryName);
  return icon;
}

}  // namespace tarvolo::ui
