#include "paint/PuzzlePage.h"

#include <QCoreApplication>
#include <QFontMetricsF>
#include <QPainter>
#include <algorithm>
#include <cmath>
#include <utility>
#include <vector>

namespace quadlex {

namespace {

constexpr double kMargin = 150;
constexpr double kTitleTop = kMargin;
constexpr double kRulesTop = kTitleTop + 120;
constexpr double kHowTop = kRulesTop + 70;
constexpr double kGridTop = kMargin + 320;
constexpr double kLargestCell = 250;   // 25 mm on A4: a 3 x 3 grid should not fill the page
constexpr double kTileSize = 110;      // a pool letter's box
constexpr double kTileGap = 20;
constexpr double kPoolGap = 110;       // between the grid and the pool's heading
constexpr double kHeadingHeight = 80;
constexpr double kCluesGap = 70;       // between the pool and the clues
constexpr int kClueFont = 34;

// The texts of this file, under the context the catalogs hold them in.
struct Texts {
    Q_DECLARE_TR_FUNCTIONS(PuzzlePage)
};

QFont PageFont(int px, bool bold = false)
{
    QFont f = BoardInks::Print().font;
    f.setPixelSize(px);
    f.setBold(bold);
    return f;
}

// One line of text from `top`, cut with "..." where the page is too narrow for it.
void DrawLine(QPainter& p, const QFont& font, double top, double width, const QString& text)
{
    p.setFont(font);
    const QFontMetricsF fm(font);
    p.drawText(QRectF(kMargin, top, width - 2 * kMargin, fm.height()), Qt::AlignLeft | Qt::AlignTop,
               fm.elidedText(text, Qt::ElideRight, width - 2 * kMargin));
}

// Maps a page of page units onto `device`, fills it with paper and writes the title and the
// rules' line. The caller restores the painter.
QSizeF BeginPage(QPainter& p, const QRectF& device, const PuzzleSheet& sheet, const QString& title)
{
    const QSizeF page = PuzzlePage::PageUnits(device.size());
    p.save();
    p.translate(device.topLeft());
    p.scale(device.width() / page.width(), device.width() / page.width());
    p.fillRect(QRectF(QPointF(0, 0), page), BoardInks::Print().paper);
    p.setPen(BoardInks::Print().plain);
    DrawLine(p, PageFont(80, true), kTitleTop, page.width(), title);
    std::string rules = sheet.SizeLine + "  \u00b7  " + sheet.DictionaryLine + "  \u00b7  " + sheet.UniqueLine;
    if (!sheet.LevelLine.empty())
        rules += "  \u00b7  " + sheet.LevelLine;
    DrawLine(p, PageFont(40), kRulesTop, page.width(), QString::fromStdString(rules));
    return page;
}

BoardCells SheetBoard(const PuzzleSheet& sheet, const std::string& grid)
{
    return {sheet.Size, sheet.Size, SheetCells(grid, sheet.Start, sheet.Size), false};
}

// One line of the clues: a heading or a numbered clue, wrapped to the page's width.
struct ClueLine {
    QFont font;
    QString text;
    double gapAbove = 0;
};

std::vector<ClueLine> ClueLines(const PuzzleSheet& sheet)
{
    std::vector<ClueLine> lines;
    for (const auto& [heading, clues] : {std::pair{Texts::tr("Across"), &sheet.Across}, {Texts::tr("Down"), &sheet.Down}}) {
        if (clues->empty())
            continue;
        lines.push_back({PageFont(40, true), heading, lines.empty() ? 0.0 : 30.0});
        for (std::size_t i = 0; i < clues->size(); ++i)
            lines.push_back({PageFont(kClueFont), Texts::tr("%1. %2").arg(i + 1).arg(QString::fromStdString((*clues)[i])), 4});
    }
    return lines;
}

double LineHeight(const ClueLine& line, double width)
{
    return line.gapAbove + QFontMetricsF(line.font).boundingRect(QRectF(0, 0, width, 1e6), Qt::TextWordWrap, line.text).height();
}

// The clues from `top`, each wrapped to the page's width.
void DrawClues(QPainter& p, const PuzzleSheet& sheet, double top, double width)
{
    for (const ClueLine& line : ClueLines(sheet)) {
        const double height = LineHeight(line, width - 2 * kMargin);
        p.setFont(line.font);
        p.drawText(QRectF(kMargin, top + line.gapAbove, width - 2 * kMargin, height - line.gapAbove),
                   Qt::AlignLeft | Qt::AlignTop | Qt::TextWordWrap, line.text);
        top += height;
    }
}

}  // namespace

struct PuzzlePage::Layout {
    QRectF grid;
    int tilesPerRow = 1;
    int tileRows = 0;
    double poolTop = 0;   // the pool's heading
    double cluesTop = 0;  // the clues' first heading, below the pool
};

QSizeF PuzzlePage::PageUnits(QSizeF deviceSize)
{
    if (deviceSize.width() <= 0)
        return {kPageWidth, kPageWidth};
    return {kPageWidth, kPageWidth * deviceSize.height() / deviceSize.width()};
}

PuzzlePage::Layout PuzzlePage::LayOut(QSizeF page, const PuzzleSheet& sheet)
{
    Layout l;
    const double usable = page.width() - 2 * kMargin;
    l.tilesPerRow = std::max(1, static_cast<int>((usable + kTileGap) / (kTileSize + kTileGap)));
    const int pool = static_cast<int>(sheet.Pool.size());
    l.tileRows = (pool + l.tilesPerRow - 1) / l.tilesPerRow;
    const double poolHeight = kPoolGap + kHeadingHeight + l.tileRows * (kTileSize + kTileGap);
    double cluesHeight = 0;
    for (const ClueLine& line : ClueLines(sheet))
        cluesHeight += LineHeight(line, usable);
    if (cluesHeight > 0)
        cluesHeight += kCluesGap;
    const int n = std::max(1, sheet.Size);
    // As large as the page allows below the texts and above the pool and the clues, up to
    // kLargestCell.
    const double side = std::max(
        0.0, std::min({usable, n * kLargestCell, page.height() - kGridTop - poolHeight - cluesHeight - kMargin}));
    l.grid = QRectF((page.width() - side) / 2, kGridTop, side, side);
    l.poolTop = l.grid.bottom() + kPoolGap;
    l.cluesTop = l.poolTop + kHeadingHeight + l.tileRows * (kTileSize + kTileGap) + kCluesGap;
    return l;
}

QRectF PuzzlePage::GridRect(QSizeF page, const PuzzleSheet& sheet) { return LayOut(page, sheet).grid; }

QRectF PuzzlePage::CellRect(QSizeF page, const PuzzleSheet& sheet, int col, int row)
{
    const QRectF grid = GridRect(page, sheet);
    const QSize extent = PuzzlePainter::Extent(sheet.Size, sheet.Size);
    const double scale = grid.width() / extent.width();
    const QRect cell = PuzzlePainter::CellRect(col, row);
    return {grid.left() + cell.left() * scale, grid.top() + cell.top() * scale, cell.width() * scale,
            cell.height() * scale};
}

void PuzzlePage::DrawPuzzle(QPainter& p, const QRectF& device, const PuzzleSheet& sheet)
{
    const QSizeF page = BeginPage(p, device, sheet, QString::fromStdString(sheet.Name));
    const Layout l = LayOut(page, sheet);
    DrawLine(p, PageFont(36), kHowTop, page.width(),
             Texts::tr("Place the letters below on the grid so that every row and every column is a word."));
    PuzzlePainter(p, BoardInks::Print()).DrawBoard(SheetBoard(sheet, sheet.Start), l.grid);

    // The pool: each letter in a box of its own, in rows centred under the grid.
    DrawLine(p, PageFont(44, true), l.poolTop, page.width(), Texts::tr("Available Letters"));
    const QFont letters = PageFont(static_cast<int>(kTileSize * 0.7));
    p.setFont(letters);
    const BoardInks paper = BoardInks::Print();
    const int perRow = l.tilesPerRow;
    for (int i = 0; i < static_cast<int>(sheet.Pool.size()); ++i) {
        const int row = i / perRow, col = i % perRow;
        const int inRow = std::min(perRow, static_cast<int>(sheet.Pool.size()) - row * perRow);
        const double rowWidth = inRow * kTileSize + (inRow - 1) * kTileGap;
        const QRectF tile((page.width() - rowWidth) / 2 + col * (kTileSize + kTileGap),
                          l.poolTop + kHeadingHeight + row * (kTileSize + kTileGap), kTileSize, kTileSize);
        p.setPen(QPen(paper.line, 3));
        p.drawRect(tile);
        p.setPen(paper.plain);
        p.drawText(tile, Qt::AlignCenter, QString(QLatin1Char(sheet.Pool[static_cast<std::size_t>(i)])));
    }
    p.setPen(paper.plain);
    DrawClues(p, sheet, l.cluesTop, page.width());
    p.restore();
}

void PuzzlePage::DrawSolution(QPainter& p, const QRectF& device, const PuzzleSheet& sheet)
{
    const QSizeF page = BeginPage(p, device, sheet, Texts::tr("Solution: %1").arg(QString::fromStdString(sheet.Name)));
    const Layout l = LayOut(page, sheet);
    // The same place and size as on the puzzle page, so the two can be laid on one another.
    PuzzlePainter(p, BoardInks::Print()).DrawBoard(SheetBoard(sheet, sheet.Solution), l.grid);
    p.restore();
}

}  // namespace quadlex
