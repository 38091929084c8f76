// SPDX-FileCopyrightText: 2026 Tolvik team
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// Watches the start of the GUI: while it lives (around the application
// object's construction), Qt's messages are held back. Where Qt gives up as
// no window can be opened (no display, one that does not answer, no such
// platform), the program prints one line that names the cause and exits with
// program::exitNoWindow, instead of Qt's lines and abort; else the messages
// are passed on.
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
// program with program::exitNoWindow.
void requireDrawableScreen();
