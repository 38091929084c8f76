// SPDX-FileCopyrightText: 2026 Tolvik team
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// Watches the start of the GUI: while an object of this class lives (around
// the construction of the application object), Qt's messages are held back.
// When Qt gives up because no window can be opened (no DISPLAY, a display
// that does not answer, a platform that does not exist), the program prints
// one line that names the cause and ends with exit code 1, instead of Qt's
// several lines and abort.
// Once the GUI has started, the messages held back are passed on.
class DisplayCheck
{
public:
    DisplayCheck();
    ~DisplayCheck();

    DisplayCheck(const DisplayCheck &) = delete;
    DisplayCheck &operator=(const DisplayCheck &) = delete;
};

// With the GUI started, before any window: where the screen has too few
// colours for Qt to draw on (an X screen of 8 bits a pixel: Qt draws every
// window black and soon crashes), prints one line that says so and ends the
// program with exit code 1.
void requireDrawableScreen();
