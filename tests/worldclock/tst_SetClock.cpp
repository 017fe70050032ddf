// SPDX-License-Identifier: GPL-3.0-or-later
#include "worldclock/SetClock.h"

#include "TestFiles.h"
#include "settings/Settings.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QGroupBox>
#include <QListWidget>
#include <QPushButton>
#include <QRegularExpression>
#include <QScrollBar>
#include <QTest>
#include <QTimer>

class TestSetClock : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();

    void windowAndControls();
    void listsHoldTheCatalogue();
    void opensOnTheSamePreselectionUnscrolled();
    void arrowKeysMoveOnFromThePreselection();
    void save_data();
    void save();
    void saveKeepsTheTrailingBlank();
    void saveSkipsAClearedList();
    void defaultsIgnoreTheSelection();
    void closingWithoutSaving_data();
    void closingWithoutSaving();
    void enterSaves();
    void execReturnsAfterSave();
};

namespace {

const QString Section = QStringLiteral("User Clock");

QListWidget *listView(const SetClock &dialog, int clock)
{
    return dialog.findChild<QListWidget *>(QStringLiteral("ListView%1").arg(clock));
}

QPushButton *button(const SetClock &dialog, const char *name)
{
    return dialog.findChild<QPushButton *>(QString::fromLatin1(name));
}

QString storedClock(int clock)
{
    return ReadSetting(SettingsPath(), Section, QStringLiteral("Clock%1").arg(clock));
}

QStringList storedClocks()
{
    QStringList clocks;
    for (int clock = 1; clock <= 4; ++clock)
        clocks.append(storedClock(clock));
    return clocks;
}

void storeClocks(const QStringList &clockSpecs)
{
    for (int clock = 1; clock <= 4; ++clock)
        WriteSetting(SettingsPath(), Section, QStringLiteral("Clock%1").arg(clock),
                     clockSpecs[clock - 1]);
}

// Scrolls the entry into view and clicks it, as the user does.
void clickEntry(QListWidget *list, int position, Qt::KeyboardModifiers modifiers = {})
{
    QListWidgetItem *item = list->item(position - 1);
    list->scrollToItem(item);
    QTest::mouseClick(list->viewport(), Qt::LeftButton, modifiers,
                      list->visualItemRect(item).center());
}

void showAndWait(SetClock &dialog)
{
    dialog.show();
    QVERIFY(QTest::qWaitForWindowExposed(&dialog));
    QCoreApplication::processEvents(); // the lists lay out their items
}

const QStringList Preselected = {"-10:00Hawaii", "-07:00Mountain Time(US,Canada)", "-05:00Bogota",
                                 "-04:00Atlantic Time(Canada)"};
const QStringList Earlier = {"+05:30Bombay", "+08:00Perth", "-03:30Newfoundland", "+12:00Fiji"};

} // namespace

void TestSetClock::initTestCase()
{
    // Each test binary keeps its settings in its own folder, never in the user's.
    const QString configHome = qEnvironmentVariable("XDG_CONFIG_HOME");
    QVERIFY2(!configHome.isEmpty(), "run through CTest, which sets XDG_CONFIG_HOME");
    QVERIFY2(SettingsPath().startsWith(QDir(configHome).absolutePath()),
             qPrintable(SettingsPath()));
}

void TestSetClock::init()
{
    QFile::remove(SettingsPath());
    QVERIFY(!QFile::exists(SettingsPath()));
}

void TestSetClock::windowAndControls()
{
    SetClock dialog;
    showAndWait(dialog);

    QCOMPARE(dialog.objectName(), QStringLiteral("SetClock"));
    QCOMPARE(dialog.windowTitle(), QStringLiteral(" Set User Clock ( Select City From list )"));
    QCOMPARE(dialog.size(), QSize(418, 238));
    QCOMPARE(dialog.minimumSize(), dialog.maximumSize());
    const Qt::WindowFlags flags = dialog.windowFlags();
    QVERIFY(!(flags & Qt::WindowMinimizeButtonHint));
    QVERIFY(!(flags & Qt::WindowMaximizeButtonHint));
    QVERIFY(flags & Qt::WindowCloseButtonHint);

    const QStringList frameTitles = {"Clock 1", "Clock 2", "Clock 3", "Clock 4"};
    QStringList titles;
    for (int clock = 1; clock <= 4; ++clock) {
        auto *frame = qobject_cast<QGroupBox *>(listView(dialog, clock)->parentWidget());
        QVERIFY(frame);
        titles.append(frame->title());
    }
    QCOMPARE(titles, frameTitles);

    // Clocks 1 and 2 side by side above clocks 3 and 4, the buttons in a row below.
    const auto place = [&](QWidget *w) { return w->mapTo(&dialog, QPoint(0, 0)); };
    QCOMPARE(place(listView(dialog, 1)).y(), place(listView(dialog, 2)).y());
    QVERIFY(place(listView(dialog, 1)).x() < place(listView(dialog, 2)).x());
    QVERIFY(place(listView(dialog, 3)).y() > place(listView(dialog, 1)).y());
    QCOMPARE(place(listView(dialog, 3)).x(), place(listView(dialog, 1)).x());

    const QStringList captions = {"Save", "Defaults", "Cancel"};
    int previousX = -1;
    for (const QString &caption : captions) {
        QPushButton *b = button(dialog, qPrintable(caption));
        QVERIFY(b);
        QCOMPARE(b->text(), caption);
        QVERIFY(place(b).x() > previousX);
        previousX = place(b).x();
    }
    QVERIFY(button(dialog, "Save")->isDefault());

    // Every control lies wholly inside the window.
    const QRect client = dialog.rect();
    for (QWidget *w : dialog.findChildren<QWidget *>(Qt::FindDirectChildrenOnly))
        QVERIFY2(client.contains(w->geometry()), qPrintable(w->objectName()));
    for (int clock = 1; clock <= 4; ++clock) {
        QWidget *list = listView(dialog, clock);
        QVERIFY(client.contains(QRect(place(list), list->size())));
        QVERIFY(list->isVisible());
    }
}

