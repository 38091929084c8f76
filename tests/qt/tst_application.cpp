// SPDX-FileCopyrightText: 2026 Tolvik team
// SPDX-License-Identifier: GPL-3.0-or-later

// Failure reporting by the application object: the message box, the final
// period, cancelled grabs and popups, and the two ways a failure reaches it.

#include "qt/app/guarded.h"
#include "support/modal_boxes.h"
#include "support/test_main.h"
#include "support/wait.h"

#include <QAbstractButton>
#include <QMenu>
#include <QMessageBox>
#include <QPointer>
#include <QTest>
#include <QTimer>

#include <stdexcept>

namespace {

// Supplies the failures for the tests: one slot throws a standard exception, one throws an int,
// and one succeeds and counts. The event override throws as well, so a failure can come either
// through a signal connection or straight from event delivery.
class Thrower : public QObject
{
    Q_OBJECT

public:
    void fail() { throw std::runtime_error("Handler failed"); }
    // An int carries no what() text, so the report has to fall back on a fixed message.
    void failWithNonStandard() { throw 42; }
    void succeed() { ++calls; }

    int calls = 0;

Q_SIGNALS:
    void fired();

protected:
    // Throws for QEvent::User and passes other types to QObject::event, so the object's normal
    // event handling stays intact.
    bool event(QEvent *event) override
    {
        if (event->type() == QEvent::User)
            throw std::logic_error("Event handler failed");
        return QObject::event(event);
    }
};

} // namespace

// Qt Test runs each private slot as a test, with messageBox_data supplying the rows for
// messageBox. showFailure returns once its box has been closed, so whatever must look at or answer
// an open box is set up before the call, through answerBoxes or AtNextTurn.
class TestApplication : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void messageBox_data();
    void messageBox();
    void guardedHandlerFailureIsReportedAndDispatchGoesOn();
    void guardedHandlerWithoutFailure();
    void nonStandardException();
    void eventHandlerFailureIsReported();
    void grabsAndPopupsAreCancelled();
    void oneBoxForEveryFailure();
    void failureWhileTheBoxIsUp();
    void boxClosesAsEnterComesUp();
};

// The numbers in the row names are character codes, and the rows bracket the period itself, code
// 46. Blank 32, exclamation 33, comma 44, hyphen 45 and the period stay as they are, while slash
// 47, the digit 7 (code 55) and letters get a period added.
void TestApplication::messageBox_data()
{
    QTest::addColumn<QString>("message");
    QTest::addColumn<QString>("shown");

    QTest::newRow("letter: period added") << "Floating point division by zero"
                                          << "Floating point division by zero.";
    QTest::newRow("period kept") << "Done."
                                 << "Done.";
    QTest::newRow("slash (47): period added") << "path/"
                                              << "path/.";
    QTest::newRow("digit: period added") << "code 7"
                                         << "code 7.";
    QTest::newRow("comma (44): kept") << "so,"
                                      << "so,";
    QTest::newRow("hyphen (45): kept") << "dash -"
                                       << "dash -";
    QTest::newRow("exclamation (33): kept") << "Stop!"
                                            << "Stop!";
    QTest::newRow("blank (32): kept") << "trailing "
                                      << "trailing ";
    // The last letter is U+0430, so the rule must hold for characters outside ASCII too.
    QTest::newRow("Cyrillic letter: period added") << "Ошибка"
                                                   << "Ошибка.";
    // There is no last character to examine here. The box is still expected, since messageBox
    // wants exactly one for each row.
    QTest::newRow("empty stays empty") << ""
                                       << "";
}

void TestApplication::messageBox()
{
    QFETCH(QString, message);
    QFETCH(QString, shown);

    const QList<SeenBox> boxes = answerBoxes([&] { Application::instance()->showFailure(message); });
    // A failed QCOMPARE returns from the test, so boxes[0] below is not read from an empty list.
    QCOMPARE(boxes.size(), 1);
    QCOMPARE(boxes[0].text, shown);
    QCOMPARE(boxes[0].title, QStringLiteral("Квармель"));
    QCOMPARE(boxes[0].icon, QMessageBox::Critical);
    QCOMPARE(boxes[0].buttons, QMessageBox::StandardButtons(QMessageBox::Ok));
    // Button texts may carry an ampersand marking the shortcut key. It is removed so that "&OK"
    // and "OK" compare equal.
    QCOMPARE(QString(boxes[0].okText).remove(u'&'), QStringLiteral("OK")); // with Qt's Russian texts too
    QCOMPARE(boxes[0].modality, Qt::ApplicationModal);
}

