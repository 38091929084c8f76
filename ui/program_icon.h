#pragma once

#include <QPixmap>

// The program icon, 32 x 32, decoded from the XPM drawing compiled into the
// program (res/tolvik.xpm). Decoding it from memory skips the image-plugin
// scan that loading a file or resource costs at start-up.
QPixmap programIcon();
