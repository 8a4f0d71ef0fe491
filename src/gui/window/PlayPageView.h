#pragma once
// PlayPageView: the play page, its controls built group by group into their layouts, and how they
// show the model: the labels worded from the game (PageTexts), the letters box, the grid, the
// Set-as-current button, the STOP panel for the busy state, the guideline in front and the
// puzzle source chosen. Buttons and group items trigger the window's actions; the letters box
// and the grid call the model's handlers and then have the window mirror the model. The
// controls are children of the page; this holds no state of the game.
#include <QCoreApplication>
#include <QString>
#include <array>
#include <cstdint>
#include <functional>
#include <string>

#include "core/dictionary/Clues.h"

class QButtonGroup;
class QGroupBox;
class QLabel;
class QLayout;
class QPushButton;
class QScrollArea;
class QTextEdit;
class QWidget;

namespace quadlex {

class ClickLabel;
class CluesPanel;
class GridWidget;
class LettersEdit;
class MainModel;
class WrapButton;
struct WindowCommands;

class PlayPageView {
    Q_DECLARE_TR_FUNCTIONS(PlayPageView)

public:
    // `mirror` copies the model into the window; `afterMove` does so after a stroke on the grid
    // (and shows the words of a square that has just become whole).
    PlayPageView(MainModel& model, const WindowCommands& commands, std::function<void()> mirror,
                 std::function<void()> afterMove);
    PlayPageView(const PlayPageView&) = delete;
    PlayPageView& operator=(const PlayPageView&) = delete;

    // The page, for the window's page control; `owner` (the window) keeps the button group.
    QWidget* Build(QWidget* owner);
    // The area the page scrolls in on a screen too small for it.
    QScrollArea* Scroll() const { return m_scroll; }

    // Copies the model into the controls; `now` is a reading of the play clock.
    void Mirror(std::int64_t now);
    // The play-time label alone, as its quarter-second tick brings it up to the clock.
    void ShowPlayTime(std::int64_t now);
    // The STOP panel over the solve button, covering it whole.
    void PlaceStopPanel();
    // The clues of `solution` that a printed sheet shows: the panel's while it is on.
    SquareClues CluesFor(const std::string& solution) const;

    QLabel* currentLbl = nullptr;
    QLabel* solvedLbl = nullptr;
    QLabel* oneSolutionLbl = nullptr;
    QLabel* dicSizeLbl = nullptr;
    QLabel* uniqueLbl = nullptr;
    QLabel* gridSizeLbl = nullptr;
    QGroupBox* opsGrp1 = nullptr;
    QButtonGroup* opsButtons = nullptr;
    LettersEdit* available = nullptr;
    QPushButton* hintBtn = nullptr;
    GridWidget* grid = nullptr;
    QLabel* scoreLbl = nullptr;
    QLabel* playTimeLbl = nullptr;
    WrapButton* searchBtn = nullptr;
    QLabel* solvetimeLbl = nullptr;
    QLabel* loopLbl = nullptr;
    QPushButton* resetBtn = nullptr;
    QPushButton* saveBtn = nullptr;
    QPushButton* setCurrentBtn = nullptr;
    ClickLabel* stopPanel = nullptr;
    CluesPanel* cluesPanel = nullptr;   // beside the grid; hidden unless the clues are on
    std::array<QTextEdit*, 4> guideMemos{};   // by GuideMemo: Play, Gen, Change, New
    std::string shownAvailable;                // the letters-box text last copied from the model

private:
    // One group of controls each, in the layout's order.
    QLayout* BuildPuzzleColumn(QWidget* page);
    QLayout* BuildPuzzleLabels(QWidget* page);
    QGroupBox* BuildSourceGroup(QWidget* page);
    QLayout* BuildLettersBox(QWidget* page);
    QWidget* BuildGridArea(QWidget* page);
    QLayout* BuildSearchColumn(QWidget* page);
    QLayout* BuildButtons(QWidget* page);
    QWidget* BuildGuideMemos(QWidget* page);
    void BuildStopPanel(QWidget* page);

    MainModel& m_model;
    const WindowCommands& m_commands;
    std::function<void()> m_mirror;
    std::function<void()> m_afterMove;
    QWidget* m_owner = nullptr;
    QScrollArea* m_scroll = nullptr;
};

}  // namespace quadlex
