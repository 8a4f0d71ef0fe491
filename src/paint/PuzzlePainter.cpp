#include "paint/PuzzlePainter.h"

#include <QFontMetrics>
#include <QPainter>
#include <QPolygon>
#include <algorithm>

namespace quadlex {

BoardInks BoardInks::Print()
{
    BoardInks inks;
    inks.paper = inks.focus = QColor(Qt::white);
    inks.line = inks.plain = inks.right = inks.wrong = inks.given = QColor(Qt::black);
    // Light enough that a black letter keeps its contrast, dark enough to survive a draft print.
    inks.givenPaper = QColor(220, 220, 220);
    inks.font = QFont(QStringLiteral("Arial"));
    inks.font.setPixelSize(PuzzlePainter::kLetterPx);
    return inks;
}

QSize PuzzlePainter::Extent(int cols, int rows, int cellSize)
{
    const int pitch = cellSize + kLineWidth;
    return {cols * pitch + 2 * kBorder, rows * pitch + 2 * kBorder};
}

QRect PuzzlePainter::CellRect(int col, int row, int cellSize)
{
    const int pitch = cellSize + kLineWidth;
    return {kBorder + col * pitch, kBorder + row * pitch, cellSize, cellSize};
}

QPolygon PuzzlePainter::WrongFlag(const QRect& cell)
{
    // A small triangle in the top-right corner, clear of the glyph.
    const int size = std::max(6, cell.width() / 6);
    const int right = cell.right() - 2, top = cell.top() + 2;
    return QPolygon({{right - size, top}, {right, top}, {right, top + size}});
}

double PuzzlePainter::WavePen(const QRect& cell) { return std::max(2.0, cell.height() / 20.0); }

QPolygonF PuzzlePainter::WrongWave(const QRect& cell, int letterLeft, int letterRight)
{
    // A spelling checker's wave below the baseline, in the room a capital leaves under it.
    const double h = cell.height();
    const double mid = cell.top() + h * 43 / 48, amplitude = h / 24, step = h / 12;
    QPolygonF wave;
    int i = 0;
    for (double x = letterLeft; x < letterRight + step / 2; x += step, ++i)
        wave << QPointF(x, mid + (i % 2 ? -amplitude : amplitude));
    return wave;
}

QFont PuzzlePainter::GivenFont(const QFont& font)
{
    QFont bold(font);
    bold.setBold(true);
    return bold;
}

PuzzlePainter::PuzzlePainter(QPainter& painter, BoardInks inks, int cellSize)
    : m_painter(painter), m_inks(std::move(inks)), m_cell(cellSize)
{
}

void PuzzlePainter::DrawBoard(const BoardCells& board, const QRectF& target)
{
    const QSize extent = Extent(board.cols, board.rows, m_cell);
    m_painter.save();
    m_painter.translate(target.topLeft());
    m_painter.scale(target.width() / extent.width(), target.height() / extent.height());
    DrawBoard(board, QRect(QPoint(0, 0), extent));
    m_painter.restore();
}

void PuzzlePainter::DrawBoard(const BoardCells& board, const QRect& visible)
{
    QPainter& p = m_painter;
    const QSize extent = Extent(board.cols, board.rows, m_cell);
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

    const int pitch = Pitch();
    const int right = kBorder + board.cols * pitch - 1;
    const int bottom = kBorder + board.rows * pitch - 1;
    p.setPen(m_inks.line);
    for (int c = 0; c < board.cols; ++c)
        p.drawLine(kBorder + c * pitch + m_cell, kBorder, kBorder + c * pitch + m_cell, bottom);
    for (int r = 0; r < board.rows; ++r)
        p.drawLine(kBorder, kBorder + r * pitch + m_cell, right, kBorder + r * pitch + m_cell);

    for (int r = 0; r < board.rows; ++r)
        for (int c = 0; c < board.cols; ++c)
            DrawCell(board.At(c, r), CellRect(c, r, m_cell), board.focused);
    p.restore();
}

void PuzzlePainter::DrawPaperBoard(const BoardCells& board)
{
    QPainter& p = m_painter;
    p.fillRect(QRect(QPoint(0, 0), Extent(board.cols, board.rows, m_cell)), m_inks.paper);
    for (int r = 0; r < board.rows; ++r)
        for (int c = 0; c < board.cols; ++c)
            DrawCell(board.At(c, r), CellRect(c, r, m_cell), board.focused);
    // Lines drawn as strokes, not left as gaps between the cells: a printer or a viewer at a
    // low resolution keeps a thin stroke but may close a thin gap.
    const int pitch = Pitch();
    const double right = kBorder + board.cols * pitch - 1, bottom = kBorder + board.rows * pitch - 1;
    p.setPen(QPen(m_inks.line, kLineWidth, Qt::SolidLine, Qt::FlatCap));
    for (int c = 1; c < board.cols; ++c)
        p.drawLine(QLineF(kBorder + c * pitch - 0.5, kBorder, kBorder + c * pitch - 0.5, bottom));
    for (int r = 1; r < board.rows; ++r)
        p.drawLine(QLineF(kBorder, kBorder + r * pitch - 0.5, right, kBorder + r * pitch - 0.5));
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
    const bool given = look.Given() && m_inks.givenPaper.isValid();
    p.fillRect(rect, focused && look.current ? m_inks.focus : given ? m_inks.givenPaper : m_inks.paper);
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
    const QFont font = given ? GivenFont(m_inks.font) : m_inks.font;
    const QFontMetrics fm(font);
    p.setFont(font);
    p.setPen(given ? m_inks.given : ink);
    // Centred across the cell, and as far below its top as the design's 2 pixels in 48.
    const int width = fm.horizontalAdvance(shown);
    const int left = rect.left() + (m_cell - width) / 2;
    p.drawText(left, rect.top() + (2 * m_cell + kCellSize / 2) / kCellSize + fm.ascent(), shown);
    if (look.ink == Ink::Wrong)
        DrawWrongMarks(rect, left, left + width);
}

void PuzzlePainter::DrawWrongMarks(const QRect& rect, int letterLeft, int letterRight)
{
    // Marked by more than its colour: a flag in the top-right corner and a wave under the letter.
    QPainter& p = m_painter;
    p.save();
    p.setPen(Qt::NoPen);
    p.setBrush(m_inks.wrong);
    p.drawPolygon(WrongFlag(rect));
    p.setRenderHint(QPainter::Antialiasing);
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(m_inks.wrong, WavePen(rect), Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.drawPolyline(WrongWave(rect, letterLeft, letterRight));
    p.restore();
}

}  // namespace quadlex
