// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QStringList>

class QCoreApplication;
class QLocale;

// The folder of the program's compiled translations, horavia_<language>.qm: "translations"
// in the data folder (beside the program in a build tree or portable copy, else
// share/horavia).
QString translationsFolder();

// Installs on `app` the program's translation for the first of the locale's interface
// languages that has one (horavia_de.qm for de_AT), and with it Qt's own (qtbase_de.qm from
// `qtFolder`) so that Qt's dialogs speak the same language. A locale whose first interface
// language is English loads nothing, as does one without a translation: the texts stay
// English. A missing Qt file leaves Qt's texts English. Returns the files loaded.
QStringList installTranslations(QCoreApplication &app, const QLocale &locale,
                                const QString &programFolder = translationsFolder(),
                                const QString &qtFolder = {});
