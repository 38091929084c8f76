// SPDX-FileCopyrightText: 2026 Tolvik team
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// For the floor benchmark: the main window's form compiled against Qt's plain
// widgets in place of the program's controls.

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QWidget>

using TPanel = QWidget;
using TLabel = QLabel;
using TEdit = QLineEdit;
using TButton = QPushButton;
