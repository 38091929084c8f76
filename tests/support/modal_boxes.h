// SPDX-FileCopyrightText: 2026 Tolvik team
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// Runs an action that may raise application-modal message boxes, answering each
// with its OK button, and tells what the boxes showed. The boxes are found by
// polling from a timer, since a box may appear only some events later. When a
// box was shown, waits for the window that was active before, where it is
// still shown, to be active again, and fails the test where it is not.

#include <QList>
#include <QMessageBox>
#include <QString>
#include <QTimer>

#include <functional>

struct SeenBox
{
    QString text;
    QString title;
    QMessageBox::Icon icon = QMessageBox::NoIcon;
    QMessageBox::StandardButtons buttons;
    QString okText; // the OK button's text, as shown
    Qt::WindowModality modality = Qt::NonModal;
};

QList<SeenBox> answerBoxes(const std::function<void()> &action);

// Runs `action` at the event loop's next turn: inside the modal window's own
// loop where the code under test opens one. Never after this object is gone:
// where no window opens, a timer that outlived its test would run in the
// next one, on the last one's variables.
class AtNextTurn
{
public:
    explicit AtNextTurn(const std::function<void()> &action)
    {
        m_timer.setSingleShot(true);
        QObject::connect(&m_timer, &QTimer::timeout, action);
        m_timer.start(0);
    }

private:
    QTimer m_timer;
};
