// SPDX-FileCopyrightText: 2026 Tolvik team
// SPDX-License-Identifier: GPL-3.0-or-later

#include "qt/controls/program_icon.h"

#include "program_icon_pixels.h"

#include <QImage>
#include <QPixmap>

// Builds one icon from the compiled-in square drawings, a pixmap for each, among which Qt picks by
// the size asked for.
QIcon programIcon()
{
    QIcon icon;
    for (const RenderedIcon &rendered : renderedIcons) {
        // The image only wraps the compiled-in pixels; fromImage then makes the pixmap from them.
        const QImage image(reinterpret_cast<const uchar *>(rendered.pixels), rendered.size, rendered.size,
                           QImage::Format_ARGB32_Premultiplied);
        icon.addPixmap(QPixmap::fromImage(image));
    }
    return icon;
}
