// SPDX-License-Identifier: GPL-3.0-or-later
// The floor for start-up and memory: the least a Qt Widgets tray clock can be. A window
// with one label, a one-second timer that updates it and a tray icon; closing the window
// hides it.
#include <QApplication>
#include <QLabel>
#include <QPainter>
#include <QPixmap>
#include <QSystemTrayIcon>
#include <QTime>
#include <QTimer>

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    QApplication::setQuitOnLastWindowClosed(false);
    QLabel label;
    label.setWindowTitle(QStringLiteral(" Floor"));
    label.setMinimumSize(240, 80);
    label.setAlignment(Qt::AlignCenter);
    const auto show = [&] { label.setText(QTime::currentTime().toString(Qt::TextDate)); };
    show();
    QTimer timer;
    QObject::connect(&timer, &QTimer::timeout, &label, show);
    timer.start(1000);
    QPixmap pixmap(22, 22);
    pixmap.fill(Qt::darkCyan);
    QSystemTrayIcon tray{QIcon(pixmap)};
    tray.show();
    label.show();
    return app.exec();
}
