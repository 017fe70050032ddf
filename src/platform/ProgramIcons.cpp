// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/ProgramIcons.h"

#include <QDirIterator>
#include <QImage>
#include <QLabel>
#include <QPixmap>
#include <QResource>

#include <cstring>

namespace {

// The resource folder of an icon's renditions, one file per size (data/CMakeLists.txt).
QString renditionFolder(ProgramIcon icon)
{
    switch (icon) {
    case ProgramIcon::Horavia:
        return QStringLiteral(":/icons/horavia");
    case ProgramIcon::Calendar:
        return QStringLiteral(":/icons/calendar");
    case ProgramIcon::TimeTip:
        return QStringLiteral(":/icons/tip");
    case ProgramIcon::Zone:
        return QStringLiteral(":/icons/zone");
    case ProgramIcon::City:
        return QStringLiteral(":/icons/city");
    case ProgramIcon::ToolAdjust:
        return QStringLiteral(":/icons/tb-adjust");
    case ProgramIcon::ToolCalendar:
        return QStringLiteral(":/icons/tb-calendar");
    case ProgramIcon::ToolTimer:
        return QStringLiteral(":/icons/tb-timer");
    case ProgramIcon::ToolCity:
        return QStringLiteral(":/icons/tb-city");
    }
    return {};
}

// A rendition is a square image named by its side in pixels: the bare pixels, premultiplied
// ARGB32 (the format Qt paints pixmaps in), stored uncompressed. The pixmap shows them where
// they lie in the program's read-only data, without a copy; a null pixmap when the stored
// data is not such an image.
QPixmap rendition(const QString &path, int side)
{
    const QResource resource(path);
    const qsizetype bytes = qsizetype(side) * side * 4;
    if (resource.compressionAlgorithm() != QResource::NoCompression || resource.size() != bytes)
        return {};
    QImage image;
    if (reinterpret_cast<quintptr>(resource.data()) % alignof(quint32) == 0) {
        image = QImage(resource.data(), side, side, side * 4, QImage::Format_ARGB32_Premultiplied);
    } else {
        // QImage needs its rows on four-byte boundaries; pixels stored off them are copied.
        image = QImage(side, side, QImage::Format_ARGB32_Premultiplied);
        std::memcpy(image.bits(), resource.data(), bytes);
    }
    // The icons have transparent parts: no need to look for them.
    return QPixmap::fromImage(image, Qt::NoOpaqueDetection);
}

} // namespace

QIcon programIcon(ProgramIcon icon)
{
    const QString folder = renditionFolder(icon);
    QIcon result;
    QDirIterator renditions(folder, QDir::Files);
    while (renditions.hasNext()) {
        const QString path = renditions.next();
        bool isSide = false;
        const int side = renditions.fileName().toInt(&isSide);
        const QPixmap pixmap = isSide && side > 0 ? rendition(path, side) : QPixmap();
        if (pixmap.isNull())
            qWarning("Horavia: %s is not an icon rendition", qPrintable(path));
        else
            result.addPixmap(pixmap);
    }
    if (result.isNull())
        qWarning("Horavia: no renditions of the icon %s", qPrintable(folder));
    return result;
}

void showPicture(QLabel &label, ProgramIcon icon, int side)
{
    label.setPixmap(programIcon(icon).pixmap(QSize(side, side), label.devicePixelRatioF()));
}
