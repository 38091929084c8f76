// SPDX-FileCopyrightText: 2026 Tolvik team
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// The command line's texts (help, version, errors), written where a user
// sees them: a GUI program has no console of its own, so to the console of
// the program that started it, where there is one, as UTF-16 (Cyrillic shows
// whatever the console's code page); a file or a pipe gets UTF-8.

#include <string_view>

namespace win32 {

void writeOut(std::string_view utf8);
void writeError(std::string_view utf8);

} // namespace win32
