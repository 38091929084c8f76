// SPDX-FileCopyrightText: 2026 Tolvik team
// SPDX-License-Identifier: GPL-3.0-or-later

#include "qt/behaviour/screen_fit.h"

#include "core/forms/screen_fit.h"

#include <QApplication>
#include <QEvent>
#include <QMargins>
#include <QScreen>
#include <QWidget>
#include <QWindow>

namespace {

// forms::fitInside, with Qt's rectangles.
QPoint fitInside(const QRect &frame, const QRect &available)
{
    // Only a position comes back: the frame's size is never changed to make it fit.
    const forms::Point fitted = forms::fitInside({frame.x(), frame.y(), frame.width(), frame.height()},
                                                 {available.x(), available.y(), available.width(), available.height()});
    return {fitted.x, fitted.y};
}

// Null margins stand for "not known yet", as before the native window exists or while the widget
// is hidden; a frameless window gives the same.
QMargins knownFrameMargins(const QWidget &widget)
{
    const QWindow *window = widget.windowHandle();
    return window != nullptr && widget.isVisible() ? window->frameMargins() : QMargins();
}

// A position in a gap between screens or beyond them is on none, so the window's own screen stands
// in; callers still check for null.
QScreen *screenOf(const QWidget &window, QPoint position)
{
    if (QScreen *screen = QGuiApplication::screenAt(position))
        return screen;
    return window.screen();
}

// Waits for the window, once shown, to be exposed (its frame is the window
// system's by then) and fits it on its screen.
class ScreenFit : public QObject
{
public:
    explicit ScreenFit(QWidget &window) : QObject(&window), m_window(window) { window.installEventFilter(this); }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        // Expose goes to the native window, not to the widget, so each Show puts the filter on the
        // window handle as well.
        if (watched == &m_window && event->type() == QEvent::Show && m_window.windowHandle() != nullptr) {
            m_window.windowHandle()->removeEventFilter(this);
            m_window.windowHandle()->installEventFilter(this);
        } else if (watched == m_window.windowHandle() && event->type() == QEvent::Expose &&
                   m_window.windowHandle()->isExposed()) {
            // One fit for each showing: later exposes leave the window where the user moved it,
            // until the next Show installs the filter again.
            m_window.windowHandle()->removeEventFilter(this);
            fit();
        }
        return false;
    }

private:
    void fit()
    {
        const QRect frame = m_window.frameGeometry();
        const QScreen *screen = screenOf(m_window, frame.center());
        if (screen == nullptr)
            return;
        const QPoint fitted = fitInside(frame, screen->availableGeometry());
        // QWidget::move places the frame's corner, the point that frameGeometry starts from, so no
        // frame margin needs to be added or taken off.
        if (fitted != frame.topLeft())
            m_window.move(fitted);
    }

    QWidget &m_window;
};

} // namespace

QPoint fittedPosition(const QWidget &window, QPoint position)
{
    const QScreen *screen = screenOf(window, position);
    if (screen == nullptr)
        return position;
    QMargins margins = knownFrameMargins(window);
    // Borrows the frame of the first shown window that has one; where none has, the margins stay
    // null and the bare size is fitted.
    if (margins.isNull()) {
        const QWidgetList shown = QApplication::topLevelWidgets();
        for (const QWidget *other : shown) {
            margins = knownFrameMargins(*other);
            if (!margins.isNull())
                break;
        }
    }
    // The position is the frame's corner, so only the size grows: 400 by 300 with margins of 8
    // left, right and bottom and 31 on top is fitted as 416 by 339.
    return fitInside(QRect(position, window.size().grownBy(margins)), screen->availableGeometry());
}

void keepOnScreen(QWidget &window)
{
    new ScreenFit(window);
}
