// SPDX-FileCopyrightText: 2026 Tolvik team
// SPDX-License-Identifier: GPL-3.0-or-later

#include "modal_boxes.h"

#include "wait.h"

#include <QAbstractButton>
#include <QApplication>
#include <QPointer>
#include <QTest>
#include <QTimer>

// Answers boxes from a timer that fires inside whatever event loop `action` runs, such as a modal
// box's own, so that a blocking call can return. A box still open once `action` returns is not
// answered here.
QList<SeenBox> answerBoxes(const std::function<void()> &action)
{
    QList<SeenBox> seen;
    QTimer poll;
    poll.setInterval(5);
    QObject::connect(&poll, &QTimer::timeout, [&seen] {
        auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget());
        if (box == nullptr || !box->isVisible())
            return;
        QAbstractButton *ok = box->button(QMessageBox::Ok);
        seen.append({box->text(), box->windowTitle(), box->icon(), box->standardButtons(),
                     ok != nullptr ? ok->text() : QString(), box->windowModality()});
        // A box without OK is rejected instead, or `action` could stay blocked in it.
        if (ok != nullptr)
            ok->click();
        else
            box->reject();
    });
    // Taken before the action, which may delete the window: the pointer then turns null and the
    // wait is skipped.
    const QPointer<QWidget> active = QApplication::activeWindow();
    poll.start();
    action();
    poll.stop();
    // Activation goes back through the window system, a few events after the
    // box has closed, to a window still shown.
    if (!seen.isEmpty() && active && active->isVisible()) {
        // QVERIFY would not compile here: on failure it returns without a value.
        QTest::qVerify(QTest::qWaitFor([active] { return QApplication::activeWindow() == active; }, waitDeadline()),
                       "QApplication::activeWindow() == active", "the window active before the box is active again",
                       __FILE__, __LINE__);
    }
    return seen;
}
