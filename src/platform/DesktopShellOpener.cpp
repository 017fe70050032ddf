// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/DesktopShellOpener.h"

#include <QDesktopServices>

void DesktopShellOpener::open(const QUrl &target)
{
    QDesktopServices::openUrl(target);
}
