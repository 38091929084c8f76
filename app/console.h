// SPDX-FileCopyrightText: 2026 Tolvik team
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "app/program_info.h"

#include <QString>

// Writes the command line's texts (help, version, errors) to standard output
// or standard error. On Windows, where a GUI program has no console of its
// own, that is the console of the program that started it, where there is
// one, written as UTF-16 so that Cyrillic shows whatever the console's code
// page; a file or a pipe gets UTF-8 (console_windows.cpp). Elsewhere, the
// text in the locale's encoding (console_posix.cpp).
void writeOut(const QString &text);
void writeError(const QString &text);

// Tells what went wrong as a command-line program does: "tolvik: MESSAGE" and
// a line break on standard error.
inline void writeErrorLine(const QString &message)
{
    writeError(program::name() + QStringLiteral(": ") + message + u'\n');
}
