// SPDX-License-Identifier: GPL-3.0-or-later
#include "worldclock/SetUserClockDialog.h"

#include "settings/SettingsFile.h"
#include "worldclock/CityCatalogue.h"
#include "worldclock/WorldClockStore.h"

#include <QAccessible>
#include <QApplication>
#include <QDir>
#include <QFileInfo>
#include <QGroupBox>
#include <QListWidget>
#include <QPushButton>
#include <QScrollBar>
#include <QTemporaryDir>
#include <QTest>

Q_DECLARE_METATYPE(ChosenClocks)

// The Set User Clock dialog on its own: what it shows and the clocks it gives back. It
// writes no file; its caller stores what it gives (see tests/app/tst_ClockTick.cpp).
class TestSetUserClockDialog : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanup();

    void windowAndControls();
    void listsHoldTheCatalogue();
    void opensOnTheShownClocks_data();
    void opensOnTheShownClocks();
    void arrowKeysMoveOnFromTheShownClock();
    void save_data();
    void save();
    void saveLeavesOutAClearedList();
    void defaultsIgnoreTheSelection();
    void closingWithoutSaving_data();
    void closingWithoutSaving();
    void enterSaves();
    void keyboardAndScreenReader();
    void blocksNoOtherWindow();

private:
    QTemporaryDir m_config;
};

namespace {

QListWidget *cityList(const SetUserClockDialog &dialog, int clock)
{
    return dialog.findChild<QListWidget *>(QStringLiteral("cityList%1").arg(clock));
}

QPushButton *button(const SetUserClockDialog &dialog, const char *name)
{
    return dialog.findChild<QPushButton *>(QString::fromLatin1(name));
}

// Scrolls the entry into view and clicks it, as the user does.
void clickEntry(QListWidget *list, int position, Qt::KeyboardModifiers modifiers = {})
{
    QListWidgetItem *item = list->item(position - 1);
    list->scrollToItem(item);
    QTest::mouseClick(list->viewport(), Qt::LeftButton, modifiers,
                      list->visualItemRect(item).center());
}

void showAndWait(SetUserClockDialog &dialog)
{
    dialog.show();
    QVERIFY(QTest::qWaitForWindowExposed(&dialog));
    QCoreApplication::processEvents(); // the lists lay out their items
}

// Every ChosenClocks the dialog gives, in order.
class Choices
{
public:
    explicit Choices(SetUserClockDialog &dialog)
    {
        QObject::connect(&dialog, &SetUserClockDialog::clocksChosen,
                         [this](const ChosenClocks &clocks) { list.append(clocks); });
    }
    QList<ChosenClocks> list;
};

// The world clocks the main window shows, from the four stored texts; "" for a built-in one.
WorldClocks shownClocks(const QStringList &stored = {"", "", "", ""})
{
    WorldClocks clocks;
    for (int i = 0; i < WorldClockCount; ++i) {
        clocks[i] = parseWorldClock(stored[i].isEmpty()
                                        ? QString::fromLatin1(WorldClockStore::BuiltInClocks[i])
                                        : stored[i]);
        clocks[i].builtIn = stored[i].isEmpty();
    }
    return clocks;
}

// Stored clocks that are entries of every list: Hawaii, Mountain Time, Bogota, Atlantic Time.
const QStringList StoredEntries = {"-10:00Hawaii", "-07:00Mountain Time(US,Canada)", "-05:00Bogota",
                                   "-04:00Atlantic Time(Canada)"};

const ChosenClocks NoChange = {};

} // namespace

void TestSetUserClockDialog::initTestCase()
{
    // The dialog must write nowhere: point the per-user settings place at an empty folder
    // and check after every test that nothing appeared there.
    QVERIFY(m_config.isValid());
    qputenv("XDG_CONFIG_HOME", QFile::encodeName(m_config.path()));
}

void TestSetUserClockDialog::cleanup()
{
    QVERIFY(!QFileInfo::exists(SettingsFile::defaultPath()));
    QVERIFY(QDir(m_config.path()).isEmpty());
}

