// SPDX-FileCopyrightText: 2026 Tolvik team
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QString>
#include <QTimer>
#include <QWidget>

// Tells a screen-reader user a text without showing anything: an invisible
// notification object of the form (Qt 6.4 has no announcement of its own, and
// Orca 43 speaks a notification as it is shown). The text is told once it has
// stood for a pause (forms::AnnouncementDelay unless set otherwise), so that
// typing "2500" tells one result, not four.
class Announcement : public QWidget
{
    Q_OBJECT

public:
    explicit Announcement(QWidget *parent);

    // How long, in ms, a text must stand before it is told.
    int delay() const { return m_delay.interval(); }
    void setDelay(int delay) { m_delay.setInterval(delay); }

    // Tells `text` after the delay, unless another text comes first.
    void announce(const QString &text);

private:
    void tell();

    QTimer m_delay;
    QString m_text;
};
