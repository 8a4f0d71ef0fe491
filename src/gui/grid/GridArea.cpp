/*
 * Keeps the grid's cell size matched to the room the layout gives: each resize derives a new cell
 * size and refits the grid, and a height change also asks the layout for a new preferred width.
 */
#include "gui/grid/GridArea.h"

#include <QResizeEvent>
#include <algorithm>
#include <cmath>

#include "gui/grid/GridWidget.h"
#include "gui/platform/Theme.h"

namespace quadlex {

GridArea::GridArea(GridWidget* grid, QWidget* parent) : QWidget(parent), m_grid(grid)
{
    setObjectName("GridArea");
    grid->setParent(this);
    grid->move(0, 0);
    setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Expanding);
}

// The tighter dimension sets the scale. A room of 546 x 300 gives min(2, 1.167), so 48-pixel cells
// become 56. The 1e-9 keeps a product a hair under a whole number from losing a pixel.
int GridArea::CellSizeFor(const QSize& room)
{
    const double scale = std::min(room.width() / double(kDesignWidth), room.height() / double(kDesignHeight));
    return std::max(GridWidget::kMinCellSize, static_cast<int>(GridWidget::kCellSize * scale + 1e-9));
}

QSize GridArea::sizeHint() const
{
    const int designHeight = Theme::Scaled(kDesignHeight);
    const int h = std::max(height(), designHeight);
    return {static_cast<int>(std::lround(h * double(kDesignWidth) / kDesignHeight)), designHeight};
}

QSize GridArea::minimumSizeHint() const
{
    // Room for 5 x 5 cells of the smallest size.
    const int side = 5 * (GridWidget::kMinCellSize + GridWidget::kLineWidth) + 2 * GridWidget::kBorder;
    return {side, side};
}

void GridArea::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    m_grid->SetCellSize(CellSizeFor(size()));
    // SetCellSize returns early on an unchanged size, so the fit is repeated here.
    m_grid->FitGridToCells();
    if (event->oldSize().height() != height())
        updateGeometry();   // the preferred width follows the height
}

}  // namespace quadlex