void TestSetClock::listsHoldTheCatalogue()
{
    SetClock dialog;
    for (int clock = 1; clock <= 4; ++clock) {
        QListWidget *list = listView(dialog, clock);
        QVERIFY(list);
        QCOMPARE(list->viewMode(), QListView::ListMode);
        QCOMPARE(list->selectionMode(), QAbstractItemView::SingleSelection);
        QVERIFY(!list->isSortingEnabled());

        const QList<CityEntry> cities = CityList(clock);
        QCOMPARE(list->count(), CityCount);
        for (int i = 0; i < CityCount; ++i) {
            const QListWidgetItem *item = list->item(i);
            QCOMPARE(item->text(), cities[i].text);
            QCOMPARE(item->data(Qt::UserRole).toString(), cities[i].key);
            QVERIFY(!(item->flags() & Qt::ItemIsEditable));
        }
        const QIcon icon = list->item(0)->icon();
        QVERIFY(!icon.isNull());
        QVERIFY(!icon.pixmap(16, 16).isNull());
    }
}

void TestSetClock::opensOnTheSamePreselectionUnscrolled()
{
    // What is stored plays no part in the opening selection.
    storeClocks(Earlier);

    SetClock dialog;
    showAndWait(dialog);
    const QList<int> positions = {5, 10, 15, 20};
    for (int clock = 1; clock <= 4; ++clock) {
        QListWidget *list = listView(dialog, clock);
        const QList<QListWidgetItem *> selected = list->selectedItems();
        QCOMPARE(selected.size(), 1);
        QCOMPARE(list->row(selected.first()), positions[clock - 1] - 1);
        QCOMPARE(selected.first()->data(Qt::UserRole).toString(), Preselected[clock - 1]);

        // The list is at its top, with the selected entry out of sight below.
        QVERIFY(list->verticalScrollBar()->maximum() > 0);
        QCOMPARE(list->verticalScrollBar()->value(), 0);
        QCOMPARE(list->indexAt(QPoint(2, 2)).row(), 0);
        QVERIFY(!list->viewport()->rect().intersects(list->visualItemRect(selected.first())));
    }
}

void TestSetClock::arrowKeysMoveOnFromThePreselection()
{
    SetClock dialog;
    showAndWait(dialog);
    QListWidget *list = listView(dialog, 3);
    list->setFocus();
    QTest::keyClick(list, Qt::Key_Down);
    QCOMPARE(list->selectedItems().size(), 1);
    QCOMPARE(list->row(list->selectedItems().first()), 15); // entry 16, after entry 15
}

void TestSetClock::save_data()
{
    QTest::addColumn<int>("clock");
    QTest::addColumn<int>("position");
    QTest::addColumn<QStringList>("expected");

    QTest::newRow("at once") << 0 << 0 << Preselected;
    QStringList third = Preselected;
    third[2] = "+04:30Kabul";
    QTest::newRow("one list changed, all four written") << 3 << 82 << third;
    QStringList second = Preselected;
    second[1] = "+03:00St. Petersburg";
    QTest::newRow("St. Petersburg in list 2") << 2 << 74 << second;
    QStringList fourth = Preselected;
    fourth[3] = "+03:00St.Petersburg";
    QTest::newRow("St.Petersburg in list 4") << 4 << 74 << fourth;
    QStringList first = Preselected;
    first[0] = "-12:00Eniwetok";
    QTest::newRow("first entry") << 1 << 1 << first;
    QStringList last = Preselected;
    last[0] = "+12:00Marshall Is";
    QTest::newRow("last entry") << 1 << 127 << last;
}

void TestSetClock::save()
{
    QFETCH(int, clock);
    QFETCH(int, position);
    QFETCH(QStringList, expected);

    storeClocks(Earlier);
    SetClock dialog;
    showAndWait(dialog);
    if (clock != 0)
        clickEntry(listView(dialog, clock), position);
    QTest::mouseClick(button(dialog, "Save"), Qt::LeftButton);

    QCOMPARE(dialog.result(), int(QDialog::Accepted));
    QVERIFY(!dialog.isVisible());
    QCOMPARE(storedClocks(), expected);
}