void TestSetUserClockDialog::windowAndControls()
{
    SetUserClockDialog dialog(shownClocks());
    showAndWait(dialog);

    QCOMPARE(dialog.objectName(), QStringLiteral("SetUserClockDialog"));
    QCOMPARE(dialog.windowTitle(), QStringLiteral(" Set User Clock ( Select City From list )"));
    // It takes the size its layout needs and cannot be resized.
    QCOMPARE(dialog.minimumSize(), dialog.maximumSize());
    const Qt::WindowFlags flags = dialog.windowFlags();
    QVERIFY(!(flags & Qt::WindowMinimizeButtonHint));
    QVERIFY(!(flags & Qt::WindowMaximizeButtonHint));
    QVERIFY(!(flags & Qt::MSWindowsFixedSizeDialogHint));
    QVERIFY(flags & Qt::WindowCloseButtonHint);

    // Each title carries the mnemonic of its list.
    const QStringList frameTitles = {"Clock &1", "Clock &2", "Clock &3", "Clock &4"};
    QStringList titles;
    for (int clock = 1; clock <= 4; ++clock) {
        auto *frame = qobject_cast<QGroupBox *>(cityList(dialog, clock)->parentWidget());
        QVERIFY(frame);
        QCOMPARE(frame->objectName(), QStringLiteral("clockGroup%1").arg(clock));
        titles.append(frame->title());
    }
    QCOMPARE(titles, frameTitles);

    // Clocks 1 and 2 side by side above clocks 3 and 4, the buttons in a row below.
    const auto place = [&](QWidget *w) { return w->mapTo(&dialog, QPoint(0, 0)); };
    QCOMPARE(place(cityList(dialog, 1)).y(), place(cityList(dialog, 2)).y());
    QVERIFY(place(cityList(dialog, 1)).x() < place(cityList(dialog, 2)).x());
    QVERIFY(place(cityList(dialog, 3)).y() > place(cityList(dialog, 1)).y());
    QCOMPARE(place(cityList(dialog, 3)).x(), place(cityList(dialog, 1)).x());

    const std::pair<const char *, QString> buttons[] = {
        {"saveButton", "&Save"}, {"defaultsButton", "&Defaults"}, {"cancelButton", "&Cancel"}};
    int previousX = -1;
    for (const auto &[name, caption] : buttons) {
        QPushButton *b = button(dialog, name);
        QVERIFY2(b, name);
        QCOMPARE(b->text(), caption);
        QVERIFY(place(b).x() > previousX);
        previousX = place(b).x();
    }
    QVERIFY(button(dialog, "saveButton")->isDefault());

    // Every control lies wholly inside the window.
    const QRect client = dialog.rect();
    for (QWidget *w : dialog.findChildren<QWidget *>(Qt::FindDirectChildrenOnly))
        QVERIFY2(client.contains(w->geometry()), qPrintable(w->objectName()));
    for (int clock = 1; clock <= 4; ++clock) {
        QWidget *list = cityList(dialog, clock);
        QVERIFY(client.contains(QRect(place(list), list->size())));
        QVERIFY(list->isVisible());
    }
}

