// SPDX-FileCopyrightText: 2026 Tolvik team
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QString>

// The application title: the main window's caption and the caption of every
// message box the application shows.
inline QString applicationTitle()
{
    return QStringLiteral("Квармель");
}