void TestSetClock::saveKeepsTheTrailingBlank()
{
    SetClock dialog;
    showAndWait(dialog);
    clickEntry(listView(dialog, 1), 33); // "Greenwich Mean Time "
    clickEntry(listView(dialog, 3), 33); // "Greenwich Mean Time"
    QTest::mouseClick(button(dialog, "Save"), Qt::LeftButton);

    const QString file = QString::fromUtf8(readWholeFile(SettingsPath()));
    static const QRegularExpression withBlank(
        QStringLiteral("^Clock1\\s*=\\+00:00Greenwich Mean Time \\r?$"),
        QRegularExpression::MultilineOption);
    static const QRegularExpression withoutBlank(
        QStringLiteral("^Clock3\\s*=\\+00:00Greenwich Mean Time\\r?$"),
        QRegularExpression::MultilineOption);
    QVERIFY2(withBlank.match(file).hasMatch(), qPrintable(file));
    QVERIFY2(withoutBlank.match(file).hasMatch(), qPrintable(file));

    // The blank does not survive the read: both clocks show the same name.
    QCOMPARE(storedClock(1), QStringLiteral("+00:00Greenwich Mean Time"));
    QCOMPARE(storedClock(3), QStringLiteral("+00:00Greenwich Mean Time"));
}

void TestSetClock::saveSkipsAClearedList()
{
    storeClocks(Earlier);
    SetClock dialog;
    showAndWait(dialog);
    clickEntry(listView(dialog, 2), 10, Qt::ControlModifier); // deselects the preselected entry
    QVERIFY(listView(dialog, 2)->selectedItems().isEmpty());
    QTest::mouseClick(button(dialog, "Save"), Qt::LeftButton);

    QCOMPARE(dialog.result(), int(QDialog::Accepted));
    QCOMPARE(storedClocks(),
             (QStringList{Preselected[0], Earlier[1], Preselected[2], Preselected[3]}));
}

void TestSetClock::defaultsIgnoreTheSelection()
{
    storeClocks(Earlier);
    SetClock dialog;
    showAndWait(dialog);
    clickEntry(listView(dialog, 4), 50);
    clickEntry(listView(dialog, 1), 5, Qt::ControlModifier);
    QTest::mouseClick(button(dialog, "Defaults"), Qt::LeftButton);

    QCOMPARE(dialog.result(), int(QDialog::Accepted));
    QVERIFY(!dialog.isVisible());
    QCOMPARE(storedClocks(),
             (QStringList{"+00:00London", "+01:00Paris", "+09:00Tokyo", "-05:00New York"}));
}

void TestSetClock::closingWithoutSaving_data()
{
    QTest::addColumn<QString>("how");
    QTest::newRow("Cancel button") << "cancel";
    QTest::newRow("close button") << "close";
    QTest::newRow("Escape in a list") << "escape";
}

void TestSetClock::closingWithoutSaving()
{
    QFETCH(QString, how);

    // A hand-written file: not a byte of it may change.
    const QByteArray before = "; my clocks\r\n[User Clock]\r\nClock1=+05:30Bombay\r\n";
    QDir().mkpath(QFileInfo(SettingsPath()).absolutePath());
    writeWholeFile(SettingsPath(), before);

    SetClock dialog;
    showAndWait(dialog);
    clickEntry(listView(dialog, 1), 40);
    if (how == "cancel") {
        QTest::mouseClick(button(dialog, "Cancel"), Qt::LeftButton);
    } else if (how == "close") {
        QVERIFY(dialog.close());
    } else {
        listView(dialog, 1)->setFocus();
        QTest::keyClick(listView(dialog, 1), Qt::Key_Escape);
    }

    QCOMPARE(dialog.result(), int(QDialog::Rejected));
    QVERIFY(!dialog.isVisible());
    QCOMPARE(readWholeFile(SettingsPath()), before);
}

void TestSetClock::enterSaves()
{
    SetClock dialog;
    showAndWait(dialog);
    clickEntry(listView(dialog, 4), 107);
    QCOMPARE(QApplication::focusWidget(), listView(dialog, 4));
    QTest::keyClick(listView(dialog, 4), Qt::Key_Return);

    QCOMPARE(dialog.result(), int(QDialog::Accepted));
    QCOMPARE(storedClocks(),
             (QStringList{Preselected[0], Preselected[1], Preselected[2], "+09:00Tokyo"}));
}

void TestSetClock::execReturnsAfterSave()
{
    // The main window runs the dialog modally; Save ends that loop.
    SetClock dialog;
    QTimer::singleShot(0, &dialog,
                       [&dialog] { QTest::mouseClick(button(dialog, "Save"), Qt::LeftButton); });
    QCOMPARE(dialog.exec(), int(QDialog::Accepted));
    QCOMPARE(storedClocks(), Preselected);
}

QTEST_MAIN(TestSetClock)
#include "tst_SetClock.moc"
