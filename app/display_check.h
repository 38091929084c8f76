#pragma once

// Watches the start of the GUI: while an object of this class lives (around
// the construction of the application object), Qt's messages are held back.
// When Qt gives up because no X11 or Wayland display can be opened (no
// DISPLAY, or one that does not answer), the program prints one line that
// says so and ends with exit code 1, instead of Qt's several lines and abort.
// Once the GUI has started, the messages held back are passed on.
class DisplayCheck
{
public:
    DisplayCheck();
    ~DisplayCheck();

    DisplayCheck(const DisplayCheck &) = delete;
    DisplayCheck &operator=(const DisplayCheck &) = delete;
};
