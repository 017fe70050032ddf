// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/ProductInfo.h"

QString ProductVersion()
{
    return QStringLiteral(HORAVIA_VERSION);
}

QString ProductTitle()
{
    return QStringLiteral("Horavia " HORAVIA_VERSION);
}

QString ProductWebAddress()
{
    return QStringLiteral("https://horavia.example.org/");
}

QString ContactMailAddress()
{
    return QStringLiteral("horavia@example.org");
}
