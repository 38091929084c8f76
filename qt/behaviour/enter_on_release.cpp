// SPDX-FileCopyrightText: 2026 Tolvik team
// SPDX-License-Identifier: GPL-3.0-or-later

#include "qt/behaviour/enter_on_release.h"

#include <QAbstractButton>
#include <QKeyEvent>

namespace {

// Pairs an Enter press with its release through m_enterDown: a first press sets it, and the
// release that clicks clears it, as does losing the focus or being hidden in between. Return and
// keypad Enter share the one flag.
class EnterOnRelease : public QObject
{
public:
    explicit EnterOnRelease(QAbstractButton &button) : QObject(&button), m_button(button)
    {
        button.installEventFilter(this);
    }

protected:
    bool eventFilter(QObject * /*watched*/, QEvent *event) override
    {
        switch (event->type()) {
        case QEvent::KeyPress:
            if (!isEnterKey(*event))
                return false;
            if (!static_cast<QKeyEvent *>(event)->isAutoRepeat())
                m_enterDown = true;
            // Consumed, repeats included, since a QPushButton with autoDefault would click on the
            // press itself.
            return true;
        case QEvent::KeyRelease:
            if (!isEnterKey(*event))
                return false;
            if (m_enterDown && !static_cast<QKeyEvent *>(event)->isAutoRepeat()) {
                // Cleared before the click, whose slots may open a modal dialog and send further
                // events through this filter.
                m_enterDown = false;
                m_button.click();
            }
            return true;
        case QEvent::FocusOut:
        case QEvent::Hide: // as its window closes, too
            m_enterDown = false;
            // Only the press is forgotten; the button still gets the event.
            return false;
        default:
            return false;
        }
    }

private:
    // Only for key events, as the cast is unchecked.
    static bool isEnterKey(const QEvent &event)
    {
        const int key = static_cast<const QKeyEvent &>(event).key();
        return key == Qt::Key_Return || key == Qt::Key_Enter;
    }

    QAbstractButton &m_button;
    bool m_enterDown = false;
};

} // namespace

void clickOnEnterRelease(QAbstractButton &button)
{
    new EnterOnRelease(button);
}
