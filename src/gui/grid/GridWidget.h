#pragma once
// GridWidget: the play grid on screen, a painter and a key translator. It paints the main
// model's board cell by cell from CellInk through the PuzzlePainter that prints it too (the
// current cell sky blue while the grid has the focus, letters coloured against the known
// solution) and turns Qt's key press
// and release into the model's one key event (MainModel::GridKeyEvent), which runs the whole
// stroke. It keeps no editor and no scroll bars: the cells, the current cell and the selection
// are the model's Board. Screen readers see it as a table (GridAccessible), told of every change
// after a handler and whenever the window mirrors the model (ModelShown).
#include <QWidget>
#include <functional>
#include <vector>

#include "core/play/CellInk.h"
#include "core/play/Input.h"
#include "gui/grid/GridAccessible.h"
#include "paint/PuzzlePainter.h"

class QKeyEvent;

namespace quadlex {

class MainModel;

class GridWidget : public QWidget {
    Q_OBJECT
public:
    static constexpr int kCellSize = PuzzlePainter::kCellSize;    // column width and row height at the design size
    static constexpr int kMinCellSize = 20;
    static constexpr int kLineWidth = PuzzlePainter::kLineWidth;  // grid lines between cells
    static constexpr int kBorder = PuzzlePainter::kBorder;        // the control's sunken border
    static QColor focusColor();
    static QColor lineColor();

    explicit GridWidget(MainModel& model, QWidget* parent = nullptr);

    // Smallest size at which every column and row shows whole, lines and border included.
    QSize CellsExtent() const;
    // Square cells of `px` pixels, the letters scaled with them; the control fits them.
    void SetCellSize(int px);
    int CellSize() const { return m_cell; }
    // FitGridToCells: the control takes exactly that size.
    void FitGridToCells();
    // Grows the control when the board has more cells than it can show (it never shrinks here).
    void EnsureCellsVisible();
    QRect CellRect(int col, int row) const;
    // What the grid shows, for its accessible table.
    const Board& Cells() const;
    CellLook Look(int col, int row) const;
    // How much the inks tell about the player's letters (judged as typed by default).
    void SetInkRules(const InkRules& rules);
    const InkRules& Rules() const { return m_inkRules; }
    // The model changed outside the grid's own events: repaint, and tell screen readers.
    void ModelShown();

    // The virtual-key code of a key (play/Keys.h; 0 for keys the grid's table has no use for),
    // and the character the stroke types (0: none).
    static int VirtualKey(const QKeyEvent& event);
    static char KeyChar(const QKeyEvent& event);

    // Runs after every event the grid passed to the model, so the window can mirror it.
    std::function<void()> AfterHandler;

protected:
    void paintEvent(QPaintEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void keyReleaseEvent(QKeyEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;

private:
    // The screen's inks: the theme's colours on this widget's palette, in its font.
    BoardInks ScreenInks() const;
    bool CellAt(const QPoint& pos, int& col, int& row) const;
    static input::KeyEvent Translate(const QKeyEvent& event, bool release);
    void Handled();

    int Pitch() const { return m_cell + kLineWidth; }

    MainModel& m_model;
    GridAnnouncer m_announcer;
    int m_cell = kCellSize;
    InkRules m_inkRules;
    std::vector<int> m_shortcutKeys;   // pressed with Ctrl: no letters, up to their release
};

}  // namespace quadlex
