// SPDX-License-Identifier: GPL-3.0-or-later
// Build-time tool: renders an SVG icon at fixed sizes, in one of two forms.
//
// horavia_render_icon <icon.svg> <theme folder> <icon name> <size>...
//   writes <theme folder>/<size>x<size>/apps/<icon name>.png for each size: the PNG sizes of
//   the hicolor icon theme, for desktops and menus that do not scale SVG icons themselves.
//
// horavia_render_icon --pixels <icon.svg> <folder> <size>...
//   writes <folder>/<size> for each size: the bare pixels, premultiplied ARGB32 in this
//   machine's byte order, row after row. The program embeds these in its resources and shows
//   them as they are, without an SVG renderer or an image decoder at run time.

#include "DrawIcon.h"

#include <QDir>
#include <QFile>
#include <QString>

#include <cstdio>
#include <cstring>
#include <optional>

namespace {

std::optional<int> parseSize(const char *text)
{
    bool ok = false;
    const int size = QString::fromLocal8Bit(text).toInt(&ok);
    if (!ok || size <= 0 || size > 1024) {
        std::fprintf(stderr, "horavia_render_icon: bad size %s\n", text);
        return std::nullopt;
    }
    return size;
}

bool writePixels(const QImage &image, const QString &file)
{
    QFile out(file);
    if (!out.open(QIODevice::WriteOnly | QIODevice::Truncate))
        return false;
    const qsizetype rowBytes = qsizetype(image.width()) * 4;
    for (int y = 0; y < image.height(); ++y) {
        if (out.write(reinterpret_cast<const char *>(image.constScanLine(y)), rowBytes) != rowBytes)
            return false;
    }
    return out.flush();
}

int usage()
{
    std::fputs("usage: horavia_render_icon <icon.svg> <theme folder> <icon name> <size>...\n"
               "       horavia_render_icon --pixels <icon.svg> <folder> <size>...\n",
               stderr);
    return 2;
}

} // namespace

int main(int argc, char *argv[])
{
    const bool pixels = argc > 1 && std::strcmp(argv[1], "--pixels") == 0;
    // Both forms give three arguments before the sizes.
    constexpr int FirstSize = 4;
    const int svgArgument = pixels ? 2 : 1;
    if (argc <= FirstSize)
        return usage();

    QSvgRenderer renderer(QString::fromLocal8Bit(argv[svgArgument]));
    if (!renderer.isValid()) {
        std::fprintf(stderr, "horavia_render_icon: cannot read %s\n", argv[svgArgument]);
        return 1;
    }
    const QDir folder(QString::fromLocal8Bit(argv[svgArgument + 1]));
    const QString name = pixels ? QString() : QString::fromLocal8Bit(argv[3]);

    for (int i = FirstSize; i < argc; ++i) {
        const std::optional<int> size = parseSize(argv[i]);
        if (!size)
            return 2;
        const QImage image = drawIcon(renderer, *size);
        QString file;
        bool written = false;
        if (pixels) {
            file = folder.filePath(QString::number(*size));
            written = folder.mkpath(QStringLiteral(".")) && writePixels(image, file);
        } else {
            const QString sizeFolder = QStringLiteral("%1x%1/apps").arg(*size);
            file = folder.filePath(sizeFolder + QLatin1Char('/') + name + QStringLiteral(".png"));
            written = folder.mkpath(sizeFolder) && image.save(file, "PNG");
        }
        if (!written) {
            std::fprintf(stderr, "horavia_render_icon: cannot write %s\n", qPrintable(file));
            return 1;
        }
    }
    return 0;
}
