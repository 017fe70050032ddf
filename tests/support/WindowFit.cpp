// SPDX-License-Identifier: GPL-3.0-or-later
#include "WindowFit.h"

#include <QAbstractButton>
#include <QAbstractScrollArea>
#include <QAbstractSpinBox>
#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QGroupBox>
#include <QHash>
#include <QLabel>
#include <QLibraryInfo>
#include <QStyle>
#include <QStyleOptionComboBox>
#include <QTest>
#include <QTextDocument>

namespace {

QString describe(const QWidget *widget, const QString &text)
{
    return QStringLiteral("%1 \"%2\"").arg(widget->objectName(), text);
}

QString sizes(QSize needed, QSize has)
{
    return QStringLiteral("needs %1x%2, has %3x%4")
        .arg(needed.width())
        .arg(needed.height())
        .arg(has.width())
        .arg(has.height());
}

// A text that the widget shows in full somewhere else (its tooltip) may be cut where it stands.
bool shownInTooltip(const QWidget *widget, const QString &text)
{
    return !widget->toolTip().isEmpty() && widget->toolTip().contains(text);
}

void checkLabel(const QLabel *label, QStringList &faults)
{
    const QString text = label->text();
    if (text.isEmpty() || shownInTooltip(label, text))
        return;
    const QSize has = label->size();
    if (label->wordWrap()) {
        const int needed = label->heightForWidth(has.width());
        if (needed > has.height())
            faults
                << describe(label, text) +
                       QStringLiteral(" wraps to %1 px high, has %2").arg(needed).arg(has.height());
        return;
    }
    const QSize needed = label->minimumSizeHint().expandedTo(label->sizeHint());
    if (needed.width() > has.width() || needed.height() > has.height())
        faults << describe(label, text) + QLatin1Char(' ') + sizes(needed, has);
}

void checkButton(const QAbstractButton *button, QStringList &faults)
{
    const QString text = button->text();
    if (text.isEmpty() || shownInTooltip(button, text))
        return;
    const QSize needed = button->sizeHint();
    const QSize has = button->size();
    if (needed.width() > has.width() || needed.height() > has.height())
        faults << describe(button, text) + QLatin1Char(' ') + sizes(needed, has);
}

void checkGroupBox(const QGroupBox *group, QStringList &faults)
{
    if (group->title().isEmpty())
        return;
    const QSize needed = group->minimumSizeHint();
    const QSize has = group->size();
    if (needed.width() > has.width() || needed.height() > has.height())
        faults << describe(group, group->title()) + QLatin1Char(' ') + sizes(needed, has);
}

void checkComboBox(const QComboBox *combo, QStringList &faults)
{
    const QString text = combo->currentText();
    if (text.isEmpty())
        return;
    QStyleOptionComboBox option;
    option.initFrom(combo);
    option.editable = combo->isEditable();
    option.currentText = text;
    const QRect field = combo->style()->subControlRect(QStyle::CC_ComboBox, &option,
                                                       QStyle::SC_ComboBoxEditField, combo);
    const int needed = combo->fontMetrics().horizontalAdvance(text);
    if (needed > field.width())
        faults << describe(combo, text) +
                      QStringLiteral(" needs %1 px, has %2").arg(needed).arg(field.width());
}

void checkSpinBox(const QAbstractSpinBox *spin, QStringList &faults)
{
    const QSize needed = spin->sizeHint();
    const QSize has = spin->size();
    if (needed.width() > has.width() || needed.height() > has.height())
        faults << describe(spin, spin->text()) + QLatin1Char(' ') + sizes(needed, has);
}

// Widgets that Qt makes inside its own widgets are laid out by them.
bool isOurs(const QWidget *widget)
{
    return !widget->isWindow() && !widget->objectName().isEmpty() &&
           !widget->objectName().startsWith(QLatin1String("qt_"));
}

void checkOverlaps(const QWidget *parent, QStringList &faults)
{
    if (qobject_cast<const QAbstractScrollArea *>(parent))
        return;
    QList<const QWidget *> children;
    for (const QObject *object : parent->children()) {
        const auto *child = qobject_cast<const QWidget *>(object);
        if (child && isOurs(child) && child->isVisible())
            children << child;
    }
    // A child that reaches past its parent's edge is cut there, whatever room it has itself.
    const bool scrolled =
        parent->parentWidget() && qobject_cast<const QAbstractScrollArea *>(parent->parentWidget());
    for (const QWidget *child : children) {
        if (!scrolled && !parent->rect().contains(child->geometry()))
            faults << QStringLiteral("%1 reaches past the edge of %2")
                          .arg(child->objectName(), parent->objectName());
    }
    for (qsizetype i = 0; i < children.size(); ++i) {
        for (qsizetype j = i + 1; j < children.size(); ++j) {
            if (children[i]->geometry().intersects(children[j]->geometry()))
                faults << QStringLiteral("%1 overlaps %2")
                              .arg(children[i]->objectName(), children[j]->objectName());
        }
    }
}

QString translationsFolder()
{
    const QByteArray fromEnvironment = qgetenv("HORAVIA_TEST_TRANSLATIONS");
    if (!fromEnvironment.isEmpty())
        return QString::fromLocal8Bit(fromEnvironment);
    return QStringLiteral(HORAVIA_BUILD_TRANSLATIONS);
}

// Letters that are wide in most fonts, so a padded text is at least as wide as a long word.
constexpr char16_t Padding[] = u"äöüßÄÖÜ";

QString pad(const QString &line)
{
    int letters = 0;
    for (const QChar c : line)
        letters += c.isLetter() ? 1 : 0;
    if (letters == 0)
        return line;
    QString extra;
    const int count = (letters * 2 + 4) / 5;
    for (int i = 0; i < count; ++i)
        extra += QChar(Padding[i % (std::size(Padding) - 1)]);
    // Before trailing punctuation, blanks and "...", so they stay where they were.
    qsizetype end = line.size();
    while (end > 0 && !line[end - 1].isLetterOrNumber() && line[end - 1] != QLatin1Char('%'))
        --end;
    return line.left(end) + extra + line.mid(end);
}

} // namespace

