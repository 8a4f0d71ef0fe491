#include "paint/PuzzlePainter.h"

#include <QFontMetrics>
#include <QPainter>
#include <QPolygon>
#include <algorithm>

namespace quadlex {

namespace {

// The wrong letter's flag: a small triangle in the cell's top-right corner, clear of the glyph.
QPolygon WrongMark(const QRect& cell)
{
    constexpr int size = 8;
    const int right = cell.right() - 2, top = cell.top() + 2;
    return QPolygon({{right - size, top}, {right, top}, {right, top + size}});
}

}  // namespace

BoardInks BoardInks::Print()
{
    BoardInks inks;
    inks.paper = inks.focus = QColor(Qt::white);
    inks.line = inks.plain = inks.right = inks.wrong = QColor(Qt::black);
    inks.font = QFont(QStringLiteral("Arial"));
    inks.font.setPixelSize(PuzzlePainter::kLetterPx);
    return inks;
}

QSize PuzzlePainter::Extent(int cols, int rows)
{
    return {cols * kPitch + 2 * kBorder, rows * kPitch + 2 * kBorder};
}

QRect PuzzlePainter::CellRect(int col, int row)
{
    return {kBorder + col * kPitch, kBorder + row * kPitch, kCellSize, kCellSize};
}

PuzzlePainter::PuzzlePainter(QPainter& painter, BoardInks inks) : m_painter(painter), m_inks(std::move(inks)) {}

void PuzzlePainter::DrawBoard(const BoardCells& board, const QRectF& target)
{
    const QSize extent = Extent(board.cols, board.rows);
    m_painter.save();
    m_painter.translate(target.topLeft());
    m_painter.scale(target.width() / extent.width(), target.height() / extent.height());
    DrawBoard(board, QRect(QPoint(0, 0), extent));
    m_painter.restore();
}

void PuzzlePainter::DrawBoard(const BoardCells& board, const QRect& visible)
{
    QPainter& p = m_painter;
    const QSize extent = Extent(board.cols, board.rows);
    const QRect outer(0, 0, std::min(visible.width(), extent.width()), std::min(visible.height(), extent.height()));
    p.save();
    if (!m_inks.Desktop()) {
        DrawPaperBoard(board);
        p.restore();
        return;
    }
    p.fillRect(outer, m_inks.paper);
    DrawBevel(outer);
    p.setClipRect(outer.adjusted(kBorder, kBorder, -kBorder, -kBorder));

    const int right = kBorder + board.cols * kPitch - 1;
    const int bottom = kBorder + board.rows * kPitch - 1;
    p.setPen(m_inks.line);
    for (int c = 0; c < board.cols; ++c)
        p.drawLine(kBorder + c * kPitch + kCellSize, kBorder, kBorder + c * kPitch + kCellSize, bottom);
    for (int r = 0; r < board.rows; ++r)
        p.drawLine(kBorder, kBorder + r * kPitch + kCellSize, right, kBorder + r * kPitch + kCellSize);

    for (int r = 0; r < board.rows; ++r)
        for (int c = 0; c < board.cols; ++c)
            DrawCell(board.At(c, r), CellRect(c, r), board.focused);
    p.restore();
}

void PuzzlePainter::DrawPaperBoard(const BoardCells& board)
{
    QPainter& p = m_painter;
    p.fillRect(QRect(QPoint(0, 0), Extent(board.cols, board.rows)), m_inks.paper);
    for (int r = 0; r < board.rows; ++r)
        for (int c = 0; c < board.cols; ++c)
            DrawCell(board.At(c, r), CellRect(c, r), board.focused);
    // Lines drawn as strokes, not left as gaps between the cells: a printer or a viewer at a
    // low resolution keeps a thin stroke but may close a thin gap.
    const double right = kBorder + board.cols * kPitch - 1, bottom = kBorder + board.rows * kPitch - 1;
    p.setPen(QPen(m_inks.line, kLineWidth, Qt::SolidLine, Qt::FlatCap));
    for (int c = 1; c < board.cols; ++c)
        p.drawLine(QLineF(kBorder + c * kPitch - 0.5, kBorder, kBorder + c * kPitch - 0.5, bottom));
    for (int r = 1; r < board.rows; ++r)
        p.drawLine(QLineF(kBorder, kBorder + r * kPitch - 0.5, right, kBorder + r * kPitch - 0.5));
    // The frame as wide on every side: from one unit outside the extent's top-left corner to
    // its bottom-right one, where the last line's room joins it.
    constexpr double frame = kBorder + kLineWidth;
    p.setPen(QPen(m_inks.line, frame, Qt::SolidLine, Qt::SquareCap, Qt::MiterJoin));
    p.setBrush(Qt::NoBrush);
    p.drawRect(QRectF(kBorder - frame / 2, kBorder - frame / 2, right - kBorder + frame, bottom - kBorder + frame));
}

void PuzzlePainter::DrawBevel(const QRect& outer)
{
    QPainter& p = m_painter;
    // The sunken border of a desktop string grid.
    p.setPen(m_inks.bevelShadow);
    p.drawLine(outer.topLeft(), outer.topRight());
    p.drawLine(outer.topLeft(), outer.bottomLeft());
    p.setPen(m_inks.bevelDark);
    p.drawLine(outer.left() + 1, outer.top() + 1, outer.right() - 1, outer.top() + 1);
    p.drawLine(outer.left() + 1, outer.top() + 1, outer.left() + 1, outer.bottom() - 1);
    p.setPen(m_inks.bevelLight);
    p.drawLine(outer.bottomLeft(), outer.bottomRight());
    p.drawLine(outer.topRight(), outer.bottomRight());
    p.setPen(m_inks.bevelFace);
    p.drawLine(outer.left() + 1, outer.bottom() - 1, outer.right() - 1, outer.bottom() - 1);
    p.drawLine(outer.right() - 1, outer.top() + 1, outer.right() - 1, outer.bottom() - 1);
}

void PuzzlePainter::DrawCell(const CellLook& look, const QRect& rect, bool focused)
{
    QPainter& p = m_painter;
    p.fillRect(rect, focused && look.current ? m_inks.focus : m_inks.paper);
    if (m_inks.Desktop()) {
        p.setPen(m_inks.line);
        p.drawRect(rect.adjusted(0, 0, -1, -1));
    }
    if (look.letter == 0)
        return;
    QColor ink = m_inks.plain;
    switch (look.ink) {
    case Ink::Plain: break;
    case Ink::Right: ink = m_inks.right; break;
    case Ink::Wrong: ink = m_inks.wrong; break;
    }
    const QString shown = QString(QLatin1Char(look.letter));
    const QFontMetrics fm(m_inks.font);
    p.setFont(m_inks.font);
    p.setPen(ink);
    // Centred on the default column width, as the letters of every cell line up the same way.
    const int left = rect.left() + (kCellSize - fm.horizontalAdvance(shown)) / 2;
    p.drawText(left, rect.top() + 2 + fm.ascent(), shown);
    if (look.ink == Ink::Wrong) {
        // A wrong letter is marked by more than its colour: a flag in the top-right corner.
        p.setPen(Qt::NoPen);
        p.setBrush(ink);
        p.drawPolygon(WrongMark(rect));
        p.setBrush(Qt::NoBrush);
    }
}

}  // namespace quadlex
