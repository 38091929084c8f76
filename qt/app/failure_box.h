// SPDX-FileCopyrightText: 2026 Tolvik team
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QMessageBox>
#include <QString>

#include <memory>

// The message box that tells the user of a failure: critical, captioned with
// the application title, with one OK button.
class FailureBox
{
public:
    // Shows `message` and returns when the user closes the box. The text
    // is forms::failureText's: a final "." added where it lacks one. Mouse and
    // keyboard grabs and popups are cancelled first; the active window and the
    // focus are given back after.
    void show(const QString &message);

private:
    // Made at the first failure and shown again for every one after, so that
    // failures leave no memory behind (a box's button icon, pixmap-cache entries).
    std::unique_ptr<QMessageBox> m_box;
};
