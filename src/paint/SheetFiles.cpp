/*
 * Turns a puzzle sheet into PDF, SVG or PNG bytes, or draws it on a paged device. WriteSheet picks
 * the format from the suffix, lets Paint fill a memory buffer and passes the finished bytes to
 * WriteWholeFile, so a failed drawing returns before the path is touched. PDF output and printing
 * share PrintSheet, which gives the solution its own page; SVG and PNG use DrawStacked on one tall
 * canvas. SheetPageCount governs both the canvas height and the drawing, which keeps them in step.
 */
#include "paint/SheetFiles.h"

#include <QBuffer>
#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>
#include <QSvgGenerator>
#include <string>

#include "core/store/AtomicFile.h"
#include "paint/PuzzlePage.h"

namespace quadlex {

namespace {

constexpr int kSvgDpi = 96;
constexpr int kPngDpi = 150;
constexpr int kPdfDpi = 300;

// The texts of this file, under the context the catalogs hold them in.
struct Texts {
    // Gives free functions a static tr() without a QObject; under another context name the
    // existing translations would no longer be found.
    Q_DECLARE_TR_FUNCTIONS(SheetFiles)
};

// Draws the pages one below the other, each `page` high.
void DrawStacked(QPainter& p, QSize page, const PuzzleSheet& sheet, bool withSolution)
{
    PuzzlePage::DrawPuzzle(p, QRectF(QPointF(0, 0), page), sheet);
    // The caller's canvas must be SheetPageCount pages high, or the solution falls outside it.
    if (SheetPageCount(sheet, withSolution) > 1)
        PuzzlePage::DrawSolution(p, QRectF(QPointF(0, page.height()), page), sheet);
}

bool PaintPdf(QIODevice& file, const PuzzleSheet& sheet, bool withSolution, const QPageLayout& layout, int dpi)
{
    QPdfWriter pdf(&file);
    // Resolution and layout must be set before PrintSheet, which takes the page rectangle from the
    // device's pixel size.
    pdf.setResolution(dpi);
    pdf.setPageLayout(layout);
    pdf.setTitle(QString::fromStdString(sheet.Name));
    pdf.setCreator(QStringLiteral("Quadlex"));
    return PrintSheet(pdf, sheet, withSolution);
}

bool Paint(QIODevice& file, SheetFormat format, const PuzzleSheet& sheet, bool withSolution)
{
    const QString title = QString::fromStdString(sheet.Name);
    const int pages = SheetPageCount(sheet, withSolution);
    switch (format) {
    case SheetFormat::Pdf:
        return PaintPdf(file, sheet, withSolution,
                        QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Portrait, QMarginsF(0, 0, 0, 0)), kPdfDpi);
    case SheetFormat::Svg: {
        const QSize page = SvgPageSize();
        QSvgGenerator svg;
        svg.setOutputDevice(&file);
        svg.setResolution(kSvgDpi);
        svg.setSize({page.width(), page.height() * pages});
        // The view box equals the size, so one drawing unit is one SVG pixel.
        svg.setViewBox(QRect(0, 0, page.width(), page.height() * pages));
        svg.setTitle(title);
        QPainter p;
        if (!p.begin(&svg))
            return false;
        DrawStacked(p, page, sheet, withSolution);
        // Ending the painter completes the SVG document in the device.
        return p.end();
    }
    case SheetFormat::Png: {
        const QSize page = PngPageSize();
        QImage image(page.width(), page.height() * pages, QImage::Format_RGB32);
        // PNG stores dots per metre: 150 / 0.0254 rounds to 5906.
        image.setDotsPerMeterX(qRound(kPngDpi / 0.0254));
        image.setDotsPerMeterY(qRound(kPngDpi / 0.0254));
        // A new QImage holds uninitialised pixels.
        image.fill(Qt::white);
        QPainter p(&image);
        p.setRenderHint(QPainter::Antialiasing);
        p.setRenderHint(QPainter::TextAntialiasing);
        DrawStacked(p, page, sheet, withSolution);
        p.end();
        return image.save(&file, "PNG");
    }
    }
    // Reached only by a value outside the enum, since every case returns.
    return false;
}

}  // namespace

std::optional<SheetFormat> SheetFormatOf(const QString& path)
{
    // Only the text after the last dot counts: "a.pdf.PNG" gives "png", and a name without a dot
    // gives nothing.
    const QString suffix = QFileInfo(path).suffix().toLower();
    if (suffix == QLatin1String("pdf"))
        return SheetFormat::Pdf;
    if (suffix == QLatin1String("svg"))
        return SheetFormat::Svg;
    if (suffix == QLatin1String("png"))
        return SheetFormat::Png;
    return std::nullopt;
}

int SheetPageCount(const PuzzleSheet& sheet, bool withSolution) { return withSolution && sheet.HasSolution() ? 2 : 1; }

bool PrintSheet(QPagedPaintDevice& device, const PuzzleSheet& sheet, bool withSolution)
{
    QPainter p;
    if (!p.begin(&device))
        return false;
    const QRectF page(0, 0, device.width(), device.height());
    PuzzlePage::DrawPuzzle(p, page, sheet);
    if (SheetPageCount(sheet, withSolution) > 1) {
        // The painter stays active across the page break, and the same rectangle serves both
        // pages.
        device.newPage();
        PuzzlePage::DrawSolution(p, page, sheet);
    }
    return p.end();
}

bool WriteSheet(const QString& path, const PuzzleSheet& sheet, bool withSolution, QString& error)
{
    const std::optional<SheetFormat> format = SheetFormatOf(path);
    if (!format) {
        error = Texts::tr("The file name must end in .pdf, .svg or .png");
        return false;
    }
    QByteArray contents;
    QBuffer buffer(&contents);
    buffer.open(QIODevice::WriteOnly);
    if (!Paint(buffer, *format, sheet, withSolution)) {
        error = Texts::tr("The picture could not be drawn");
        return false;
    }
    buffer.close();
    return WriteWholeFile(path, contents, error);
}

QByteArray SheetPdf(const PuzzleSheet& sheet, bool withSolution, const QPageLayout& layout, int dpi)
{
    QByteArray contents;
    QBuffer buffer(&contents);
    buffer.open(QIODevice::WriteOnly);
    // PaintPdf has destroyed its writer on return, so the buffer can be closed.
    if (!PaintPdf(buffer, sheet, withSolution, layout, dpi))
        return {};
    buffer.close();
    return contents;
}

bool WriteWholeFile(const QString& path, const QByteArray& contents, QString& error)
{
    std::string why;
    // The path goes over in the system's file name encoding; the contents keep their length, zero
    // bytes included.
    if (AtomicWriteFile(QFile::encodeName(path).toStdString(), contents.toStdString(), why))
        return true;
    error = QString::fromLocal8Bit(why.c_str());
    return false;
}

QSize SvgPageSize() { return QPageSize(QPageSize::A4).sizePixels(kSvgDpi); }
// At 150 dpi a page is 1240 by 1754 pixels, so a PNG with the solution is 3508 high.
QSize PngPageSize() { return QPageSize(QPageSize::A4).sizePixels(kPngDpi); }

}  // namespace quadlex
