// SPDX-FileCopyrightText: 2026 Tolvik team
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// How long a widget test waits for a condition before it fails, in ms: the
// tests' TOLVIK_WAIT_SECONDS (60 by default), so that a busy machine or the
// sanitizers' slower program makes a test wait longer, not fail. A wait ends
// as soon as its condition holds.

#include <QtGlobal>

inline int waitDeadline()
{
    bool set = false;
    const int seconds = qEnvironmentVariableIntValue("TOLVIK_WAIT_SECONDS", &set);
    return (set && seconds > 0 ? seconds : 60) * 1000;
}
