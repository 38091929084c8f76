// SPDX-FileCopyrightText: 2026 Tolvik team
// SPDX-License-Identifier: GPL-3.0-or-later

#include "qt/forms/form_setup.h"

#include "qt/behaviour/arrow_key_focus.h"
#include "qt/behaviour/screen_fit.h"

#include <QAbstractButton>
#include <QLabel>
#include <QVariant>
#include <QWidget>

// Prepares a form's widgets and window: names for assistive technology, border, place, arrow keys
// and focus frame. The border comes before the placing, as it fixes the size that is then fitted
// to the screen. A buddy that already has an accessible name keeps it.
void nameBuddiesAfterLabels(QWidget &form)
{
    const QList<QLabel *> labels = form.findChildren<QLabel *>();
    for (const QLabel *label : labels) {
        if (QWidget *buddy = label->buddy(); buddy != nullptr && buddy->accessibleName().isEmpty())
            buddy->setAccessibleName(label->text());
    }
}

void setFormBorder(QWidget &form, FormBorder border)
{
    // With CustomizeWindowHint only the parts named here are asked for, so there is no maximise
    // button on a form of fixed size.
    Qt::WindowFlags flags =
        Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint;
    if (border == FormBorder::FixedWindow)
        flags |= Qt::Window | Qt::WindowMinimizeButtonHint;
    else
        flags |= Qt::Dialog;
    // Changing the flags hides a window already on screen, so this belongs before the showing.
    form.setWindowFlags(flags);
    form.setFixedSize(form.size());
}

void placeForm(QWidget &form)
{
    // A property that is not set counts as 0.
    const QPoint designed(form.property("Left").toInt(), form.property("Top").toInt());
    form.move(fittedPosition(form, designed));
    keepOnScreen(form);
}

void moveFocusWithArrowKeysFromButtons(QWidget &form, const forms::Form &data)
{
    for (std::size_t place = 0; place < data.controls.size(); ++place) {
        const forms::Control &control = data.controls[place];
        if (control.kind != forms::Kind::Button)
            continue;
        // The place counts all controls, not buttons alone: a button after one label is at 1.
        moveFocusWithArrowKeys(childNamed<QAbstractButton>(form, control.name), data, place);
    }
}

void showFocusFrame(QWidget &form)
{
    // Qt sets this itself once Tab moves the focus; styles that wait for it draw the frame from
    // the start.
    form.setAttribute(Qt::WA_KeyboardFocusChange);
}
