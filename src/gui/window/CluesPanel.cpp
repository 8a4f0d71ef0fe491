/*
 * Shows the across and down clues of a solved puzzle, or a note that says why there are none.
 * Mirror is the way in: it checks the options, the mode and the solution, then hands over to
 * ShowSolution for the lookup and to Highlight for the cursor. m_solution is the key to the state:
 * it is empty whenever the note is up, it lets a repeated Mirror skip the lookup, and CluesFor
 * compares against it. ShowNote clears it, so the next valid solution is looked up afresh.
 */
#include "gui/window/CluesPanel.h"

#include <QLabel>
#include <QLayout>
#include <QScreen>
#include <QScrollArea>
#include <algorithm>
#include <QVBoxLayout>
#include <tuple>

#include "core/common/Text.h"
#include "core/dictionary/WordNet.h"
#include "core/play/Game.h"
#include "gui/platform/WindowPlacing.h"
#include "gui/widgets/WidgetHelpers.h"

namespace quadlex {

namespace {

QLabel* ClueLabel(QWidget* parent, const QString& name)
{
    QLabel* label = MakeLabel(parent, name.toLatin1().constData(), {}, WindowFont(15));
    label->setWordWrap(true);
    // Without its own filled background the label would not paint the highlight role that
    // SetCurrent gives it.
    label->setAutoFillBackground(true);
    label->setMargin(Px(2));
    label->setTextInteractionFlags(Qt::NoTextInteraction);
    return label;
}

void SetCurrent(QLabel* label, bool current, const QString& description)
{
    label->setBackgroundRole(current ? QPalette::Highlight : QPalette::Window);
    label->setForegroundRole(current ? QPalette::HighlightedText : QPalette::WindowText);
    // Colour alone says nothing to a screen reader, so the current clue also carries a
    // description.
    label->setAccessibleDescription(current ? description : QString());
}

}  // namespace

CluesPanel::CluesPanel(QWidget* parent) : QWidget(parent)
{
    setObjectName("CluesPanel");
    setAccessibleName(tr("Clues"));
    // As tall as the grid's row, whatever the clues need: long ones scroll inside the panel
    // rather than push the page's other rows away.
    setFixedWidth(Px(kWidth));
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Ignored);
    auto* scroll = m_scroll = new QScrollArea(this);
    scroll->setObjectName("CluesScroll");
    scroll->setFrameShape(QFrame::NoFrame);
    scroll->setWidgetResizable(true);
    scroll->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    scroll->setFocusPolicy(Qt::NoFocus);
    auto* outer = new QVBoxLayout(this);
    outer->setContentsMargins(0, 0, 0, 0);
    outer->addWidget(scroll);
    auto* content = new QWidget;
    scroll->setWidget(content);
    auto* layout = new QVBoxLayout(content);
    layout->setContentsMargins(0, 0, Px(4), 0);
    layout->setSpacing(Px(2));
    m_note = MakeLabel(content, "CluesNote", {}, WindowFont(15));
    m_note->setWordWrap(true);
    layout->addWidget(m_note);
    m_acrossHeading = MakeLabel(content, "AcrossHeading", tr("Across"), WindowFont(17, true));
    layout->addWidget(m_acrossHeading);
    for (int i = 0; i < kMaxGridSize; ++i)
        layout->addWidget(m_across[static_cast<std::size_t>(i)] = ClueLabel(content, QString("AcrossClue%1").arg(i + 1)));
    layout->addSpacing(Px(6));
    m_downHeading = MakeLabel(content, "DownHeading", tr("Down"), WindowFont(17, true));
    layout->addWidget(m_downHeading);
    for (int i = 0; i < kMaxGridSize; ++i)
        layout->addWidget(m_down[static_cast<std::size_t>(i)] = ClueLabel(content, QString("DownClue%1").arg(i + 1)));
    layout->addStretch(1);
    // Has to follow the building of the labels, since ShowNote hides every one of them.
    ShowNote(tr("Clues are shown for puzzles whose solution is known."));
    hide();   // until the clues are turned on
}

SquareClues CluesPanel::CluesFor(const std::string& solution) const
{
    // isHidden, unlike isVisible, stays false when only the page around the panel is out of view,
    // so the clues are still given while another tab is open.
    return !isHidden() && !m_solution.empty() && solution == m_solution ? m_clues : SquareClues{};
}

void CluesPanel::MakeRoom(QWidget& window, bool on)
{
    if (!window.isVisible() || window.isMaximized() || window.isFullScreen() || !window.screen())
        return;
    const int room = Px(kWidth + kGap);
    const int widest = window.screen()->availableGeometry().width() - FrameOf(window).width();
    // At scale 1 the room is 296: a window 1100 wide with a limit of 1300 grows to 1300, not 1396,
    // and one already past the limit keeps its width.
    const int wider = std::max(window.width(), std::min(window.width() + room, widest));
    // Turning the panel off stops at 1072: from 1300 the result is 1072, not 1004, and a window
    // 1000 wide stays at 1000 rather than grow.
    const int narrower = std::min(window.width(), std::max(window.width() - room, Px(1072)));
    window.resize(on ? wider : narrower, window.height());
}

