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
