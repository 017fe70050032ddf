// SPDX-License-Identifier: GPL-3.0-or-later
#include "alarm/AlarmEditor.h"
#include "alarm/AlarmNotice.h"
#include "alarm/FileChooser.h"
#include "alarm/MissedAlarmsDialog.h"
#include "alarm/ShutdownCountdown.h"

#include "FakePlatform.h"
#include "WindowFit.h"

#include <QAccessible>
#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QSignalSpy>
#include <QSpinBox>
#include <QTest>

#include <chrono>

using namespace std::chrono_literals;
Q_DECLARE_METATYPE(AlarmNotice::Answer)

namespace {

class FakeFileChooser final : public FileChooser
{
public:
    void chooseFile(QWidget *, Kind kind, std::function<void(const QString &)>) override
    {
        asked.append(kind);
    }
    QList<Kind> asked;
};

// An alarm with every option on, so that the editor shows and enables all of its controls.
Alarm everyOption()
{
    Alarm alarm;
    alarm.time = QStringLiteral("2026-01-05 07:30:00");
    alarm.days = QStringLiteral("001010100");
    alarm.message = QStringLiteral("Take the bread out of the oven");
    alarm.playsSound = true;
    alarm.soundFile = QStringLiteral("/home/user/Sounds/Church bell.wav");
    alarm.runsProgram = true;
    alarm.commandLine = QStringLiteral("/usr/bin/backup --now");
    alarm.shutsDown = true;
    alarm.repeatsSound = true;
    return alarm;
}

const QDateTime Now{QDate(2026, 1, 5), QTime(7, 0), Qt::UTC};

QString accessibleName(QWidget *widget)
{
    QAccessibleInterface *accessible = QAccessible::queryAccessibleInterface(widget);
    return accessible ? accessible->text(QAccessible::Name) : QString();
}

// The focusable controls in the order Tab visits them, from the first.
QStringList tabOrder(QWidget *window, QWidget *first)
{
    QStringList order;
    QWidget *widget = first;
    do {
        // Qt's own parts of a control (a spin box's line) go with the control.
        if ((widget->focusPolicy() & Qt::TabFocus) && widget->isVisibleTo(window) &&
            widget->isEnabled() && widget->window() == window &&
            !widget->objectName().startsWith(QLatin1String("qt_")))
            order << widget->objectName();
        widget = widget->nextInFocusChain();
    } while (widget != first);
    return order;
}

bool showAndWait(QWidget *window)
{
    window->show();
    return QTest::qWaitForWindowExposed(window);
}

void verifyFits(QWidget *window, QStringList &faults)
{
    QVERIFY(showAndWait(window));
    for (const QString &fault : cutOffTexts(window))
        faults << window->objectName() + QStringLiteral(": ") + fault;
}

} // namespace

// The alarm windows laid out for any text, font and scale, and used from the keyboard and
// a screen reader.
class TestAlarmWindows : public QObject
{
    Q_OBJECT

private slots:
    void windowsFit_data();
    void windowsFit();
    void editorKeys_data();
    void editorKeys();
    void editorTabOrder();
    void noticeKeys_data();
    void noticeKeys();
    void accessibleNames_data();
    void accessibleNames();
    void noMnemonicClashes_data();
    void noMnemonicClashes();
};

void TestAlarmWindows::windowsFit_data()
{
    addFitRows();
}

