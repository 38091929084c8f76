// SPDX-FileCopyrightText: 2026 Tolvik team
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// The interface's language and font, set once the application object exists.

class QTranslator;

// Loads Qt's own texts (the fields' context menu, ...) in Russian into
// `texts`: the program's copy where it carries one (Windows), else the
// system's. Returns false where there is neither: they then stay English.
bool loadRussianQtTexts(QTranslator &texts);

// Gives the whole interface the forms' font: FreeSans 8 pt, which the program
// carries, whatever fonts the system has.
void useFormsFont();
