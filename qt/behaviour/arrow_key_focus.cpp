// SPDX-FileCopyrightText: 2026 Tolvik team
// SPDX-License-Identifier: GPL-3.0-or-later

#include "qt/behaviour/arrow_key_focus.h"

#include "core/forms/focus.h"

#include <QKeyEvent>
#include <QWidget>

namespace {

// Filters the key presses of one button and turns an arrow key into a focus move: the form data
// gives the target's place, its name there finds the widget in the button's window. The form data
// is held by reference, so it must outlive the button.
class ArrowKeyFocus : public QObject
{
public:
    ArrowKeyFocus(QWidget &button, const forms::Form &form, std::size_t place)
        : QObject(&button), m_button(button), m_form(form), m_place(place)
    {
        button.installEventFilter(this);
    }

protected:
    bool eventFilter(QObject * /*watched*/, QEvent *event) override
    {
        if (event->type() != QEvent::KeyPress)
            return false;
        const auto *key = static_cast<QKeyEvent *>(event);
        // Arrows on the keypad carry KeypadModifier, so that one passes; an arrow with Shift, Ctrl
        // or Alt goes on to the button.
        if (key->modifiers() != Qt::NoModifier && key->modifiers() != Qt::KeypadModifier)
            return false;
        switch (key->key()) {
        case Qt::Key_Up:
        case Qt::Key_Left:
        case Qt::Key_Down:
        case Qt::Key_Right: {
            const bool forward = key->key() == Qt::Key_Down || key->key() == Qt::Key_Right;
            if (const auto target = forms::arrowKeyFocus(m_form, m_place, forward)) {
                const std::string_view name = m_form.control(*target).name;
                // The name is a view with its own length and need not end in a null, so the length
                // goes along.
                if (auto *next =
                        m_button.window()->findChild<QWidget *>(QString::fromUtf8(name.data(), qsizetype(name.size()))))
                    next->setFocus(forward ? Qt::TabFocusReason : Qt::BacktabFocusReason);
            }
            // Consumed even where no target was found, else the button's own arrow handling could
            // move the focus.
            return true;
        }
        default:
            return false;
        }
    }

private:
    QWidget &m_button;
    const forms::Form &m_form;
    std::size_t m_place;
};

} // namespace

void moveFocusWithArrowKeys(QWidget &button, const forms::Form &form, std::size_t place)
{
    // The button owns the filter as its QObject parent and deletes it with itself.
    new ArrowKeyFocus(button, form, place);
}
