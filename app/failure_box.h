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
    // Shows `message` and returns when the user closes the box. Adds a final
    // "." unless the message ends in a character up to ".". Mouse and
    // keyboard grabs and popups are cancelled first; the active window and the
    // focus are given back after.
    void show(QString message);

private:
    // Made at the first failure and shown again for every one after, so that
    // failures leave no memory behind (a box's button icon, pixmap-cache entries).
    std::unique_ptr<QMessageBox> m_box;
};
