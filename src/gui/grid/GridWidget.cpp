/*
 * Draws the model's board and turns key and mouse events into calls on the model. A key event goes
 * through Translate to GridKeyEvent, a click or drag through CellAt to GridSelectCell; what was
 * handled ends in Handled, which repaints, informs the announcer and then runs the window's
 * callback. The board is read from the model each time it is needed, so the widget itself holds
 * just the cell size, the ink rules, the announcer's memory and the list of shortcut keys still
 * held. That list links a press to its release and is emptied when the focus leaves.
 */
#include "gui/grid/GridWidget.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QResizeEvent>
#include <algorithm>
#include <cmath>

#include "core/app/MainModel.h"
#include "core/play/CellInk.h"
#include "core/play/Keys.h"
#include "gui/platform/Theme.h"

namespace quadlex {

GridWidget::GridWidget(MainModel& model, QWidget* parent) : QWidget(parent), m_model(model)
{
    setObjectName("Grid");
    setFocusPolicy(Qt::StrongFocus);
    setFont(Theme::Current().Font(PuzzlePainter::kLetterPx));
    InstallGridAccessible();
}

QColor GridWidget::focusColor() { return Theme::Current().gridFocus; }
QColor GridWidget::lineColor() { return Theme::Current().gridLine; }

QSize GridWidget::CellsExtent() const
{
    const Board& b = m_model.Grid();
    return PuzzlePainter::Extent(b.ColCount(), b.RowCount(), m_cell);
}

void GridWidget::SetCellSize(int px)
{
    px = std::max(px, kMinCellSize);
    if (px == m_cell)
        return;
    // Must be stored before the fit below, since CellsExtent computes from it. The early return
    // above means that a changed board at the same cell size needs its own call to FitGridToCells.
    m_cell = px;
    // The design's 40-pixel letters in 48-pixel cells.
    QFont f = font();
    // Letters keep the ratio of 40 to 48: cells of 20 pixels get letters of 16.67, rounded to 17.
    f.setPixelSize(std::max(8, static_cast<int>(std::lround(px * double(PuzzlePainter::kLetterPx) / kCellSize))));
    setFont(f);
    FitGridToCells();
}

void GridWidget::FitGridToCells()
{
    resize(CellsExtent());
    update();
}

void GridWidget::EnsureCellsVisible()
{
    // Width and height are treated separately: a board that outgrows the widget in one direction
    // leaves the other as it is.
    const QSize need = CellsExtent();
    if (width() < need.width() || height() < need.height())
        resize(std::max(width(), need.width()), std::max(height(), need.height()));
}

QRect GridWidget::CellRect(int col, int row) const
{
    return PuzzlePainter::CellRect(col, row, m_cell);
}

const Board& GridWidget::Cells() const { return m_model.Grid(); }

CellLook GridWidget::Look(int col, int row) const { return CellInk(m_model.Snapshot(), col, row, m_inkRules); }

void GridWidget::SetInkRules(const InkRules& rules)
{
    m_inkRules = rules;
    // Look depends on the rules, so a change of rules can change cells' names for screen readers
    // as well as their colours.
    ModelShown();
}

void GridWidget::ModelShown()
{
    update();
    m_announcer.Changed(*this);
}

// Returns false for the border and for anything past the last cell. In the latter case col and row
// have already been written, so callers may use them only after true.
bool GridWidget::CellAt(const QPoint& pos, int& col, int& row) const
{
    const int x = pos.x() - kBorder;
    const int y = pos.y() - kBorder;
    // Tested before dividing, because integer division rounds toward zero: an x of -3 would
    // otherwise land in column 0.
    if (x < 0 || y < 0)
        return false;
    col = x / Pitch();
    row = y / Pitch();
    return col < m_model.Grid().ColCount() && row < m_model.Grid().RowCount();
}

BoardInks GridWidget::ScreenInks() const
{
    const Theme& theme = Theme::Current();
    BoardInks inks;
    // The paper is worked out from this widget's palette, whereas the other colours come from the
    // theme alone.
    inks.paper = theme.GridPaper(palette());
    inks.focus = focusColor();
    inks.line = lineColor();
    inks.plain = theme.inkPlain;
    inks.right = theme.inkRight;
    inks.wrong = theme.inkWrong;
    inks.givenPaper = theme.gridGivenPaper;
    inks.given = theme.inkGiven;
    inks.bevelShadow = theme.bevelShadow;
    inks.bevelDark = theme.bevelDark;
    inks.bevelLight = theme.bevelLight;
    inks.bevelFace = theme.bevelFace;
    inks.font = font();
    return inks;
}

void GridWidget::paintEvent(QPaintEvent*)
{
    const Board& b = m_model.Grid();
    // The looks are appended row by row, so the cell at column c of row r has index r * ColCount()
    // + c.
    BoardCells cells{b.ColCount(), b.RowCount(), {}, hasFocus()};
    for (int r = 0; r < b.RowCount(); ++r)
        for (int c = 0; c < b.ColCount(); ++c)
            cells.cells.push_back(Look(c, r));
    QPainter p(this);
    // The control may be larger than its cells for a moment (a smaller board shown before it
    // is fitted); only the cells and their border are drawn.
    PuzzlePainter(p, ScreenInks(), m_cell).DrawBoard(cells, rect());
}

// Letters map to their capital whatever the Shift state, digits to their character and function
// keys by their offset from F1. Backtab, which Qt reports for Shift+Tab, becomes plain Tab; Shift
// travels separately in the event's extend flag.
int GridWidget::VirtualKey(const QKeyEvent& e)
{
    const int k = e.key();
    if (k >= Qt::Key_A && k <= Qt::Key_Z)
        return 'A' + (k - Qt::Key_A);
    if (k >= Qt::Key_0 && k <= Qt::Key_9)
        return '0' + (k - Qt::Key_0);
    if (k >= Qt::Key_F1 && k <= Qt::Key_F24)
        return vk::F1 + (k - Qt::Key_F1);
    switch (k) {
    case Qt::Key_Backspace: return vk::Back;
    case Qt::Key_Tab:
    case Qt::Key_Backtab: return vk::Tab;
    case Qt::Key_Return:
    case Qt::Key_Enter: return vk::Return;
    case Qt::Key_Shift: return vk::Shift;
    case Qt::Key_Control: return vk::Control;
    case Qt::Key_Alt: return vk::Alt;
    case Qt::Key_Pause: return vk::Pause;
    case Qt::Key_CapsLock: return vk::CapsLock;
    case Qt::Key_Escape: return vk::Escape;
    case Qt::Key_Space: return vk::Space;
    case Qt::Key_PageUp: return vk::PageUp;
    case Qt::Key_PageDown: return vk::PageDown;
    case Qt::Key_End: return vk::End;
    case Qt::Key_Home: return vk::Home;
    case Qt::Key_Left: return vk::Left;
    case Qt::Key_Up: return vk::Up;
    case Qt::Key_Right: return vk::Right;
    case Qt::Key_Down: return vk::Down;
    case Qt::Key_Insert: return vk::Insert;
    case Qt::Key_Delete: return vk::Delete;
    default: return 0;
    }
}

char GridWidget::KeyChar(const QKeyEvent& e)
{
    switch (e.key()) {
    case Qt::Key_Return:
    case Qt::Key_Enter: return '\r';
    case Qt::Key_Backspace: return '\b';
    case Qt::Key_Space: return ' ';
    case Qt::Key_Delete: return 0;   // Delete types nothing, whatever the platform puts in text()
    default: break;
    }
    const QString text = e.text();
    if (text.isEmpty())
        return 0;
    const char16_t u = text.at(0).unicode();
    // Only the first UTF-16 unit counts. One below 256 is kept as a single byte, so é (233)
    // passes; anything higher becomes '?'.
    return u < 256 ? static_cast<char>(u) : '?';
}

input::KeyEvent GridWidget::Translate(const QKeyEvent& event, bool release)
{
    input::KeyEvent e;
    e.release = release;
    e.key = event.key();
    e.autoRepeat = event.isAutoRepeat();
    e.code = VirtualKey(event);
    e.ch = release ? '\0' : KeyChar(event);
    e.extend = event.modifiers() & Qt::ShiftModifier;
    // A letter or digit with Ctrl held is a shortcut (Ctrl+Z with nothing to undo, say), not a
    // letter typed: it places nothing and moves nothing.
    if ((event.modifiers() & Qt::ControlModifier) && (vk::IsLetter(e.code) || (e.code >= '0' && e.code <= '9'))) {
        // A zero code with Ctrl down is also what keyPressEvent looks for when it records a
        // shortcut key.
        e.code = 0;
        e.ch = 0;
    }
    return e;
}

void GridWidget::keyPressEvent(QKeyEvent* event)
{
    event->accept();
    const input::KeyEvent e = Translate(*event, false);
    // Auto-repeat sends the same press many times, so a key is added only once; a single erase at
    // its release then clears it.
    if (e.code == 0 && (event->modifiers() & Qt::ControlModifier) &&
        std::find(m_shortcutKeys.begin(), m_shortcutKeys.end(), event->key()) == m_shortcutKeys.end())
        m_shortcutKeys.push_back(event->key());
    if (m_model.GridKeyEvent(e))
        Handled();
}

void GridWidget::keyReleaseEvent(QKeyEvent* event)
{
    event->accept();
    input::KeyEvent e = Translate(*event, true);
    // Ctrl may be let go first: the letter of a shortcut stays no letter to its release.
    if (const auto it = std::find(m_shortcutKeys.begin(), m_shortcutKeys.end(), event->key());
        it != m_shortcutKeys.end()) {
        // Auto-repeat can deliver releases while the key is still down. The entry stays until the
        // real one, so that each of them is treated alike.
        if (!event->isAutoRepeat())
            m_shortcutKeys.erase(it);
        // The character needs no clearing, as Translate leaves it zero for releases.
        e.code = 0;
    }
    if (m_model.GridKeyEvent(e))
        Handled();
}

void GridWidget::mousePressEvent(QMouseEvent* event)
{
    int col = 0, row = 0;
    if (event->button() == Qt::LeftButton && CellAt(event->position().toPoint(), col, row)) {
        // Shift held at the click is passed on, as it is for keys; a drag passes true regardless.
        m_model.GridSelectCell(col, row, event->modifiers() & Qt::ShiftModifier);
        Handled();
    }
    QWidget::mousePressEvent(event);
}

void GridWidget::mouseMoveEvent(QMouseEvent* event)
{
    int col = 0, row = 0;
    // Moves within the current cell are dropped, so the model hears of a drag only when the
    // pointer reaches another cell.
    if ((event->buttons() & Qt::LeftButton) && CellAt(event->position().toPoint(), col, row) &&
        (col != m_model.Grid().Col() || row != m_model.Grid().Row())) {
        m_model.GridSelectCell(col, row, true);
        Handled();
    }
}

void GridWidget::focusInEvent(QFocusEvent* event)
{
    QWidget::focusInEvent(event);
    update();
    // The flag tells the announcer that the focus has just arrived, which an ordinary change does
    // not.
    m_announcer.Changed(*this, true);
}

void GridWidget::focusOutEvent(QFocusEvent* event)
{
    QWidget::focusOutEvent(event);
    m_model.GridFocusLost();
    // Releases after this point go to another widget. A key left in the list would have its code
    // cleared at a later, ordinary release.
    m_shortcutKeys.clear();
    update();
}

// The announcer runs before the callback, so the grid's own change is compared first, ahead of
// whatever the window does in AfterHandler.
void GridWidget::Handled()
{
    update();
    m_announcer.Changed(*this);
    if (AfterHandler)
        AfterHandler();
}

}  // namespace quadlex
