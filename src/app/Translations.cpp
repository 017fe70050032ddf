// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/Translations.h"

#include "platform/DataFolder.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>

QString translationsFolder()
{
    return dataFile(QStringLiteral("translations"));
}

QStringList installTranslations(QCoreApplication &app, const QLocale &locale,
                                const QString &programFolder, const QString &qtFolder)
{
    // QTranslator::load() tries every interface language in turn; an English first choice
    // must win over a later one that has a file, so it is looked at first.
    const QStringList languages = locale.uiLanguages();
    if (languages.isEmpty() || locale.language() == QLocale::C ||
        QLocale(languages.constFirst()).language() == QLocale::English)
        return {};

    auto *program = new QTranslator(&app);
    if (!program->load(locale, QStringLiteral("horavia"), QStringLiteral("_"), programFolder)) {
        delete program;
        return {};
    }
    QCoreApplication::installTranslator(program);
    QStringList loaded{program->filePath()};

    // Qt's file for the language the program's file was found for, not a later one.
    const QLocale found(program->language());
    auto *qt = new QTranslator(&app);
    const QString qtPath =
        qtFolder.isEmpty() ? QLibraryInfo::path(QLibraryInfo::TranslationsPath) : qtFolder;
    if (qt->load(found, QStringLiteral("qtbase"), QStringLiteral("_"), qtPath)) {
        QCoreApplication::installTranslator(qt);
        loaded << qt->filePath();
    } else {
        delete qt;
    }
    return loaded;
}
