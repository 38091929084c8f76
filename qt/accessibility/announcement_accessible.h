// SPDX-FileCopyrightText: 2026 Tolvik team
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// What assistive technology sees of an announcement: a notification, which a
// screen reader speaks as its text changes.

#include <QAccessibleWidget>

class Announcement;

class AnnouncementAccessible : public QAccessibleWidget
{
public:
    explicit AnnouncementAccessible(Announcement *announcement);
};
