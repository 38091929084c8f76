// SPDX-FileCopyrightText: 2026 Tolvik team
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// Windows that fit the screen (forms::fitInside): a window keeps its position
// where the whole of it, frame and title bar included, lies in the screen's
// available area; where it does not, it moves the least distance that makes
// it fit.

#include <QPoint>

class QWidget;

// Where a top-level widget placed at `position` goes to fit its screen, for
// the frame it will have: its size with the window system's frame around it,
// taken from the other shown windows where it is not known for this one yet.
QPoint fittedPosition(const QWidget &window, QPoint position);

// From now on, whenever `window` is shown, once the window system has put its
// frame around it, moves it onto the screen as above if it is not.
void keepOnScreen(QWidget &window);
