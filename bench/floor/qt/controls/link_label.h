// SPDX-FileCopyrightText: 2026 Tolvik team
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// For the floor benchmark: Qt's plain widget in place of the program's control.

#include <QLabel>

using LinkLabel = QLabel;
