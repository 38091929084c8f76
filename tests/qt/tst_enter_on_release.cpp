// SPDX-FileCopyrightText: 2026 Tolvik team
// SPDX-License-Identifier: GPL-3.0-or-later

// Enter on release, on a plain push button: the key events a focused button
// gets, and the clicks they make.

#include "qt/behaviour/enter_on_release.h"
#include "support/wait.h"

#include <QApplication>
#include <QKeyEvent>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>

namespace {

// A key event: press or release, which key, and whether marked as a repeat.
struct Key
{
    QEvent::Type type;
    Qt::Key key = Qt::Key_Return;
    bool repeat = false;
};
using Keys = QList<Key>;

constexpr auto Press = QEvent::KeyPress;
constexpr auto Release = QEvent::KeyRelease;

// Counts the key events that reach a widget's parent.
class KeysReaching : public QObject
{
public:
    explicit KeysReaching(QWidget &widget) { widget.installEventFilter(this); }

    int count = 0;

protected:
    bool eventFilter(QObject * /*watched*/, QEvent *event) override
    {
        if (event->type() == QEvent::KeyPress || event->type() == QEvent::KeyRelease)
            ++count;
        return false;
    }
};

} // namespace

Q_DECLARE_METATYPE(Key)

class TestEnterOnRelease : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void enterOnRelease_data();
    void enterOnRelease();
    void focusLostBetweenPressAndRelease();
};

void TestEnterOnRelease::enterOnRelease_data()
{
    QTest::addColumn<Keys>("keys");
    QTest::addColumn<int>("clicks");

    QTest::newRow("a press and its release: one click") << Keys{{Press}, {Release}} << 1;
    QTest::newRow("keypad Enter: one click") << Keys{{Press, Qt::Key_Enter}, {Release, Qt::Key_Enter}} << 1;
    QTest::newRow("a press alone: none yet, the release to come is the button's") << Keys{{Press}} << 0;
    QTest::newRow("held down (Qt's repeats: release and press): one click as it comes up")
        << Keys{{Press},
                {Release, Qt::Key_Return, true},
                {Press, Qt::Key_Return, true},
                {Release, Qt::Key_Return, true},
                {Press, Qt::Key_Return, true},
                {Release}}
        << 1;
    QTest::newRow("held down (repeated presses alone): one click as it comes up")
        << Keys{{Press}, {Press, Qt::Key_Return, true}, {Press, Qt::Key_Return, true}, {Release}} << 1;
    QTest::newRow("only the release (pressed elsewhere, as on a box that closed): none") << Keys{{Release}} << 0;
    QTest::newRow("held through a box that closed, then let go here: none") << Keys{{Release, Qt::Key_Return, true},
                                                                                    {Press, Qt::Key_Return, true},
                                                                                    {Release, Qt::Key_Return, true},
                                                                                    {Press, Qt::Key_Return, true},
                                                                                    {Release}}
                                                                            << 0;
    QTest::newRow("held through a box, then a fresh press: one click")
        << Keys{{Press, Qt::Key_Return, true}, {Release}, {Press}, {Release}} << 1;
    QTest::newRow("two presses and releases: two clicks") << Keys{{Press}, {Release}, {Press}, {Release}} << 2;
    QTest::newRow("Return down, Enter up: one click") << Keys{{Press}, {Release, Qt::Key_Enter}} << 1;
}

// Enter clicks the focused button as the key comes up, once, if it went down
// anew on it; what went down elsewhere, and comes here as repeats, clicks
// nothing. The button takes every Enter event: none reaches the window
// behind it.
void TestEnterOnRelease::enterOnRelease()
{
    QFETCH(Keys, keys);
    QFETCH(int, clicks);

    QWidget window;
    auto *button = new QPushButton(QStringLiteral("OK"), &window);
    clickOnEnterRelease(*button);
    const KeysReaching reachingWindow(window);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window, waitDeadline()));
    button->setFocus();
    QSignalSpy clicked(button, &QPushButton::clicked);
    for (const Key &key : std::as_const(keys)) {
        QKeyEvent event(key.type, key.key, Qt::NoModifier, QStringLiteral("\r"), key.repeat);
        QApplication::sendEvent(button, &event);
    }
    QCOMPARE(clicked.size(), clicks);
    QCOMPARE(reachingWindow.count, 0);
}

// A press, then the focus goes elsewhere and comes back before the release:
// the release clicks nothing.
void TestEnterOnRelease::focusLostBetweenPressAndRelease()
{
    QWidget window;
    auto *button = new QPushButton(QStringLiteral("OK"), &window);
    auto *other = new QPushButton(QStringLiteral("Other"), &window);
    other->move(0, 40);
    clickOnEnterRelease(*button);
    window.show();
    QVERIFY(QTest::qWaitForWindowActive(&window, waitDeadline()));
    button->setFocus();
    QSignalSpy clicked(button, &QPushButton::clicked);
    QTest::keyPress(button, Qt::Key_Return);
    other->setFocus();
    QTRY_VERIFY_WITH_TIMEOUT(other->hasFocus(), waitDeadline());
    button->setFocus();
    QTRY_VERIFY_WITH_TIMEOUT(button->hasFocus(), waitDeadline());
    QTest::keyRelease(button, Qt::Key_Return);
    QCOMPARE(clicked.size(), 0);
    // A fresh press and release click again.
    QTest::keyClick(button, Qt::Key_Return);
    QCOMPARE(clicked.size(), 1);
}

QTEST_MAIN(TestEnterOnRelease)
#include "tst_enter_on_release.moc"