QStringList cutOffTexts(const QWidget *window)
{
    QStringList faults;
    QList<const QWidget *> widgets{window};
    for (const QWidget *child : window->findChildren<QWidget *>())
        widgets << child;
    for (const QWidget *widget : widgets) {
        if (!widget->isVisible())
            continue;
        if (const auto *label = qobject_cast<const QLabel *>(widget))
            checkLabel(label, faults);
        else if (const auto *button = qobject_cast<const QAbstractButton *>(widget))
            checkButton(button, faults);
        else if (const auto *group = qobject_cast<const QGroupBox *>(widget))
            checkGroupBox(group, faults);
        else if (const auto *combo = qobject_cast<const QComboBox *>(widget))
            checkComboBox(combo, faults);
        else if (const auto *spin = qobject_cast<const QAbstractSpinBox *>(widget))
            checkSpinBox(spin, faults);
        checkOverlaps(widget, faults);
    }
    return faults;
}

QStringList mnemonicClashes(const QWidget *window)
{
    QHash<QChar, QString> owners;
    QStringList clashes;
    for (const QWidget *widget : window->findChildren<QWidget *>()) {
        QString text;
        if (const auto *button = qobject_cast<const QAbstractButton *>(widget))
            text = button->text();
        else if (const auto *label = qobject_cast<const QLabel *>(widget))
            text = label->text();
        else if (const auto *group = qobject_cast<const QGroupBox *>(widget))
            text = group->title();
        const qsizetype amp = text.indexOf(QLatin1Char('&'));
        if (amp < 0 || amp + 1 >= text.size())
            continue;
        const QChar letter = text[amp + 1].toLower();
        if (owners.contains(letter))
            clashes << QStringLiteral("%1 and %2 share %3")
                           .arg(owners[letter], widget->objectName(), letter);
        owners.insert(letter, widget->objectName());
    }
    return clashes;
}

QString PseudoTranslator::translate(const char *, const char *sourceText, const char *, int) const
{
    if (!sourceText || !*sourceText)
        return {};
    const QString source = QString::fromUtf8(sourceText);
    if (Qt::mightBeRichText(source))
        return {}; // markup is left as it is
    QStringList lines = source.split(QLatin1Char('\n'));
    for (QString &line : lines)
        line = pad(line);
    return lines.join(QLatin1Char('\n'));
}

QStringList fitLanguages()
{
    QStringList languages{QStringLiteral("en"), QStringLiteral("pseudo")};
    const QDir folder(translationsFolder());
    for (const QString &file :
         folder.entryList({QStringLiteral("horavia_*.qm")}, QDir::Files, QDir::Name)) {
        languages << file.mid(int(std::size("horavia_")) - 1).chopped(3);
    }
    return languages;
}

LanguageScope::LanguageScope(const QString &language, qreal fontScale)
    : m_previousLocale(QLocale()), m_previousFont(QApplication::font())
{
    if (language == u"pseudo") {
        m_program = std::make_unique<PseudoTranslator>();
    } else if (language != u"en") {
        m_program = std::make_unique<QTranslator>();
        if (!m_program->load(QStringLiteral("horavia_") + language, translationsFolder()))
            qWarning("No translation horavia_%s in %s", qPrintable(language),
                     qPrintable(translationsFolder()));
        m_qt = std::make_unique<QTranslator>();
        if (!m_qt->load(QStringLiteral("qtbase_") + language,
                        QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
            m_qt.reset();
        QLocale::setDefault(QLocale(language));
    }
    if (m_qt)
        QCoreApplication::installTranslator(m_qt.get());
    if (m_program)
        QCoreApplication::installTranslator(m_program.get());
    if (fontScale > 1.0) {
        QFont larger = m_previousFont;
        larger.setPointSizeF(larger.pointSizeF() * fontScale);
        QApplication::setFont(larger);
    }
}

LanguageScope::~LanguageScope()
{
    if (m_program)
        QCoreApplication::removeTranslator(m_program.get());
    if (m_qt)
        QCoreApplication::removeTranslator(m_qt.get());
    QLocale::setDefault(m_previousLocale);
    QApplication::setFont(m_previousFont);
}

void addFitRows()
{
    QTest::addColumn<QString>("language");
    QTest::addColumn<qreal>("fontScale");
    for (const QString &language : fitLanguages()) {
        QTest::newRow(qPrintable(language)) << language << 1.0;
        QTest::newRow(qPrintable(language + QStringLiteral(", large font"))) << language << 1.5;
    }
}

void addLanguageRows()
{
    QTest::addColumn<QString>("language");
    for (const QString &language : fitLanguages())
        QTest::newRow(qPrintable(language)) << language;
}
