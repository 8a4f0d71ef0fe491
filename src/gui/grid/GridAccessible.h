#pragma once
// The play grid for screen readers: a table of N x N cells, each named from CellInk ("B, hint,
// right", "empty"), the current cell as the table's focus child. GridAnnouncer tells the
// accessibility bus what changed on the grid since it last looked: a new size, a cell's new
// letter or ink, the current cell moving while the grid has the focus.
#include <QAccessibleWidget>
#include <QHash>
#include <QString>
#include <functional>
#include <vector>

#include "core/play/CellInk.h"

namespace quadlex {

class GridWidget;

// A cell's accessible name: its letter or "empty", then "hint", then "right" or "wrong" when the
// solution is known.
QString CellName(const CellLook& look);

// Installs the factory that gives every GridWidget its table (once per process).
void InstallGridAccessible();

class GridAccessible : public QAccessibleWidget, public QAccessibleTableInterface {
public:
    explicit GridAccessible(GridWidget* grid);
    ~GridAccessible() override;

    void* interface_cast(QAccessible::InterfaceType type) override;
    int childCount() const override;
    QAccessibleInterface* child(int index) const override;
    int indexOfChild(const QAccessibleInterface* child) const override;
    QAccessibleInterface* childAt(int x, int y) const override;
    QAccessibleInterface* focusChild() const override;

    // QAccessibleTableInterface
    QAccessibleInterface* caption() const override { return nullptr; }
    QAccessibleInterface* summary() const override { return nullptr; }
    QAccessibleInterface* cellAt(int row, int column) const override;
    int selectedCellCount() const override;
    QList<QAccessibleInterface*> selectedCells() const override;
    QString columnDescription(int) const override { return {}; }
    QString rowDescription(int) const override { return {}; }
    int selectedColumnCount() const override { return int(selectedColumns().size()); }
    int selectedRowCount() const override { return int(selectedRows().size()); }
    int columnCount() const override;
    int rowCount() const override;
    QList<int> selectedColumns() const override;
    QList<int> selectedRows() const override;
    bool isColumnSelected(int column) const override;
    bool isRowSelected(int row) const override;
    // The selection follows the keyboard and the mouse only.
    bool selectRow(int) override { return false; }
    bool selectColumn(int) override { return false; }
    bool unselectRow(int) override { return false; }
    bool unselectColumn(int) override { return false; }
    void modelChange(QAccessibleTableModelChangeEvent* event) override;

    GridWidget* Grid() const;

private:
    void ForgetCells();
    // Cells are made on demand and kept registered until the size changes or the grid goes.
    mutable QHash<int, QAccessible::Id> m_cells;   // key: row * 16 + column
};

// Remembers what the grid showed and sends the differences. Cheap when nothing listens.
class GridAnnouncer {
public:
    void Changed(GridWidget& grid, bool focusGained = false);
    // Where the events go instead of the accessibility bus when set (a test has no bus).
    static inline std::function<void(QAccessibleEvent*)> Listener;

private:
    int m_cols = -1, m_rows = -1, m_col = -1, m_row = -1;
    std::vector<CellLook> m_looks;   // row-major
};

}  // namespace quadlex