// A failure escaping a bound handler is reported where the signal was
// emitted; the emitter then goes on as if the handler had returned.
void TestApplication::guardedHandlerFailureIsReportedAndDispatchGoesOn()
{
    Thrower thrower;
    // Qt calls slots in the order they were connected, so the throwing handler has to be connected
    // first. The other way round, calls would be 1 even if the failure had stopped the dispatch.
    QObject::connect(&thrower, &Thrower::fired, &thrower, guarded(&thrower, &Thrower::fail));
    QObject::connect(&thrower, &Thrower::fired, &thrower, guarded(&thrower, &Thrower::succeed));

    // Stays false if the exception leaves the emit statement.
    bool emitReturned = false;
    const QList<SeenBox> boxes = answerBoxes([&] {
        Q_EMIT thrower.fired();
        emitReturned = true;
    });
    QVERIFY(emitReturned);
    QCOMPARE(boxes.size(), 1);
    QCOMPARE(boxes[0].text, QStringLiteral("Handler failed."));
    QCOMPARE(thrower.calls, 1); // the next slot still ran
}

void TestApplication::guardedHandlerWithoutFailure()
{
    Thrower thrower;
    QObject::connect(&thrower, &Thrower::fired, &thrower, guarded(&thrower, &Thrower::succeed));
    const QList<SeenBox> boxes = answerBoxes([&] { Q_EMIT thrower.fired(); });
    QVERIFY(boxes.isEmpty());
    QCOMPARE(thrower.calls, 1);
}

void TestApplication::nonStandardException()
{
    Thrower thrower;
    QObject::connect(&thrower, &Thrower::fired, &thrower, guarded(&thrower, &Thrower::failWithNonStandard));
    const QList<SeenBox> boxes = answerBoxes([&] { Q_EMIT thrower.fired(); });
    QCOMPARE(boxes.size(), 1);
    QCOMPARE(boxes[0].text, QStringLiteral("Unknown exception."));
}

// The last safety net: an event handler of ours that throws.
void TestApplication::eventHandlerFailureIsReported()
{
    Thrower thrower;
    // Starts as true so that the check below proves sendEvent returned false, and not merely that
    // the assignment was skipped.
    bool handled = true;
    const QList<SeenBox> boxes = answerBoxes([&] {
        QEvent event(QEvent::User);
        handled = QCoreApplication::sendEvent(&thrower, &event);
    });
    QVERIFY(!handled);
    QCOMPARE(boxes.size(), 1);
    QCOMPARE(boxes[0].text, QStringLiteral("Event handler failed."));
}

void TestApplication::grabsAndPopupsAreCancelled()
{
    QWidget window;
    window.resize(200, 200);
    window.show();
    QVERIFY(QTest::qWaitForWindowActive(&window, waitDeadline()));

    QMenu menu;
    menu.addAction(QStringLiteral("item"));
    // popup() returns at once, unlike exec(), so the test goes on with the menu open.
    menu.popup(window.mapToGlobal(QPoint(10, 10)));
    QTRY_COMPARE_WITH_TIMEOUT(QApplication::activePopupWidget(), &menu, waitDeadline());

    // Declared after the window, so it is destroyed first and the parent does not try to delete an
    // object on the stack.
    QWidget grabber(&window);
    grabber.show();
    grabber.grabMouse();
    grabber.grabKeyboard();
    // Confirms that there is a grab to cancel; without it the null check at the end could pass for
    // nothing.
    QCOMPARE(QWidget::mouseGrabber(), &grabber);

    bool boxShown = false;
    // This and the two grabbers start with the values the test must not end with, so a callback
    // that never ran cannot pass for a cancellation.
    bool popupOpenWhileBoxShown = true;
    QWidget *mouseGrabberWhileBoxShown = &grabber;
    QWidget *keyboardGrabberWhileBoxShown = &grabber;
    // The state is read while the box is up, because afterwards it would not show what held during
    // the report. The callback leaves the box open for answerBoxes to close.
    const AtNextTurn atNextTurn([&] {
        boxShown = QTest::qWaitFor([] { return QApplication::activeModalWidget() != nullptr; }, waitDeadline());
        popupOpenWhileBoxShown = menu.isVisible();
        mouseGrabberWhileBoxShown = QWidget::mouseGrabber();
        keyboardGrabberWhileBoxShown = QWidget::keyboardGrabber();
    });
    const QList<SeenBox> boxes = answerBoxes([] { Application::instance()->showFailure(QStringLiteral("x")); });
    QCOMPARE(boxes.size(), 1);
    QVERIFY(boxShown);
    QVERIFY(!popupOpenWhileBoxShown);
    QCOMPARE(mouseGrabberWhileBoxShown, nullptr);
    QCOMPARE(keyboardGrabberWhileBoxShown, nullptr);
}

