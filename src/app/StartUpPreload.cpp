// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/StartUpPreload.h"

#include <QBuffer>
#include <QImageReader>

#include <fontconfig/fontconfig.h>

void preloadFontConfiguration()
{
    FcInit();
}

void preloadImageFormats()
{
    // Looking for a reader of a named format asks every plug-in whether it reads it, which
    // loads them all; the empty data is never read.
    QBuffer nothing;
    nothing.open(QIODevice::ReadOnly);
    QImageReader(&nothing, "png").canRead();
}