void CluesPanel::Mirror(const Game& game)
{
    setVisible(game.Options.ShowClues);
    if (!game.Options.ShowClues)
        return;   // no lookups for a panel nobody sees
    const PuzzleRecord& c = game.Puzzle();
    const int n = c.Size;
    // An unplayable size gives 0 cells, which the check below turns into the note; a 4×4 puzzle
    // needs exactly 16 letters.
    const auto cells = static_cast<std::size_t>(IsPlayableSize(n) ? n * n : 0);
    const TPuzzleMode mode = game.State.PuzzleMode;
    if (mode == pmManualEntry || mode == pmModify || game.SettingUp()) {
        ShowNote(tr("Clues are shown once the puzzle is set up."));
        return;
    }
    if (cells == 0 || c.Solution.size() != cells || !AllPuzzleLetters(c.Solution)) {
        ShowNote(tr("Clues are shown for puzzles whose solution is known."));
        return;
    }
    ShowSolution(n, c.Solution);
    // Empty here means that WordNet was not found and the note is up.
    if (!m_solution.empty())
        Highlight(game.Grid.Row(), game.Grid.Col());
}

void CluesPanel::ShowSolution(int n, const std::string& solution)
{
    if (solution == m_solution && n == m_n)
        return;
    const WordNet wordnet;
    if (!wordnet.Available()) {
        // m_solution stays empty after this, so WordNet is looked for again at the next Mirror.
        ShowNote(tr("Clues come from WordNet, which is not installed here. To see them, install the "
                    "package wordnet-base, for example with: sudo apt install wordnet-base"));
        return;
    }
    m_clues = CluesOf(wordnet, n, solution);
    // A word without a usable sense gets its length and first letter, in the window's language
    // (WordNet's glosses stay English, as the words are).
    const auto unit = static_cast<std::size_t>(n);
    // Row i starts at letter i × n and column i at letter i: with n = 3 and i = 2, Across 3 takes
    // letter 6 and Down 3 letter 2, counted from 0.
    for (std::size_t i = 0; i < unit; ++i)
        for (auto& [clue, first] : {std::pair{&m_clues.Across, solution[i * unit]}, {&m_clues.Down, solution[i]}})
            if (i < clue->size() && !(*clue)[i].FromWordNet)
                (*clue)[i].Text = tr("%1 letters, starting with %2").arg(n).arg(QChar(first)).toStdString();
    m_solution = solution;
    m_n = n;
    m_note->hide();
    m_acrossHeading->show();
    m_downHeading->show();
    for (const auto& [labels, clues, direction] :
         {std::tuple{&m_across, &m_clues.Across, tr("Across %1: %2")}, {&m_down, &m_clues.Down, tr("Down %1: %2")}}) {
        for (std::size_t i = 0; i < labels->size(); ++i) {
            QLabel* label = (*labels)[i];
            const bool shown = i < clues->size();
            // A 3×3 puzzle uses the first three labels of each array and hides the rest.
            label->setVisible(shown);
            if (!shown)
                continue;
            const QString text = QString::fromStdString((*clues)[i].Text);
            label->setText(tr("%1. %2").arg(i + 1).arg(text));
            label->setAccessibleName(direction.arg(i + 1).arg(text));
        }
    }
    // No real cell matches -1, so the next Highlight runs in full even when the cursor has not
    // moved; the new texts may have moved the clues.
    m_row = m_col = -1;
}

void CluesPanel::ShowNote(const QString& note)
{
    m_solution.clear();
    m_clues = {};
    m_n = 0;
    m_note->setText(note);
    m_note->show();
    m_acrossHeading->hide();
    m_downHeading->hide();
    for (QLabel* label : m_across)
        label->hide();
    for (QLabel* label : m_down)
        label->hide();
}

void CluesPanel::Highlight(int row, int col)
{
    if (row == m_row && col == m_col)
        return;
    m_row = row;
    m_col = col;
    for (int i = 0; i < kMaxGridSize; ++i) {
        SetCurrent(m_across[static_cast<std::size_t>(i)], i == row, tr("Current row"));
        SetCurrent(m_down[static_cast<std::size_t>(i)], i == col, tr("Current column"));
    }
    // Both highlighted clues in view where the panel has room for them, the column's at least
    // (laid out first: new texts may have moved them).
    m_scroll->widget()->layout()->activate();
    // The column goes second, so when both don't fit, its scroll is the one that stays; the bounds
    // check covers a cursor outside the arrays.
    for (const auto& [labels, at] : {std::pair{&m_across, row}, {&m_down, col}})
        if (at >= 0 && at < kMaxGridSize)
            m_scroll->ensureWidgetVisible((*labels)[static_cast<std::size_t>(at)], 0, Px(4));
}

}  // namespace quadlex