// The box is made once: every failure shows the same one again, with its text.
void TestApplication::oneBoxForEveryFailure()
{
    // A QPointer turns null when its box is deleted, so the checks at the end also show that the
    // box outlives being closed.
    QList<QPointer<QMessageBox>> shown;
    QList<QString> texts;
    QList<bool> appeared;
    // Answers the box itself instead of using answerBoxes, because the test needs the pointer to
    // the box.
    const auto show = [&](const QString &message) {
        const AtNextTurn atNextTurn([&] {
            appeared.append(
                QTest::qWaitFor([] { return QApplication::activeModalWidget() != nullptr; }, waitDeadline()));
            auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget());
            shown.append(box);
            // An empty text is added when there is no box, which keeps the three lists the same
            // length.
            texts.append(box != nullptr ? box->text() : QString());
            if (box != nullptr)
                box->button(QMessageBox::Ok)->click();
        });
        Application::instance()->showFailure(message);
    };
    show(QStringLiteral("Floating point division by zero"));
    show(QStringLiteral("Invalid floating point operation"));
    QCOMPARE(appeared, (QList<bool>{true, true}));
    QCOMPARE(shown.size(), 2);
    // Checked before the comparison, since two null pointers would also be equal.
    QVERIFY(shown[0] != nullptr);
    QCOMPARE(shown[0], shown[1]);
    QCOMPARE(texts, (QList<QString>{QStringLiteral("Floating point division by zero."),
                                    QStringLiteral("Invalid floating point operation.")}));
    QVERIFY(!shown[0]->isVisible());
}

// A failure while the box is up (from a timer: the windows take no input)
// gets a box of its own; both are shown and answered.
void TestApplication::failureWhileTheBoxIsUp()
{
    bool firstShown = false;
    // Runs inside the first box's event loop, so the second showFailure call is nested in the
    // first.
    const AtNextTurn atNextTurn([&firstShown] {
        firstShown = QTest::qWaitFor([] { return QApplication::activeModalWidget() != nullptr; }, waitDeadline());
        Application::instance()->showFailure(QStringLiteral("second"));
    });
    const QList<SeenBox> boxes = answerBoxes([] { Application::instance()->showFailure(QStringLiteral("first")); });
    QVERIFY(firstShown);
    QStringList texts;
    for (const SeenBox &box : boxes)
        texts.append(box.text);
    // The nested call has to finish before the first box's loop can go on, so "second." is
    // answered and listed ahead of "first.".
    QCOMPARE(texts, (QStringList{QStringLiteral("second."), QStringLiteral("first.")}));
}

// The failure box closes on Enter as the key comes up, not as it goes down
// (behaviour/enter_on_release.h): a held Enter stays the box's to its
// release, and nothing of it reaches the window behind the box. A box that
// does not come up as the active modal window fails the test: it is closed,
// or where there is none, the test ends.
void TestApplication::boxClosesAsEnterComesUp()
{
    bool appeared = false;
    bool openAfterPress = false;
    bool closedByRelease = false;
    const AtNextTurn atNextTurn([&] {
        appeared = QTest::qWaitFor(
            [] { return qobject_cast<QMessageBox *>(QApplication::activeModalWidget()) != nullptr; }, waitDeadline());
        if (!appeared) {
            bool closed = false;
            // Searches all top-level windows, because a box can be visible without being the
            // active modal one.
            const QWidgetList windows = QApplication::topLevelWidgets();
            for (QWidget *window : windows) {
                if (auto *box = qobject_cast<QMessageBox *>(window); box != nullptr && box->isVisible()) {
                    // Closing the box lets showFailure return, and the test then fails at the
                    // check of appeared.
                    box->done(0);
                    closed = true;
                }
            }
            if (!closed) // nothing to close: the report would wait for ever
                qFatal("the failure box did not come up");
            return;
        }
        auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget());
        QAbstractButton *ok = box->button(QMessageBox::Ok);
        QKeyEvent press(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier, QStringLiteral("\r"));
        // Sent straight to the button, so the result does not depend on where the keyboard focus
        // is.
        QApplication::sendEvent(ok, &press);
        // Lets a close that was merely queued by the press take effect, so it would be seen in the
        // next line.
        QCoreApplication::processEvents();
        openAfterPress = box->isVisible();
        QKeyEvent release(QEvent::KeyRelease, Qt::Key_Return, Qt::NoModifier, QStringLiteral("\r"));
        QApplication::sendEvent(ok, &release);
        QCoreApplication::processEvents();
        closedByRelease = !box->isVisible();
        // Closes the box by a click if the release did not, so that the test fails at its last
        // check instead of hanging.
        if (!closedByRelease)
            ok->click();
    });
    // Called without answerBoxes, which would answer the box itself and hide whether the key did.
    Application::instance()->showFailure(QStringLiteral("x"));
    QVERIFY(appeared);
    QVERIFY(openAfterPress);
    QVERIFY(closedByRelease);
}

TOLVIK_TEST_MAIN(TestApplication)
#include "tst_application.moc"
