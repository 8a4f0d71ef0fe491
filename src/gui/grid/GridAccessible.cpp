/*
 * Presents the letter grid to assistive technology as a table of cells. The factory gives Qt a
 * GridAccessible for a GridWidget; that object makes a CellAccessible for a cell when it is first
 * asked for and keeps its id until the table is reset. Cells hold no state of their own: they ask
 * the widget for its current look each time. GridAnnouncer works the other way, comparing each new
 * state of the grid with the last one and sending events for what differs. Both sides number cells
 * row by row, and must agree on it.
 */
#include "gui/grid/GridAccessible.h"

#include <QCoreApplication>
#include <QPointer>

#include "gui/grid/GridWidget.h"

namespace quadlex {

namespace {

// Keys are row * 16 + column, so row 2, column 3 is 35. With a grid wider than the stride, column
// 16 of row 0 would share its key with column 0 of row 1.
constexpr int kKeyStride = 16;   // wider than any grid

// The texts of this file, under the context the catalogs hold them in.
struct Texts {
    Q_DECLARE_TR_FUNCTIONS(GridAccessible)
};

// One cell, known only by its place. It is no QObject, so Qt cannot drop it along with one:
// GridAccessible must delete it through its id. The QPointer turns null when the grid is
// destroyed, and isValid also fails for a place outside the grid's present size, so a screen
// reader still holding the cell gets empty answers. Note the order: column first here, row first
// in cellAt.
class CellAccessible : public QAccessibleInterface, public QAccessibleTableCellInterface {
public:
    CellAccessible(GridWidget* grid, int col, int row) : m_grid(grid), m_col(col), m_row(row) {}

    bool isValid() const override
    {
        return m_grid && m_col < m_grid->Cells().ColCount() && m_row < m_grid->Cells().RowCount();
    }
    QObject* object() const override { return nullptr; }
    QWindow* window() const override { return m_grid ? m_grid->window()->windowHandle() : nullptr; }
    QAccessibleInterface* parent() const override { return QAccessible::queryAccessibleInterface(m_grid); }
    QAccessibleInterface* child(int) const override { return nullptr; }
    QAccessibleInterface* childAt(int, int) const override { return nullptr; }
    int childCount() const override { return 0; }
    int indexOfChild(const QAccessibleInterface*) const override { return -1; }
    QAccessible::Role role() const override { return QAccessible::Cell; }
    void setText(QAccessible::Text, const QString&) override {}

    QString text(QAccessible::Text t) const override
    {
        if (!isValid() || t != QAccessible::Name)
            return {};
        return CellName(m_grid->Look(m_col, m_row));
    }
    QRect rect() const override
    {
        if (!isValid())
            return {};
        const QRect r = m_grid->CellRect(m_col, m_row);
        return {m_grid->mapToGlobal(r.topLeft()), r.size()};
    }
    QAccessible::State state() const override
    {
        QAccessible::State s;
        if (!isValid()) {
            s.invalid = true;
            return s;
        }
        const CellLook look = m_grid->Look(m_col, m_row);
        s.focusable = true;
        s.selectable = true;
        // The current cell counts as focused only while the grid itself has the keyboard focus.
        s.focused = look.current && m_grid->hasFocus();
        s.selected = look.selected;
        s.invisible = !m_grid->isVisible();
        return s;
    }
    void* interface_cast(QAccessible::InterfaceType type) override
    {
        // The cast matters because the result is a void pointer: the table cell interface is the
        // second base, and a plain `this` would point at the first.
        return type == QAccessible::TableCellInterface ? static_cast<QAccessibleTableCellInterface*>(this)
                                                       : nullptr;
    }

