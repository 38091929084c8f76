// SPDX-FileCopyrightText: 2026 Tolvik team
// SPDX-License-Identifier: GPL-3.0-or-later

#include "qt/forms/form_dialog.h"

#include "qt/behaviour/activation_kept.h"
#include "qt/forms/form_setup.h"

#include <QApplication>
#include <QKeyEvent>

FormDialog::FormDialog(QWidget *parent) : QDialog(parent) {}

FormDialog::~FormDialog() = default;

void FormDialog::setVisible(bool visible)
{
    // Polished (so built) before Qt creates the native window, which then
    // gets the form's border, size and position from the start.
    if (visible)
        ensurePolished();
    QDialog::setVisible(visible);
}

bool FormDialog::event(QEvent *event)
{
    if (!m_built) {
        // Qt asks every new widget to polish itself early, from the event
        // loop; a dialog waits for its first showing instead.
        if (event->type() == QEvent::PolishRequest)
            return true;
        if (event->type() == QEvent::Polish) {
            m_built = true;
            buildForm();
        }
    }
    return QDialog::event(event);
}

void FormDialog::keyPressEvent(QKeyEvent *event)
{
    switch (event->key()) {
    case Qt::Key_Escape:
    case Qt::Key_Return:
    case Qt::Key_Enter:
        return;
    default:
        QDialog::keyPressEvent(event);
    }
}

void FormDialog::showEvent(QShowEvent *event)
{
    m_activation = std::make_unique<ActivationKept>();
    QDialog::showEvent(event);
    showFocusFrame(*this);
    // The focus goes where it was at the last closing (at the first showing,
    // to the first tab stop), and it goes there now, not when the window
    // system activates the dialog: some (Wine) activate it late, or so that
    // Qt gives the dialog no focus at all, and the first Enter would be lost.
    QWidget *focus = m_lastFocus;
    for (QWidget *w = nextInFocusChain(); focus == nullptr && w != this; w = w->nextInFocusChain()) {
        if ((w->focusPolicy() & Qt::TabFocus) != 0 && w->isEnabled() && isAncestorOf(w))
            focus = w;
    }
    if (focus != nullptr)
        focus->setFocus(Qt::ActiveWindowFocusReason);
}

void FormDialog::hideEvent(QHideEvent *event)
{
    m_lastFocus = focusWidget();
    QDialog::hideEvent(event);
    m_activation.reset();
}
