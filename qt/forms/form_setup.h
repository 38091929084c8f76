// SPDX-FileCopyrightText: 2026 Tolvik team
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// The steps that finish a form once its definition is set up, before it is
// first shown, and one for each showing.

#include "core/forms/form.h"

#include <QObject>
#include <QString>

#include <stdexcept>
#include <string>
#include <string_view>

class QWidget;

// The child of `form` of that class so named: a control (or action) of the
// forms' data, which uic named from the same Designer file. Throws
// std::logic_error where there is none, as only a build that is out of step
// with itself can have.
template <class Child> Child &childNamed(QObject &form, std::string_view name)
{
    auto *child = form.findChild<Child *>(QString::fromUtf8(name.data(), qsizetype(name.size())));
    if (child == nullptr)
        throw std::logic_error("the form has no child " + std::string(name));
    return *child;
}

// A form's border: its size is fixed either way.
enum class FormBorder {
    FixedWindow, // system menu, minimise and close buttons
    FixedDialog, // system menu and close button
};

// A control that is a label's buddy gets the label's text as its accessible
// name, wherever the two sit in the form.
void nameBuddiesAfterLabels(QWidget &form);

// Gives a top-level form its border's title-bar buttons and fixes its size to
// the size of its form definition.
void setFormBorder(QWidget &form, FormBorder border);

// Moves a top-level form to the screen position of its dynamic properties
// "Left" and "Top" (where the window system lets a program place its
// windows), or the nearest position where the whole form, frame and all, fits
// the screen; and keeps it on the screen at every showing (qt/behaviour/screen_fit.h).
void placeForm(QWidget &form);

// Makes the arrow keys move the focus on from each button of the form
// `data` describes (qt/behaviour/arrow_key_focus.h).
void moveFocusWithArrowKeysFromButtons(QWidget &form, const forms::Form &data);

// Draws the focus frame of the focused control from the moment a form is
// shown, as classic desktop forms do; Qt otherwise waits for the first
// keyboard focus change. Call from the form's showEvent: showing a window
// clears the setting.
void showFocusFrame(QWidget &form);