    // QAccessibleTableCellInterface
    bool isSelected() const override { return isValid() && m_grid->Look(m_col, m_row).selected; }
    QList<QAccessibleInterface*> columnHeaderCells() const override { return {}; }
    QList<QAccessibleInterface*> rowHeaderCells() const override { return {}; }
    int columnIndex() const override { return m_col; }
    int rowIndex() const override { return m_row; }
    int columnExtent() const override { return 1; }
    int rowExtent() const override { return 1; }
    QAccessibleInterface* table() const override { return parent(); }

private:
    QPointer<GridWidget> m_grid;
    int m_col, m_row;
};

// A listener takes the event in place of Qt, which then hears nothing of it. The events are locals
// of the caller, so a listener must not keep the pointer.
void Send(QAccessibleEvent& event)
{
    if (GridAnnouncer::Listener)
        GridAnnouncer::Listener(&event);
    else
        QAccessible::updateAccessibility(&event);
}

QAccessibleInterface* GridFactory(const QString&, QObject* object)
{
    // Qt offers other objects here as well; null declines them.
    if (auto* grid = qobject_cast<GridWidget*>(object))
        return new GridAccessible(grid);
    return nullptr;
}

}  // namespace

// Uses the letter, ink and hint and nothing else, the same three that GridAnnouncer::Changed
// compares: a new ingredient of the name must be added there too, or its change goes unannounced.
// Letter 0 is "empty" whatever the rest says. A hinted E with Ink::Wrong gives "E, hint, wrong".
QString CellName(const CellLook& look)
{
    if (look.letter == 0)
        return Texts::tr("empty");
    // Whole texts, one for each kind of cell, so that a language can word each its own way.
    const char* text = look.hint ? QT_TRANSLATE_NOOP("GridAccessible", "%1, hint") : "%1";
    if (look.ink == Ink::Right)
        text = look.hint ? QT_TRANSLATE_NOOP("GridAccessible", "%1, hint, right")
                         : QT_TRANSLATE_NOOP("GridAccessible", "%1, right");
    else if (look.ink == Ink::Wrong)
        text = look.hint ? QT_TRANSLATE_NOOP("GridAccessible", "%1, hint, wrong")
                         : QT_TRANSLATE_NOOP("GridAccessible", "%1, wrong");
    // The NOOP macros above only mark the texts for the catalogs; the translation is looked up
    // here, at run time.
    return Texts::tr(text).arg(QLatin1Char(look.letter));
}

void InstallGridAccessible()
{
    // A static local is set up once, so calling this again does not install the factory a second
    // time.
    static const bool installed = [] {
        QAccessible::installFactory(GridFactory);
        return true;
    }();
    (void)installed;
}

GridAccessible::GridAccessible(GridWidget* grid) : QAccessibleWidget(grid, QAccessible::Table) {}

GridAccessible::~GridAccessible() { ForgetCells(); }

GridWidget* GridAccessible::Grid() const { return static_cast<GridWidget*>(widget()); }

// Deletes the cell objects, not just their ids, so pointers handed out by cellAt are dead
// afterwards.
void GridAccessible::ForgetCells()
{
    for (QAccessible::Id id : std::as_const(m_cells))
        QAccessible::deleteAccessibleInterface(id);
    m_cells.clear();
}

void* GridAccessible::interface_cast(QAccessible::InterfaceType type)
{
    if (type == QAccessible::TableInterface)
        return static_cast<QAccessibleTableInterface*>(this);
    return QAccessibleWidget::interface_cast(type);
}

int GridAccessible::columnCount() const { return Grid()->Cells().ColCount(); }
int GridAccessible::rowCount() const { return Grid()->Cells().RowCount(); }
int GridAccessible::childCount() const { return columnCount() * rowCount(); }

// The bounds are checked before the stored cells, so a place outside the present size gives null
// even if a cell was once made for it. Otherwise the same place gives the same object until
// ForgetCells. Registering hands the cell to Qt's cache; only its id is kept here.
QAccessibleInterface* GridAccessible::cellAt(int row, int column) const
{
    if (row < 0 || column < 0 || row >= rowCount() || column >= columnCount())
        return nullptr;
    const int key = row * kKeyStride + column;
    if (auto it = m_cells.constFind(key); it != m_cells.constEnd())
        return QAccessible::accessibleInterface(*it);
    auto* cell = new CellAccessible(Grid(), column, row);
    m_cells.insert(key, QAccessible::registerAccessibleInterface(cell));
    return cell;
}

QAccessibleInterface* GridAccessible::child(int index) const
{
    const int cols = columnCount();
    // With 5 columns, index 7 is row 1, column 2. The test for no columns prevents a division by
    // zero; an index past the end gives a row that cellAt refuses.
    return index < 0 || cols == 0 ? nullptr : cellAt(index / cols, index % cols);
}

// The reverse of child: row 1, column 2 of 5 columns gives 7. A cell of another table, or
// something that is no cell, gives -1.
int GridAccessible::indexOfChild(const QAccessibleInterface* child) const
{
    auto* cell = child ? const_cast<QAccessibleInterface*>(child)->tableCellInterface() : nullptr;
    if (!cell || cell->table() != this)
        return -1;
    return cell->rowIndex() * columnCount() + cell->columnIndex();
}

// The point is in screen coordinates and the cell rectangles in the widget's, hence the mapping. A
// point in no cell gives null.
QAccessibleInterface* GridAccessible::childAt(int x, int y) const
{
    const QPoint local = Grid()->mapFromGlobal(QPoint(x, y));
    for (int r = 0; r < rowCount(); ++r)
        for (int c = 0; c < columnCount(); ++c)
            if (Grid()->CellRect(c, r).contains(local))
                return cellAt(r, c);
    return nullptr;
}

// The current cell, whether or not the grid has the focus; the cell's own state tells that.
QAccessibleInterface* GridAccessible::focusChild() const
{
    return cellAt(Grid()->Cells().Row(), Grid()->Cells().Col());
}

QList<QAccessibleInterface*> GridAccessible::selectedCells() const
{
    QList<QAccessibleInterface*> cells;
    for (int r = 0; r < rowCount(); ++r)
        for (int c = 0; c < columnCount(); ++c)
            if (Grid()->Cells().IsSelected(c, r))
                cells.append(cellAt(r, c));
    return cells;
}

int GridAccessible::selectedCellCount() const { return int(selectedCells().size()); }

// The first unselected cell settles it, so the answer is true only for a column selected from top
// to bottom.
bool GridAccessible::isColumnSelected(int column) const
{
    for (int r = 0; r < rowCount(); ++r)
        if (!Grid()->Cells().IsSelected(column, r))
            return false;
    return column >= 0 && column < columnCount();
}

bool GridAccessible::isRowSelected(int row) const
{
    for (int c = 0; c < columnCount(); ++c)
        if (!Grid()->Cells().IsSelected(c, row))
            return false;
    return row >= 0 && row < rowCount();
}

QList<int> GridAccessible::selectedColumns() const
{
    QList<int> columns;
    for (int c = 0; c < columnCount(); ++c)
        if (isColumnSelected(c))
            columns.append(c);
    return columns;
}

QList<int> GridAccessible::selectedRows() const
{
    QList<int> rows;
    for (int r = 0; r < rowCount(); ++r)
        if (isRowSelected(r))
            rows.append(r);
    return rows;
}

void GridAccessible::modelChange(QAccessibleTableModelChangeEvent*)
{
    // Only a new size changes the table; the cells are made again as they are asked for.
    ForgetCells();
}

// To be called after a change to the grid. It takes a snapshot of each cell's look, row by row,
// and reports the differences from the snapshot of the call before. `focusGained` forces a focus
// event even when the current cell has not moved.
void GridAnnouncer::Changed(GridWidget& grid, bool focusGained)
{
    const Board& b = grid.Cells();
    std::vector<CellLook> looks;
    looks.reserve(static_cast<std::size_t>(b.ColCount() * b.RowCount()));
    for (int r = 0; r < b.RowCount(); ++r)
        for (int c = 0; c < b.ColCount(); ++c)
            looks.push_back(grid.Look(c, r));
    const bool resized = b.ColCount() != m_cols || b.RowCount() != m_rows;
    const bool moved = b.Col() != m_col || b.Row() != m_row;
    const std::vector<CellLook> before = std::move(m_looks);
    m_looks = std::move(looks);
    m_cols = b.ColCount();
    m_rows = b.RowCount();
    m_col = b.Col();
    m_row = b.Row();
    // Left only after the snapshot is stored: if a screen reader starts later, the next call
    // compares with the latest state and does not announce old changes.
    if (!QAccessible::isActive() && !Listener)
        return;

    // After a new size the same index means another cell: index 5 is row 1, column 1 with 4
    // columns, but row 1, column 0 with 5. So the whole table is reset, and cells are compared one
    // by one only at an unchanged size.
    if (resized) {
        QAccessibleTableModelChangeEvent reset(&grid, QAccessibleTableModelChangeEvent::ModelReset);
        Send(reset);
    } else {
        for (std::size_t i = 0; i < m_looks.size(); ++i) {
            const CellLook& was = before[i];
            const CellLook& now = m_looks[i];
            // A change of selection or of the current cell alone leaves the name as it was and is
            // not reported here.
            if (was.letter != now.letter || was.ink != now.ink || was.hint != now.hint) {
                QAccessibleEvent named(&grid, QAccessible::NameChanged);
                named.setChild(int(i));
                Send(named);
            }
        }
    }
    if (grid.hasFocus() && (moved || resized || focusGained)) {
        QAccessibleEvent focus(&grid, QAccessible::Focus);
        // The index that GridAccessible::child takes apart again: row 2, column 3 of 5 columns is
        // 13.
        focus.setChild(m_row * m_cols + m_col);
        Send(focus);
    }
}

}  // namespace quadlex
