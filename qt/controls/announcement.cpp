// SPDX-FileCopyrightText: 2026 Tolvik team
// SPDX-License-Identifier: GPL-3.0-or-later

#include "qt/controls/announcement.h"

#include "core/forms/main_form.h"

Announcement::Announcement(QWidget *parent) : QWidget(parent)
{
    setFixedSize(0, 0);
    setFocusPolicy(Qt::NoFocus);
    hide();
    m_delay.setSingleShot(true);
    m_delay.setInterval(forms::AnnouncementDelay);
    connect(&m_delay, &QTimer::timeout, this, &Announcement::tell);
}

void Announcement::announce(const QString &text)
{
    m_text = text;
    m_delay.start();
}

// Shown anew, as a notification that appears; it has no size, so nothing is
// drawn.
void Announcement::tell()
{
    hide();
    setAccessibleName(m_text);
    show();
}