void TestAlarmWindows::windowsFit()
{
    QFETCH(QString, language);
    QFETCH(qreal, fontScale);
    const LanguageScope scope(language, fontScale);
    QStringList faults;

    FakeFileChooser files;
    AlarmEditor editor(everyOption(), Now, files);
    verifyFits(&editor, faults);
    // A fixed size that the content sets: not resizable, yet never cut.
    QCOMPARE(editor.minimumSize(), editor.maximumSize());

    AlarmNotice notice;
    notice.showAlarm(1, QStringLiteral("A long message that goes on and on. ").repeated(20));
    verifyFits(&notice, faults);
    const QSize withoutFailure = notice.size();
    notice.showProgramFailure(QStringLiteral("/opt/tools/a program with a long name/start-it "
                                             "does not exist"));
    QCoreApplication::processEvents();
    QVERIFY(notice.height() > withoutFailure.height());
    for (const QString &fault : cutOffTexts(&notice))
        faults << QStringLiteral("notice with failure: ") + fault;

    FakePowerControl power;
    power.result = {PowerOffResult::Outcome::Failed,
                    QStringLiteral("Interactive authentication required.")};
    auto *countdown = new ShutdownCountdown(power, nullptr, 24h);
    const std::unique_ptr<ShutdownCountdown> ownCountdown(countdown);
    verifyFits(countdown, faults);
    countdown->findChild<QPushButton *>(QStringLiteral("shutDownNowButton"))->click();
    QCoreApplication::processEvents();
    QVERIFY(countdown->findChild<QLabel *>(QStringLiteral("countdownLabel"))
                ->text()
                .contains(QStringLiteral("Interactive")));
    for (const QString &fault : cutOffTexts(countdown))
        faults << QStringLiteral("refused countdown: ") + fault;

    MissedAlarmsDialog missed;
    missed.add({{Now, QStringLiteral("Tea")}});
    verifyFits(&missed, faults);

    QVERIFY2(faults.isEmpty(), qPrintable(faults.join(QLatin1Char('\n'))));
}

void TestAlarmWindows::editorKeys_data()
{
    QTest::addColumn<QKeyCombination>("key");
    QTest::addColumn<QString>("focused"); // the control focused after the key, or ""
    QTest::addColumn<int>("saves");
    QTest::addColumn<int>("deletes");
    QTest::addColumn<bool>("closes");

    QTest::newRow("Enter saves") << QKeyCombination(Qt::Key_Return) << "" << 1 << 0 << false;
    QTest::newRow("Escape closes") << QKeyCombination(Qt::Key_Escape) << "" << 0 << 0 << true;
    QTest::newRow("Alt+T: time") << QKeyCombination(Qt::AltModifier, Qt::Key_T) << "timeEdit" << 0
                                 << 0 << false;
    QTest::newRow("Alt+M: message")
        << QKeyCombination(Qt::AltModifier, Qt::Key_M) << "messageEdit" << 0 << 0 << false;
    QTest::newRow("Alt+X: program")
        << QKeyCombination(Qt::AltModifier, Qt::Key_X) << "programEdit" << 0 << 0 << false;
    QTest::newRow("Alt+K: OK") << QKeyCombination(Qt::AltModifier, Qt::Key_K) << "" << 1 << 0
                               << false;
    QTest::newRow("Alt+D: Delete")
        << QKeyCombination(Qt::AltModifier, Qt::Key_D) << "" << 0 << 1 << false;
    QTest::newRow("Alt+C: Close") << QKeyCombination(Qt::AltModifier, Qt::Key_C) << "" << 0 << 0
                                  << true;
}

void TestAlarmWindows::editorKeys()
{
    QFETCH(QKeyCombination, key);
    QFETCH(QString, focused);
    QFETCH(int, saves);
    QFETCH(int, deletes);
    QFETCH(bool, closes);

    FakeFileChooser files;
    AlarmEditor editor(everyOption(), Now, files);
    QVERIFY(showAndWait(&editor));
    editor.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&editor));
    QSignalSpy saved(&editor, &AlarmEditor::saveRequested);
    QSignalSpy deleted(&editor, &AlarmEditor::deleteRequested);

    QTest::keyClick(&editor, key.key(), key.keyboardModifiers());
    if (!focused.isEmpty())
        QCOMPARE(QApplication::focusWidget()->objectName(), focused);
    // A button's Alt letter presses it with a short animation.
    QTRY_COMPARE(saved.size(), saves);
    QTRY_COMPARE(deleted.size(), deletes);
    QTRY_COMPARE(editor.isHidden(), closes);

    // The two Browse buttons, told apart by their letters.
    if (key == QKeyCombination(Qt::Key_Return)) {
        QTest::keyClick(&editor, Qt::Key_B, Qt::AltModifier);
        QTRY_COMPARE(files.asked.size(), 1);
        QTest::keyClick(&editor, Qt::Key_O, Qt::AltModifier);
        QTRY_COMPARE(files.asked, (QList<FileChooser::Kind>{FileChooser::Kind::Sound,
                                                            FileChooser::Kind::Program}));
    }
}

