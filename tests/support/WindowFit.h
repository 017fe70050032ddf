// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QFont>
#include <QLocale>
#include <QString>
#include <QStringList>
#include <QTranslator>

#include <memory>

class QWidget;

// Checks that a laid-out window shows all of its texts. Returns one line per fault: a
// label, button, check box, radio button, group box title, combo box or editor whose text
// needs more room than it has, two visible sibling widgets that overlap, or a widget that
// reaches past the edge of the one it is in. Call it on a window that has been shown (so its
// layouts have run); hidden widgets are not checked.
QStringList cutOffTexts(const QWidget *window);

// Letters that mark two controls of one window for Alt: one line per clash among its
// buttons, labels and group box titles.
QStringList mnemonicClashes(const QWidget *window);

// A translation that makes every text about 40 % longer and adds letters with accents and
// marks above and below, keeping placeholders (%1, %n) and mnemonics (&) working. It stands
// in for a language with long words until a real one is shipped.
class PseudoTranslator final : public QTranslator
{
public:
    QString translate(const char *context, const char *sourceText, const char *disambiguation,
                      int n) const override;
    bool isEmpty() const override { return false; }
};

// The languages a window is checked in: "en" (no translation), "pseudo" and each language
// whose horavia_<language>.qm the build made.
QStringList fitLanguages();

// Installs the given language (as fitLanguages() names it) for as long as it lives: the
// program's translation, Qt's own and the default locale; with fontScale above 1 also a
// larger application font, as a desktop set to large text gives.
class LanguageScope
{
public:
    explicit LanguageScope(const QString &language, qreal fontScale = 1.0);
    ~LanguageScope();
    LanguageScope(const LanguageScope &) = delete;
    LanguageScope &operator=(const LanguageScope &) = delete;

private:
    std::unique_ptr<QTranslator> m_program;
    std::unique_ptr<QTranslator> m_qt;
    QLocale m_previousLocale;
    QFont m_previousFont;
};

// Adds the rows "<language>" and "<language>, large font" for every fit language to the
// current _data() table, with columns "language" (QString) and "fontScale" (qreal).
void addFitRows();

// Adds a row "<language>" for every fit language to the current _data() table, with the
// column "language" (QString).
void addLanguageRows();
