// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/ProductInfo.h"

QString productVersion()
{
    return QStringLiteral(HORAVIA_VERSION);
}

QString productTitle()
{
    return QStringLiteral("Horavia " HORAVIA_VERSION);
}

QString productWebAddress()
{
    return QStringLiteral("https://horavia.example.org/");
}

QString contactMailAddress()
{
    return QStringLiteral("horavia@example.org");
}