void TestAlarmWindows::editorTabOrder()
{
    FakeFileChooser files;
    AlarmEditor editor(everyOption(), Now, files);
    QVERIFY(showAndWait(&editor));
    // Qt's Tab stops at the checked radio button of a group only; the order is the form's.
    const QStringList expected = {"timeEdit",
                                  "todayOnlyOption",
                                  "everyDayOption",
                                  "selectedDaysOption",
                                  "sundayBox",
                                  "mondayBox",
                                  "tuesdayBox",
                                  "wednesdayBox",
                                  "thursdayBox",
                                  "fridayBox",
                                  "saturdayBox",
                                  "messageEdit",
                                  "soundBox",
                                  "defaultSoundOption",
                                  "soundFileOption",
                                  "soundFileEdit",
                                  "soundFileBrowseButton",
                                  "programBox",
                                  "programEdit",
                                  "programBrowseButton",
                                  "shutdownBox",
                                  "repeatSoundBox",
                                  "okButton",
                                  "deleteButton",
                                  "closeButton"};
    QWidget *first = editor.findChild<QWidget *>(QStringLiteral("timeEdit"));
    QCOMPARE(tabOrder(&editor, first), expected);
}

void TestAlarmWindows::noticeKeys_data()
{
    QTest::addColumn<QString>("focus"); // where the user has put the focus first
    QTest::addColumn<QKeyCombination>("key");
    QTest::addColumn<int>("answer"); // -1: none

    const int none = -1;
    const int accept = int(AlarmNotice::Answer::Accept);
    const int snooze = int(AlarmNotice::Answer::Snooze);
    const int modify = int(AlarmNotice::Answer::Modify);
    const int remove = int(AlarmNotice::Answer::Delete);
    QTest::newRow("Enter on the message")
        << "messageText" << QKeyCombination(Qt::Key_Return) << none;
    QTest::newRow("Enter on Accept") << "acceptButton" << QKeyCombination(Qt::Key_Return) << accept;
    QTest::newRow("Enter on Modify") << "modifyButton" << QKeyCombination(Qt::Key_Return) << modify;
    QTest::newRow("Enter on Snooze") << "snoozeButton" << QKeyCombination(Qt::Key_Enter) << snooze;
    QTest::newRow("Enter in the minutes")
        << "snoozeMinutesBox" << QKeyCombination(Qt::Key_Return) << snooze;
    QTest::newRow("Escape") << "messageText" << QKeyCombination(Qt::Key_Escape) << accept;
    QTest::newRow("Alt+A") << "messageText" << QKeyCombination(Qt::AltModifier, Qt::Key_A)
                           << accept;
    QTest::newRow("Alt+S") << "messageText" << QKeyCombination(Qt::AltModifier, Qt::Key_S)
                           << snooze;
    QTest::newRow("Alt+M") << "messageText" << QKeyCombination(Qt::AltModifier, Qt::Key_M)
                           << modify;
    QTest::newRow("Alt+D") << "messageText" << QKeyCombination(Qt::AltModifier, Qt::Key_D)
                           << remove;
}

void TestAlarmWindows::noticeKeys()
{
    QFETCH(QString, focus);
    QFETCH(QKeyCombination, key);
    QFETCH(int, answer);

    QPointer<AlarmNotice> notice = new AlarmNotice;
    notice->showAlarm(3, QStringLiteral("Tea"));
    notice->setSnoozeMinutes(10);
    // The desktop is asked to show it without the keyboard (the offscreen platform of the
    // tests gives every window the keyboard all the same); the user turns to it.
    QVERIFY(notice->testAttribute(Qt::WA_ShowWithoutActivating));
    QVERIFY(showAndWait(notice));
    notice->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(notice));
    // Focus starts on the message, from which Tab reaches the buttons.
    QCOMPARE(QApplication::focusWidget()->objectName(), QStringLiteral("messageText"));
    QCOMPARE(tabOrder(notice, QApplication::focusWidget()),
             (QStringList{"messageText", "acceptButton", "modifyButton", "deleteButton",
                          "snoozeMinutesBox", "snoozeButton"}));
    notice->findChild<QWidget *>(focus)->setFocus();
    QSignalSpy answered(notice.data(), &AlarmNotice::answered);
    if (focus == u"snoozeMinutesBox") {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_A, Qt::ControlModifier);
        QTest::keyClicks(QApplication::focusWidget(), QStringLiteral("5"));
    }

    QTest::keyClick(QApplication::focusWidget(), key.key(), key.keyboardModifiers());
    if (answer < 0) {
        QTest::qWait(300); // longer than a button's animated click
        QCOMPARE(answered.size(), 0);
        QVERIFY(notice->isVisible());
        delete notice;
        return;
    }
    QTRY_COMPARE(answered.size(), 1);
    QCOMPARE(answered.first().first().value<AlarmNotice::Answer>(), AlarmNotice::Answer(answer));
    if (focus == u"snoozeMinutesBox")
        QCOMPARE(notice->snoozeMinutes(), 5);
    QTRY_VERIFY(notice.isNull());
}

