#pragma once
#include <QWidget>

namespace quadlex {

class GridWidget;

// The room the window's layout gives the grid. The grid sits at its top-left corner with square
// cells as large as the room allows, taking the design's 48-pixel cells in the design's
// 273 x 257 (room for a 5 x 5 board) and growing or shrinking with it. Its preferred width
// follows its height, so the room beside a square grid goes to the window's other columns.
class GridArea : public QWidget {
    Q_OBJECT
public:
    static constexpr int kDesignWidth = 273;
    static constexpr int kDesignHeight = 257;

    GridArea(GridWidget* grid, QWidget* parent = nullptr);
    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;
    // The cell size this room gives.
    static int CellSizeFor(const QSize& room);

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    GridWidget* m_grid;
};

}  // namespace quadlex
