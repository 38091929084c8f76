// SPDX-FileCopyrightText: 2026 Tolvik team
// SPDX-License-Identifier: GPL-3.0-or-later

#include "qt/accessibility/announcement_accessible.h"

#include "qt/controls/announcement.h"

// Hands the widget and the Notification role to QAccessibleWidget, which supplies the rest of the
// interface.
AnnouncementAccessible::AnnouncementAccessible(Announcement *announcement)
    : QAccessibleWidget(announcement, QAccessible::Notification)
{}
