// SPDX-FileCopyrightText: 2026 Tolvik team
// SPDX-License-Identifier: GPL-3.0-or-later

#include "behaviour/arrow_key_focus.h"

#include <QKeyEvent>
#include <QWidget>

namespace {

// Turns plain arrow presses on a widget into focus moves among its siblings.
// moveFocusWithArrowKeys attaches a filter object, which walks the focus chain to a sibling that
// can take the focus and hands it over.
bool takesFocus(const QWidget &widget)
{
    return widget.focusPolicy() != Qt::NoFocus && widget.isEnabled() && widget.isVisible();
}

// The next (or previous) sibling of `widget` in the focus chain that takes the
// focus at all, whether or not it is a tab stop.
QWidget *siblingInFocusChain(QWidget &widget, bool forward)
{
    // The chain is a ring, so the walk ends once it is back at `widget`; with no suitable sibling
    // the result is null.
    for (QWidget *w = forward ? widget.nextInFocusChain() : widget.previousInFocusChain(); w != &widget;
         w = forward ? w->nextInFocusChain() : w->previousInFocusChain()) {
        if (w->parentWidget() == widget.parentWidget() && takesFocus(*w))
            return w;
    }
    return nullptr;
}

class ArrowKeyFocus : public QObject
{
public:
    explicit ArrowKeyFocus(QWidget &widget) : QObject(&widget), m_widget(widget) { widget.installEventFilter(this); }

protected:
    bool eventFilter(QObject * /*watched*/, QEvent *event) override
    {
        if (event->type() != QEvent::KeyPress)
            return false;
        const auto *key = static_cast<QKeyEvent *>(event);
        // Keypad arrows carry KeypadModifier and count as plain; an arrow with Shift or Ctrl goes
        // on to the widget.
        if (key->modifiers() != Qt::NoModifier && key->modifiers() != Qt::KeypadModifier)
            return false;
        switch (key->key()) {
        case Qt::Key_Up:
        case Qt::Key_Left:
        case Qt::Key_Down:
        case Qt::Key_Right: {
            const bool forward = key->key() == Qt::Key_Down || key->key() == Qt::Key_Right;
            if (QWidget *next = siblingInFocusChain(m_widget, forward))
                next->setFocus(forward ? Qt::TabFocusReason : Qt::BacktabFocusReason);
            // Consumed even when no sibling was found, so the widget itself does not act on a
            // plain arrow.
            return true;
        }
        default:
            return false;
        }
    }

private:
    QWidget &m_widget;
};

} // namespace

void moveFocusWithArrowKeys(QWidget &widget)
{
    new ArrowKeyFocus(widget);
}
