// SPDX-FileCopyrightText: 2026 Tolvik team
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QString>

// Writes the command line's texts (help, version, errors) to standard output
// or standard error, in the locale's encoding.
void writeOut(const QString &text);
void writeError(const QString &text);

// Tells what went wrong as a command-line program does: "tolvik: MESSAGE" and
// a line break on standard error.
void writeErrorLine(const QString &message);
