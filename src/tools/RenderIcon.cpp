// Build tool: draws the SVG icon as the PNG files of the sizes a desktop's icon theme looks for,
// so that every bitmap comes from the one drawing. Needs no display.
//
//   quadlex_render_icon SVG OUT_DIR SIZE...   writes OUT_DIR/<S>x<S>/apps/<name of SVG>.png
#include <QDir>
#include <QFileInfo>
#include <QImage>
#include <QPainter>
#include <QSvgRenderer>
#include <cstdio>

int main(int argc, char** argv)
{
    if (argc < 4) {
        std::fputs("Usage: quadlex_render_icon SVG OUT_DIR SIZE...\n", stderr);
        return 2;
    }
    // No application object: drawing strokes into an image needs neither a display nor a font,
    // and without one Qt has nothing to say about the session (XDG_RUNTIME_DIR) in the build's
    // output.
    const QString svg = QString::fromLocal8Bit(argv[1]);
    const QString outDir = QString::fromLocal8Bit(argv[2]);
    QSvgRenderer renderer(svg);
    if (!renderer.isValid()) {
        std::fprintf(stderr, "quadlex_render_icon: %s is not a readable SVG file\n", argv[1]);
        return 1;
    }
    const QString name = QFileInfo(svg).completeBaseName() + ".png";
    for (int i = 3; i < argc; ++i) {
        bool ok = false;
        const int size = QString::fromLocal8Bit(argv[i]).toInt(&ok);
        if (!ok || size < 1 || size > 1024) {
            std::fprintf(stderr, "quadlex_render_icon: bad size '%s'\n", argv[i]);
            return 2;
        }
        QImage image(size, size, QImage::Format_ARGB32_Premultiplied);
        image.fill(Qt::transparent);
        QPainter painter(&image);
        painter.setRenderHint(QPainter::Antialiasing);
        renderer.render(&painter);
        painter.end();
        const QString dir = QStringLiteral("%1/%2x%2/apps").arg(outDir).arg(size);
        const QString file = dir + '/' + name;
        if (!QDir().mkpath(dir) || !image.save(file, "PNG")) {
            std::fprintf(stderr, "quadlex_render_icon: cannot write %s\n", qPrintable(file));
            return 1;
        }
    }
    return 0;
}