void TestSetUserClockDialog::listsHoldTheCatalogue()
{
    SetUserClockDialog dialog(shownClocks());
    for (int clock = 1; clock <= 4; ++clock) {
        QListWidget *list = cityList(dialog, clock);
        QVERIFY(list);
        QCOMPARE(list->viewMode(), QListView::ListMode);
        QCOMPARE(list->selectionMode(), QAbstractItemView::SingleSelection);
        QVERIFY(!list->isSortingEnabled());

        const QList<CityEntry> cities = ::cityList(clock);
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

void TestSetUserClockDialog::opensOnTheShownClocks_data()
{
    QTest::addColumn<QStringList>("stored");   // "" for a built-in clock
    QTest::addColumn<QList<int>>("positions"); // selected in each list, 0: none

    QTest::newRow("the built-in clocks; New York is no entry")
        << QStringList{"", "", "", ""} << QList<int>{37, 52, 107, 0};
    QTest::newRow("stored entries") << StoredEntries << QList<int>{5, 10, 15, 20};
    QTest::newRow("first and last")
        << QStringList{"-12:00Eniwetok", "+12:00Marshall Is", "+05:30Bombay", "-05:00New York"}
        << QList<int>{1, 127, 87, 0};
    QTest::newRow("blank read away from the stored key")
        << QStringList{"+01:00Bern", "+00:00Greenwich Mean Time", "+00:00Greenwich Mean Time",
                       "+01:00Rome "}
        << QList<int>{40, 33, 33, 41};
    QTest::newRow("St. Petersburg is an entry of list 2 only")
        << QStringList{"+03:00St. Petersburg", "+03:00St. Petersburg", "+03:00St.Petersburg",
                       "+03:00St.Petersburg"}
        << QList<int>{0, 74, 74, 74};
    QTest::newRow("hand-edited names")
        << QStringList{"+05:00London", "+01:00paris", "*09:00Tokyo", "+01:00Pari"}
        << QList<int>{0, 0, 0, 0};
}

void TestSetUserClockDialog::opensOnTheShownClocks()
{
    QFETCH(QStringList, stored);
    QFETCH(QList<int>, positions);
    SetUserClockDialog dialog(shownClocks(stored));
    showAndWait(dialog);

    for (int clock = 1; clock <= 4; ++clock) {
        QListWidget *list = cityList(dialog, clock);
        const QList<QListWidgetItem *> selected = list->selectedItems();
        if (positions[clock - 1] == 0) {
            QVERIFY2(selected.isEmpty(), qPrintable(QString::number(clock)));
            continue;
        }
        QCOMPARE(selected.size(), 1);
        QCOMPARE(list->row(selected.first()), positions[clock - 1] - 1);
        QCOMPARE(list->currentRow(), positions[clock - 1] - 1);
        // Scrolled into view, whole.
        const QRect place = list->visualItemRect(selected.first());
        QVERIFY2(list->viewport()->rect().contains(place), qPrintable(QString::number(clock)));
    }
    // Nothing is picked yet: Save would leave every clock as it is.
    QCOMPARE(dialog.selection(), NoChange);
}

void TestSetUserClockDialog::arrowKeysMoveOnFromTheShownClock()
{
    SetUserClockDialog dialog(shownClocks(StoredEntries));
    showAndWait(dialog);
    QListWidget *list = cityList(dialog, 3);
    list->setFocus();
    QTest::keyClick(list, Qt::Key_Down);
    QCOMPARE(list->selectedItems().size(), 1);
    QCOMPARE(list->row(list->selectedItems().first()), 15); // entry 16, after entry 15
    QCOMPARE(dialog.selection()[2], QStringLiteral("-05:00Lima"));
}

void TestSetUserClockDialog::save_data()
{
    QTest::addColumn<QStringList>("stored"); // "" for a built-in clock
    QTest::addColumn<int>("clock");          // 0: save as the dialog opened
    QTest::addColumn<int>("position");
    QTest::addColumn<QString>("key"); // what that clock gives; the others give nothing

    const QStringList builtIn = {"", "", "", ""};
    QTest::newRow("at once, built-in clocks") << builtIn << 0 << 0 << "";
    QTest::newRow("at once, stored entries") << StoredEntries << 0 << 0 << "";
    QTest::newRow("at once, hand-edited names")
        << QStringList{"+05:00London", "+01:00paris", "", ""} << 0 << 0 << "";
    QTest::newRow("the shown entry clicked again") << StoredEntries << 2 << 10 << "";
    QTest::newRow("an entry for New York") << builtIn << 4 << 18 << "-05:00Eastern Time(US,Canada)";
    QTest::newRow("one list changed, only it given") << StoredEntries << 3 << 82 << "+04:30Kabul";
    QTest::newRow("St. Petersburg in list 2") << builtIn << 2 << 74 << "+03:00St. Petersburg";
    QTest::newRow("St.Petersburg in list 4") << builtIn << 4 << 74 << "+03:00St.Petersburg";
    QTest::newRow("first entry") << builtIn << 1 << 1 << "-12:00Eniwetok";
    QTest::newRow("last entry") << builtIn << 1 << 127 << "+12:00Marshall Is";
    QTest::newRow("trailing blank kept") << builtIn << 1 << 33 << "+00:00Greenwich Mean Time ";
}

void TestSetUserClockDialog::save()
{
    QFETCH(QStringList, stored);
    QFETCH(int, clock);
    QFETCH(int, position);
    QFETCH(QString, key);

    SetUserClockDialog dialog(shownClocks(stored));
    Choices choices(dialog);
    showAndWait(dialog);
    ChosenClocks expected = NoChange;
    if (clock != 0) {
        clickEntry(cityList(dialog, clock), position);
        if (!key.isEmpty())
            expected[clock - 1] = key;
    }
    QTest::mouseClick(button(dialog, "saveButton"), Qt::LeftButton);

    QCOMPARE(choices.list, QList<ChosenClocks>{expected});
    // Closing is the receiver's part, once the clocks are stored.
    QVERIFY(dialog.isVisible());
    QCOMPARE(dialog.result(), 0);
}

void TestSetUserClockDialog::saveLeavesOutAClearedList()
{
    SetUserClockDialog dialog(shownClocks(StoredEntries));
    Choices choices(dialog);
    showAndWait(dialog);
    clickEntry(cityList(dialog, 1), 40);
    clickEntry(cityList(dialog, 2), 50);
    clickEntry(cityList(dialog, 2), 50, Qt::ControlModifier); // deselects the entry picked
    QVERIFY(cityList(dialog, 2)->selectedItems().isEmpty());
    QTest::mouseClick(button(dialog, "saveButton"), Qt::LeftButton);

    const ChosenClocks expected = {"+01:00Bern ", std::nullopt, std::nullopt, std::nullopt};
    QCOMPARE(choices.list, QList<ChosenClocks>{expected});
}

void TestSetUserClockDialog::defaultsIgnoreTheSelection()
{
    SetUserClockDialog dialog(shownClocks());
    Choices choices(dialog);
    showAndWait(dialog);
    clickEntry(cityList(dialog, 4), 50);
    clickEntry(cityList(dialog, 1), 5, Qt::ControlModifier);
    QTest::mouseClick(button(dialog, "defaultsButton"), Qt::LeftButton);

    const ChosenClocks expected = {"+00:00London", "+01:00Paris", "+09:00Tokyo", "-05:00New York"};
    QCOMPARE(choices.list, QList<ChosenClocks>{expected});
    QVERIFY(dialog.isVisible());
}

void TestSetUserClockDialog::closingWithoutSaving_data()
{
    QTest::addColumn<QString>("how");
    QTest::newRow("Cancel button") << "cancel";
    QTest::newRow("close button") << "close";
    QTest::newRow("Escape in a list") << "escape";
}

void TestSetUserClockDialog::closingWithoutSaving()
{
    QFETCH(QString, how);

    SetUserClockDialog dialog(shownClocks());
    Choices choices(dialog);
    showAndWait(dialog);
    clickEntry(cityList(dialog, 1), 40);
    if (how == "cancel") {
        QTest::mouseClick(button(dialog, "cancelButton"), Qt::LeftButton);
    } else if (how == "close") {
        QVERIFY(dialog.close());
    } else {
        cityList(dialog, 1)->setFocus();
        QTest::keyClick(cityList(dialog, 1), Qt::Key_Escape);
    }

    QCOMPARE(dialog.result(), int(QDialog::Rejected));
    QVERIFY(!dialog.isVisible());
    QVERIFY(choices.list.isEmpty());
}

void TestSetUserClockDialog::enterSaves()
{
    SetUserClockDialog dialog(shownClocks());
    Choices choices(dialog);
    showAndWait(dialog);
    clickEntry(cityList(dialog, 4), 107);
    QCOMPARE(QApplication::focusWidget(), cityList(dialog, 4));
    QTest::keyClick(cityList(dialog, 4), Qt::Key_Return);

    const ChosenClocks expected = {std::nullopt, std::nullopt, std::nullopt, "+09:00Tokyo"};
    QCOMPARE(choices.list, QList<ChosenClocks>{expected});
}

void TestSetUserClockDialog::blocksNoOtherWindow()
{
    QWidget parent;
    parent.show();
    SetUserClockDialog dialog(shownClocks(), &parent);
    showAndWait(dialog);

    QVERIFY(!dialog.isModal());
    QCOMPARE(dialog.windowModality(), Qt::NonModal);
    QCOMPARE(QApplication::activeModalWidget(), nullptr);
    QVERIFY(!QApplication::modalWindow());
}

void TestSetUserClockDialog::keyboardAndScreenReader()
{
    SetUserClockDialog dialog(shownClocks());
    showAndWait(dialog);

    // Tab goes through the four lists in reading order, then the buttons.
    const QStringList tabOrder = {"cityList1",  "cityList2",      "cityList3",   "cityList4",
                                  "saveButton", "defaultsButton", "cancelButton"};
    cityList(dialog, 1)->setFocus();
    QStringList visited;
    QWidget *widget = cityList(dialog, 1);
    do {
        if (widget->focusPolicy() & Qt::TabFocus)
            visited << widget->objectName();
        widget = widget->nextInFocusChain();
    } while (widget != cityList(dialog, 1));
    QCOMPARE(visited, tabOrder);

    for (int clock = 1; clock <= 4; ++clock) {
        QListWidget *list = cityList(dialog, clock);
        // A screen reader names each list as its group's title shows it.
        QAccessibleInterface *accessible = QAccessible::queryAccessibleInterface(list);
        QVERIFY(accessible);
        QCOMPARE(accessible->text(QAccessible::Name), QStringLiteral("Clock %1").arg(clock));
        // Alt and the clock's number bring the focus to its list.
        QTest::keyClick(&dialog, Qt::Key(Qt::Key_0 + clock), Qt::AltModifier);
        QVERIFY2(list->hasFocus(), qPrintable(list->objectName()));
    }

    // Alt+D offers the built-in clocks; Alt+C cancels.
    const Choices chosen(dialog);
    QTest::keyClick(&dialog, Qt::Key_D, Qt::AltModifier);
    // A mnemonic clicks its button as a click that shows: the click comes a moment later.
    QTRY_COMPARE(chosen.list, QList<ChosenClocks>{WorldClockStore::builtInChoice()});
    QTest::keyClick(&dialog, Qt::Key_C, Qt::AltModifier);
    QTRY_VERIFY(!dialog.isVisible());
    QCOMPARE(dialog.result(), int(QDialog::Rejected));
}

QTEST_MAIN(TestSetUserClockDialog)
#include "tst_SetUserClockDialog.moc"
