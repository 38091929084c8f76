// SPDX-FileCopyrightText: 2026 Tolvik team
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/link_label.h"

#include "ui/colour_contrast.h"

#include <QMouseEvent>

// Keeps a label's text colour legible as palettes change and turns left-button releases into
// clicks. The form's colour is recorded once, at polish, and every later choice starts from that
// record, not from the colour now shown, so the label can return to the form's colour when the
// background allows it.
bool LinkLabel::event(QEvent *event)
{
    // The colour the form gives the label is set by the time it is polished.
    if (event->type() == QEvent::Polish && !m_formColour.isValid()) {
        m_formColour = palette().color(QPalette::Active, QPalette::WindowText);
        keepReadable();
    }
    return QLabel::event(event);
}

void LinkLabel::changeEvent(QEvent *event)
{
    QLabel::changeEvent(event);
    if (event->type() == QEvent::PaletteChange && m_formColour.isValid() && !m_recolouring)
        keepReadable();
}

void LinkLabel::keepReadable()
{
    const QPalette current = palette();
    const QColor colour = colour::readableColour(m_formColour, current.color(QPalette::Active, QPalette::Link),
                                                 current.color(QPalette::Active, QPalette::Window));
    if (colour == current.color(QPalette::Active, QPalette::WindowText))
        return;
    QPalette recoloured = current;
    recoloured.setColor(QPalette::Active, QPalette::WindowText, colour);
    recoloured.setColor(QPalette::Inactive, QPalette::WindowText, colour);
    // setPalette sends PaletteChange before it returns; the flag keeps changeEvent from calling
    // back into this method.
    m_recolouring = true;
    setPalette(recoloured);
    m_recolouring = false;
}

void LinkLabel::mouseReleaseEvent(QMouseEvent *event)
{
    QLabel::mouseReleaseEvent(event);
    // A press dragged off the label and released outside gives no click.
    if (event->button() == Qt::LeftButton && rect().contains(event->position().toPoint()))
        Q_EMIT clicked();
}
