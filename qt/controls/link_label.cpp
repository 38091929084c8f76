// SPDX-FileCopyrightText: 2026 Tolvik team
// SPDX-License-Identifier: GPL-3.0-or-later

#include "qt/controls/link_label.h"

#include "core/forms/colour_contrast.h"

#include <QMouseEvent>

// Keeps the text readable and turns a left click into a signal. The first polish records the
// form's colour; each later palette change works from that record, not from the colour last shown,
// so the form's colour can come back when the background suits it again.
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
    // Before the first polish there is no form colour to judge yet.
    if (event->type() == QEvent::PaletteChange && m_formColour.isValid() && !m_recolouring)
        keepReadable();
}

void LinkLabel::keepReadable()
{
    const QPalette current = palette();
    const auto shared = [](const QColor &c) {
        const QColor rgb = c.toRgb();
        return forms::Colour{std::uint8_t(rgb.red()), std::uint8_t(rgb.green()), std::uint8_t(rgb.blue())};
    };
    const forms::Colour readable =
        forms::readableColour(shared(m_formColour), shared(current.color(QPalette::Active, QPalette::Link)),
                              shared(current.color(QPalette::Active, QPalette::Window)));
    const QColor colour(readable.red, readable.green, readable.blue);
    if (colour == current.color(QPalette::Active, QPalette::WindowText))
        return;
    QPalette recoloured = current;
    recoloured.setColor(QPalette::Active, QPalette::WindowText, colour);
    // The inactive group gets the colour too, so the link looks the same when its window loses the
    // activation.
    recoloured.setColor(QPalette::Inactive, QPalette::WindowText, colour);
    // setPalette sends PaletteChange before it returns, which comes back into changeEvent; the
    // flag stops a second round.
    m_recolouring = true;
    setPalette(recoloured);
    m_recolouring = false;
}

void LinkLabel::mouseReleaseEvent(QMouseEvent *event)
{
    QLabel::mouseReleaseEvent(event);
    // A press dragged off the label and released outside is no click.
    if (event->button() == Qt::LeftButton && rect().contains(event->position().toPoint()))
        Q_EMIT clicked();
}
