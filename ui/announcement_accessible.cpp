// SPDX-FileCopyrightText: 2026 Tolvik team
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/announcement_accessible.h"

#include "ui/announcement.h"

// Gives the announcement widget the notification role; everything else comes from
// QAccessibleWidget unchanged.
AnnouncementAccessible::AnnouncementAccessible(Announcement *announcement)
    : QAccessibleWidget(announcement, QAccessible::Notification)
{}
