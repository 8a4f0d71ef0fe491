#pragma once
// A puzzle sheet on a printer or in a file. A paged device (a printer, a PDF) gets a page per
// part: the puzzle page, then the solution page. An SVG or PNG is one picture, so the solution
// page goes below the puzzle page. A file is drawn in memory, then put in place as the INI
// files are (core/store/AtomicFile): the old file stays whole until the new one is on the disk,
// and what is no regular file (a FIFO, a link to a device) is refused, not replaced.
#include <QByteArray>
#include <QPageLayout>
#include <QSize>
#include <QString>
#include <optional>

#include "core/play/PuzzleSheet.h"

class QPagedPaintDevice;

namespace quadlex {

enum class SheetFormat { Pdf, Svg, Png };

// The format a file name asks for by its suffix (any case); nothing for any other suffix.
std::optional<SheetFormat> SheetFormatOf(const QString& path);

// The parts that go on paper: the puzzle, and the solution when asked for and known.
int SheetPageCount(const PuzzleSheet& sheet, bool withSolution);

// Draws the pages on `device`. False when the device can't be painted on.
bool PrintSheet(QPagedPaintDevice& device, const PuzzleSheet& sheet, bool withSolution);

// Writes the sheet to `path` in the format its suffix names. False, with the reason in
// `error`, when it could not be written (the file is then left as it was).
bool WriteSheet(const QString& path, const PuzzleSheet& sheet, bool withSolution, QString& error);

// The sheet as a PDF document of pages laid out as `layout` says, at `dpi`: what a printer
// set to print into a file would write. Empty when it could not be drawn.
QByteArray SheetPdf(const PuzzleSheet& sheet, bool withSolution, const QPageLayout& layout, int dpi);

// Puts `contents` in place of `path` as WriteSheet does. False with the reason in `error`.
bool WriteWholeFile(const QString& path, const QByteArray& contents, QString& error);

// The size of one page in an SVG (CSS pixels) and a PNG (pixels): A4 at 96 and 150 dots per
// inch.
QSize SvgPageSize();
QSize PngPageSize();

}  // namespace quadlex
