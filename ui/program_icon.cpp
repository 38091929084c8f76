/*
 * Decodes the built-in XPM on the first call, then makes each pixmap from that image.
 */
#include "ui/program_icon.h"

#include "res/tolvik.xpm"

#include <QImage>

QPixmap programIcon()
{
    static const QImage icon(tolvik_xpm);
    return QPixmap::fromImage(icon);
}