void TestAlarmWindows::accessibleNames_data()
{
    QTest::addColumn<QString>("window");
    QTest::addColumn<QString>("control");
    QTest::addColumn<QString>("name");

    QTest::newRow("time") << "editor"
                          << "timeEdit"
                          << "Time";
    QTest::newRow("message") << "editor"
                             << "messageEdit"
                             << "Message";
    QTest::newRow("sound file") << "editor"
                                << "soundFileEdit"
                                << "Sound file";
    QTest::newRow("program") << "editor"
                             << "programEdit"
                             << "Exe File";
    QTest::newRow("sound Browse") << "editor"
                                  << "soundFileBrowseButton"
                                  << "Browse for a sound file";
    QTest::newRow("program Browse") << "editor"
                                    << "programBrowseButton"
                                    << "Browse for a program";
    QTest::newRow("OK") << "editor"
                        << "okButton"
                        << "OK";
    QTest::newRow("notice message") << "notice"
                                    << "messageText"
                                    << "Message";
    QTest::newRow("snooze length") << "notice"
                                   << "snoozeMinutesBox"
                                   << "Snooze length";
    QTest::newRow("Accept") << "notice"
                            << "acceptButton"
                            << "Accept";
    QTest::newRow("warning icon") << "countdown"
                                  << "warningIcon"
                                  << "Warning";
    QTest::newRow("missed list") << "missed"
                                 << "missedList"
                                 << "Missed Alarms";
}

void TestAlarmWindows::accessibleNames()
{
    QFETCH(QString, window);
    QFETCH(QString, control);
    QFETCH(QString, name);

    FakeFileChooser files;
    FakePowerControl power;
    std::unique_ptr<QWidget> shown;
    if (window == u"editor")
        shown = std::make_unique<AlarmEditor>(everyOption(), Now, files);
    else if (window == u"notice")
        shown = std::make_unique<AlarmNotice>();
    else if (window == u"countdown")
        shown = std::make_unique<ShutdownCountdown>(power, nullptr, 24h);
    else
        shown = std::make_unique<MissedAlarmsDialog>();
    shown->setAttribute(Qt::WA_DeleteOnClose, false);
    QVERIFY(showAndWait(shown.get()));
    QCOMPARE(accessibleName(shown->findChild<QWidget *>(control)), name);
}

void TestAlarmWindows::noMnemonicClashes_data()
{
    addLanguageRows();
}

void TestAlarmWindows::noMnemonicClashes()
{
    QFETCH(QString, language);
    const LanguageScope scope(language);
    FakeFileChooser files;
    FakePowerControl power;
    AlarmEditor editor(everyOption(), Now, files);
    AlarmNotice notice;
    ShutdownCountdown countdown(power, nullptr, 24h);
    MissedAlarmsDialog missed;
    for (QWidget *window :
         std::initializer_list<QWidget *>{&editor, &notice, &countdown, &missed}) {
        const QStringList clashes = mnemonicClashes(window);
        QVERIFY2(clashes.isEmpty(), qPrintable(clashes.join(QLatin1Char('\n'))));
    }
}

QTEST_MAIN(TestAlarmWindows)
#include "tst_AlarmWindows.moc"
