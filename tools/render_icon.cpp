// Renders the program icon, drawn as a 32 x 32 pixel image, at larger sizes
// for launchers and HiDPI screens: PNG by whole-number pixel scaling, or SVG
// with a square per pixel, so the drawing stays sharp at any size.
// An .ico output (for Windows) is a PNG-like write through Qt's ICO plugin.
// usage: render_icon SOURCE OUTPUT.png|OUTPUT.ico [SIZE] | render_icon SOURCE OUTPUT.svg

#include <QColor>
#include <QCoreApplication>
#include <QFile>
#include <QImage>
#include <QTextStream>

#include <cstdio>

namespace {

bool writeSvg(const QImage &image, const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Text))
        return false;
    QTextStream out(&file);
    out << "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"" << image.width() << "\" height=\"" << image.height()
        << "\" viewBox=\"0 0 " << image.width() << ' ' << image.height() << "\" shape-rendering=\"crispEdges\">\n";
    for (int y = 0; y < image.height(); ++y) {
        // One rectangle per run of equal pixels in a row.
        for (int x = 0; x < image.width();) {
            const QRgb pixel = image.pixel(x, y);
            int run = 1;
            while (x + run < image.width() && image.pixel(x + run, y) == pixel)
                ++run;
            if (qAlpha(pixel) != 0) {
                out << "<rect x=\"" << x << "\" y=\"" << y << "\" width=\"" << run << "\" height=\"1\" fill=\""
                    << QColor(pixel).name() << "\"/>\n";
            }
            x += run;
        }
    }
    out << "</svg>\n";
    return out.status() == QTextStream::Ok;
}

} // namespace

int main(int argc, char *argv[])
{
    QCoreApplication application(argc, argv);
    const QStringList args = QCoreApplication::arguments();
    if (args.size() < 3) {
        std::fprintf(stderr, "usage: render_icon SOURCE OUTPUT.png SIZE | render_icon SOURCE OUTPUT.svg\n");
        return 2;
    }
    const QImage source = QImage(args[1]).convertToFormat(QImage::Format_ARGB32);
    if (source.isNull()) {
        std::fprintf(stderr, "render_icon: cannot read %s\n", qPrintable(args[1]));
        return 1;
    }
    if (args[2].endsWith(QLatin1String(".svg")))
        return writeSvg(source, args[2]) ? 0 : 1;

    const int size = args.size() > 3 ? args[3].toInt() : source.width();
    if (size <= 0 || size % source.width() != 0) {
        std::fprintf(stderr, "render_icon: size must be a multiple of %d\n", source.width());
        return 2;
    }
    return source.scaled(size, size, Qt::IgnoreAspectRatio, Qt::FastTransformation).save(args[2]) ? 0 : 1;
}
