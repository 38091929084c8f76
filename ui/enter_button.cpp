// SPDX-FileCopyrightText: 2026 Tolvik team
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/enter_button.h"

#include "app/enter_on_release.h"

#include <QKeyEvent>

namespace {

bool takesFocus(const QWidget &widget)
{
    return widget.focusPolicy() != Qt::NoFocus && widget.isEnabled() && widget.isVisible();
}

// The next (or previous) sibling of `widget` in the focus chain that takes the
// focus at all, whether or not it is a tab stop.
QWidget *siblingInFocusChain(QWidget &widget, bool forward)
{
    for (QWidget *w = forward ? widget.nextInFocusChain() : widget.previousInFocusChain(); w != &widget;
         w = forward ? w->nextInFocusChain() : w->previousInFocusChain()) {
        if (w->parentWidget() == widget.parentWidget() && takesFocus(*w))
            return w;
    }
    return nullptr;
}

} // namespace

EnterButton::EnterButton(QWidget *parent) : QPushButton(parent)
{
    clickOnEnterRelease(*this);
}

void EnterButton::keyPressEvent(QKeyEvent *event)
{
    switch (event->key()) {
    case Qt::Key_Up:
    case Qt::Key_Left:
    case Qt::Key_Down:
    case Qt::Key_Right:
        if (event->modifiers() == Qt::NoModifier || event->modifiers() == Qt::KeypadModifier) {
            const bool forward = event->key() == Qt::Key_Down || event->key() == Qt::Key_Right;
            if (QWidget *next = siblingInFocusChain(*this, forward))
                next->setFocus(forward ? Qt::TabFocusReason : Qt::BacktabFocusReason);
            return;
        }
        break;
    default:
        break;
    }
    QPushButton::keyPressEvent(event);
}
