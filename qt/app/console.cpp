// SPDX-FileCopyrightText: 2026 Tolvik team
// SPDX-License-Identifier: GPL-3.0-or-later

#include "qt/app/console.h"

#include "core/program/program.h"

#include <cstdio>

namespace {

// Flushes after each text, since the program may end through std::_Exit straight after an error
// line, and that call need not write out what stdio still buffers.
void write(std::FILE *stream, const QString &text)
{
    std::fputs(text.toLocal8Bit().constData(), stream);
    std::fflush(stream);
}

} // namespace

void writeOut(const QString &text)
{
    write(stdout, text);
}

void writeError(const QString &text)
{
    write(stderr, text);
}

void writeErrorLine(const QString &message)
{
    writeError(QString::fromUtf8(program::name) + QStringLiteral(": ") + message + u'\n');
}
