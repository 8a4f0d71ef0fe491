/*
 * Builds the controls of the play page, ties them to the model and the shared commands, and copies
 * the model's state into them. Build must run once before anything else, because the other methods
 * use the widgets it creates. Input leaves by two roads: buttons are bound to commands whose
 * handlers the window connects, while the letters box, the clues command and the STOP panel call
 * the model from here. State comes back through Mirror, which reads the model afresh and touches
 * mainly what differs. shownAvailable remembers the letters last put in the box, so that Mirror
 * can tell a change by the model from the user's typing.
 */
#include "gui/window/PlayPageView.h"

#include <QAction>
#include <QButtonGroup>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLocale>
#include <QPushButton>
#include <QScrollArea>
#include <QTextEdit>
#include <QVBoxLayout>
#include <algorithm>
#include <iterator>
#include <utility>

#include "core/app/MainModel.h"
#include "core/play/Check.h"
#include "gui/grid/GridArea.h"
#include "gui/grid/GridWidget.h"
#include "gui/platform/Theme.h"
#include "gui/widgets/ClickLabel.h"
#include "gui/widgets/GroupItem.h"
#include "gui/widgets/LettersEdit.h"
#include "gui/widgets/MemoText.h"
#include "gui/widgets/WidgetHelpers.h"
#include "gui/widgets/WrapButton.h"
#include "gui/window/CluesPanel.h"
#include "gui/window/HelpTexts.h"
#include "gui/window/PageTexts.h"
#include "gui/window/WindowCommands.h"

namespace quadlex {

namespace {

// Leaves a label alone when its wording is the same, since Mirror runs often and most texts do not
// change between two runs.
void SetLabel(QLabel* label, const QString& text)
{
    if (label->text() != text)
        label->setText(text);
}

}  // namespace

// Only keeps its arguments. `mirror` runs after the handlers wired here, `afterMove` is handed on
// to the grid for its own handlers.
PlayPageView::PlayPageView(MainModel& model, const WindowCommands& commands, std::function<void()> mirror,
                           std::function<void()> afterMove)
    : m_model(model), m_commands(commands), m_mirror(std::move(mirror)), m_afterMove(std::move(afterMove))
{
}

QWidget* PlayPageView::Build(QWidget* owner)
{
    // Kept before any part is built: BuildSourceGroup makes the button group a child of the owner,
    // and the clues handler passes the owner to MakeRoom.
    m_owner = owner;
    // Made without a parent, so the caller has to give it one; MainWindow does so by adding it as
    // a tab.
    auto* playPage = new QWidget;
    playPage->setObjectName("PlayPage");
    playPage->setFont(WindowFont(17));
    // On a screen too small for the whole page (a large scale factor, a large system font) the
    // page scrolls instead of running off the screen.
    auto* scroll = m_scroll = new QScrollArea(playPage);
    scroll->setObjectName("PlayScroll");
    scroll->setFrameShape(QFrame::NoFrame);
    // Lets the controls grow with the scroll area; without it they would keep their own size in a
    // larger window. Scrolling starts only below their minimum size.
    scroll->setWidgetResizable(true);
    scroll->setFocusPolicy(Qt::NoFocus);   // the controls take the keyboard, not their frame
    auto* page = new QWidget;
    page->setObjectName("PlayControls");
    scroll->setWidget(page);
    auto* outer = new QVBoxLayout(playPage);
    outer->setContentsMargins(0, 0, 0, 0);
    outer->addWidget(scroll);

    // Top: the puzzle's column on the left, the guidelines on the right. Below: the grid, the
    // solve column and the puzzle buttons, left to right.
    auto* top = new QHBoxLayout;
    top->setSpacing(0);
    top->addLayout(BuildPuzzleColumn(page));
    top->addSpacing(Px(47));
    top->addWidget(BuildGuideMemos(page), 1);
    auto* bottom = new QHBoxLayout;
    bottom->setSpacing(0);
    bottom->addWidget(BuildGridArea(page), 0, Qt::AlignLeft);
    cluesPanel = new CluesPanel(page);
    // `triggered` comes from the user's choice and not from setChecked, so setting the action's
    // state in code does not run this. The model is told first, then mirrored, and only then is
    // room made in the window.
    QObject::connect(m_commands.clues, &QAction::triggered, cluesPanel, [this](bool on) {
        m_model.ShowCluesClick(on);
        m_mirror();
        CluesPanel::MakeRoom(*m_owner, on);
    });
    bottom->addSpacing(Px(CluesPanel::kGap));
    bottom->addWidget(cluesPanel);
    // This spacing and the kGap before the panel add up to 39 design units whatever kGap is, so
    // while the panel is hidden the solve column still stands that far from the grid. kGap must
    // therefore not exceed 39.
    bottom->addSpacing(Px(39 - CluesPanel::kGap));
    bottom->addLayout(BuildSearchColumn(page));
    bottom->addSpacing(Px(79));
    bottom->addLayout(BuildButtons(page));
    bottom->addStretch(1);

    auto* layout = new QVBoxLayout(page);
    layout->setContentsMargins(Px(32), 0, Px(47), Px(8));
    layout->setSpacing(Px(7));
    // Spare height is shared about one part to the guidelines' row and two parts to the grid's
    // row.
    layout->addLayout(top, 1);
    layout->addLayout(bottom, 2);
    BuildStopPanel(page);
    return playPage;
}

QLayout* PlayPageView::BuildPuzzleColumn(QWidget* page)
{
    auto* column = new QVBoxLayout;
    column->setSpacing(Px(3));
    column->addSpacing(Px(8));
    column->addLayout(BuildPuzzleLabels(page));
    column->addSpacing(Px(13));
    column->addWidget(BuildSourceGroup(page));
    column->addSpacing(Px(4));
    column->addLayout(BuildLettersBox(page));
    // The stretch takes the spare height, so the labels, sources and letters box stay together at
    // the top.
    column->addStretch(1);
    return column;
}

QLayout* PlayPageView::BuildPuzzleLabels(QWidget* page)
{
    // Their texts are worded from the game each time the window mirrors it (PageTexts).
    const QColor maroon = Theme::Current().labelText;
    currentLbl = MakeLabel(page, "CurrentLbl", {}, WindowFont(20, true, true), maroon);
    solvedLbl = MakeLabel(page, "SolvedLbl", {}, WindowFont(20), maroon);
    oneSolutionLbl = MakeLabel(page, "OneSolutionLbl", {}, WindowFont(20, true), maroon);
    dicSizeLbl = MakeLabel(page, "DIcSizeLbl", {}, WindowFont(20), maroon);
    uniqueLbl = MakeLabel(page, "UniqueLbl", {}, WindowFont(23), maroon);
    gridSizeLbl = MakeLabel(page, "GridSizeLbl", {}, WindowFont(20), maroon);
    // "One solution" stands beside "Solution is Known", where the wider "Unknown" ends.
    auto* solved = new QGridLayout;
    solved->setHorizontalSpacing(Px(6));
    // The column's minimum and the spacing after it add up to Px(200) exactly, as Px(6) is taken
    // off here and added by the layout: the second label starts there unless the first one is
    // wider.
    solved->setColumnMinimumWidth(0, Px(200) - Px(6));
    solved->addWidget(solvedLbl, 0, 0);
    solved->addWidget(oneSolutionLbl, 0, 1);
    // The empty third column takes the spare width, which keeps the two labels side by side at the
    // left.
    solved->setColumnStretch(2, 1);

    auto* labels = new QVBoxLayout;
    labels->setSpacing(Px(3));
    labels->addWidget(currentLbl);
    labels->addSpacing(Px(6));
    labels->addLayout(solved);
    for (QLabel* l : {dicSizeLbl, uniqueLbl, gridSizeLbl})
        labels->addWidget(l);
    return labels;
}

QLayout* PlayPageView::BuildLettersBox(QWidget* page)
{
    auto* box = new QVBoxLayout;
    box->setSpacing(Px(4));
    box->addWidget(MakeLabel(page, "Label3", tr("Use these letters to fill  in grid words"), WindowFont(17)));
    QLabel* lettersLbl = MakeLabel(page, "Label1", tr("&Available Letters"), WindowFont(17));
    lettersLbl->setIndent(Px(7));
    box->addWidget(lettersLbl);

    available = new LettersEdit(page);
    available->setObjectName("Available");
    available->setFont(WindowFont(20, true));
    available->setFixedWidth(Px(352));
    DesignMinimum(available, 0, 32);
    available->setContextMenuPolicy(Qt::NoContextMenu);   // letters arrive as key strokes only
    // The label's access key, Alt+A in the untranslated text, moves the focus into the box.
    lettersLbl->setBuddy(available);
    // The model decides whether the key may go on into the box; the widgets are mirrored before
    // that answer is returned.
    available->OnKeyDown = [this] {
        const bool passes = m_model.AvailableKeyDown();
        m_mirror();
        return passes;
    };
    available->OnRefused = [this] { m_model.AvailableRefused(); };
    available->OnKeyUp = [this](const QString& text) {
        m_model.AvailableKeyUp(text.toStdString());
        // The sorted text goes back into the box even when the model's copy did not change.
        const QString sorted = QString::fromStdString(m_model.LettersBoxText());
        // Set only when different, because setting a line edit's text moves the cursor to its end
        // even if the text is the same.
        if (available->text() != sorted)
            available->setText(sorted);
        // Noted before the mirror. Otherwise Mirror would compare the page's letters with the old
        // value and write the box again as if the model had changed it.
        shownAvailable = m_model.LettersBoxText();
        m_mirror();
    };
    box->addWidget(available, 0, Qt::AlignLeft);
    box->addSpacing(Px(4));

    hintBtn = MakeButton(page, "HintBrn", tr("Add a hin&t"), 193);
    // No handler is connected here: the button shares the menu's hint command, so both run the
    // same code in the window.
    BindButton(hintBtn, m_commands.hint);
    box->addWidget(hintBtn, 0, Qt::AlignLeft);
    return box;
}

QWidget* PlayPageView::BuildGridArea(QWidget* page)
{
    grid = new GridWidget(m_model, page);
    grid->setAccessibleName(tr("Puzzle grid"));
    // The grid works on the model directly; this callback is how the window learns that one of its
    // handlers has run.
    grid->AfterHandler = m_afterMove;
    return new GridArea(grid, page);
}

QLayout* PlayPageView::BuildSearchColumn(QWidget* page)
{
    scoreLbl = MakeLabel(page, "ScoreLbl", {}, WindowFont(33));
    playTimeLbl = MakeLabel(page, "PlayTimeLbl", {}, WindowFont(20));
    playTimeLbl->setAccessibleDescription(tr("Play time of this game"));
    searchBtn = new WrapButton(tr("Let the program sol&ve the current puzzle"), page);
    searchBtn->setObjectName("SearchBtn");
    searchBtn->setFont(WindowFont(20, true));
    BindButton(searchBtn, m_commands.solve);
    solvetimeLbl = MakeLabel(page, "SolvetimeLbl", {}, WindowFont(17));
    loopLbl = MakeLabel(page, "LoopLbl", {}, WindowFont(17));
    // Their texts are bare figures: the description says what they count.
    solvetimeLbl->setAccessibleDescription(tr("Time taken"));
    loopLbl->setAccessibleDescription(tr("Search loops"));

    auto* search = new QVBoxLayout;
    search->setSpacing(Px(4));
    search->addWidget(searchBtn);
    search->addSpacing(Px(3));
    search->addWidget(solvetimeLbl);
    search->addWidget(loopLbl);
    auto* indented = new QHBoxLayout;
    indented->addSpacing(Px(24));
    indented->addLayout(search);
    auto* column = new QVBoxLayout;
    column->setSpacing(0);
    column->addWidget(scoreLbl);
    column->addWidget(playTimeLbl);
    // Spare height goes between the play time and the solve button, so the score stays at the top
    // and the search's part at the bottom.
    column->addStretch(1);
    column->addLayout(indented);
    return column;
}

QLayout* PlayPageView::BuildButtons(QWidget* page)
{
    resetBtn = MakeButton(page, "ResetBtn", tr("&Restart current puzzle"), 185);
    saveBtn = MakeButton(page, "SaveBtn", tr("&Save current puzzle..."), 185);
    setCurrentBtn = MakeButton(page, "SetCurrentBtn", tr("Set as &current puzzle"), 185);
    setCurrentBtn->setFont(WindowFont(17, true));
    DesignMinimum(setCurrentBtn, 185);   // for its own, bold caption
    // Shown and hidden with the modes; the buttons above it stay where they are.
    QSizePolicy keep = setCurrentBtn->sizePolicy();
    keep.setRetainSizeWhenHidden(true);
    setCurrentBtn->setSizePolicy(keep);
    setCurrentBtn->hide();
    BindButton(resetBtn, m_commands.restart);
    BindButton(saveBtn, m_commands.save);
    BindButton(setCurrentBtn, m_commands.setCurrent);

    auto* column = new QVBoxLayout;
    column->setSpacing(0);
    // This stretch and the one at the end share the spare height 88 to 56: of 144 spare pixels, 88
    // go above the buttons and 56 below.
    column->addStretch(88);
    column->addWidget(resetBtn);
    column->addSpacing(Px(15));
    column->addWidget(saveBtn);
    column->addSpacing(Px(22));
    column->addWidget(setCurrentBtn);
    column->addStretch(56);
    return column;
}

QGroupBox* PlayPageView::BuildSourceGroup(QWidget* page)
{
    opsGrp1 = new QGroupBox(tr("Select puzzle source"), page);
    opsGrp1->setObjectName("OpsGrp1");
    opsGrp1->setMinimumWidth(Px(433));
    // The group is exclusive by default, so checking one item unchecks the others; clearing the
    // last one needs the detour at the end of Mirror.
    opsButtons = new QButtonGroup(m_owner);
    auto* items = new QVBoxLayout(opsGrp1);
    items->setSpacing(0);
    items->setContentsMargins(Px(12), Px(2), Px(12), Px(4));
    // Access keys: each '&' only underlines, and none repeats another of the window's.
    const char* sources[] = {QT_TR_NOOP("L&oad a puzzle"), QT_TR_NOOP("Generate a &new puzzle"),
                             QT_TR_NOOP("&Manually enter a new puzzle"), QT_TR_NOOP("Mo&dify the current puzzle"),
                             QT_TR_NOOP("Puzzle o&f the day")};
    // The loop uses one index for both lists, so a source added to only one of them must not
    // compile.
    static_assert(std::size(sources) == std::tuple_size_v<decltype(m_commands.sources)>);
    for (int i = 0; i < static_cast<int>(std::size(sources)); ++i) {
        auto* b = new GroupItem(tr(sources[i]), opsGrp1);
        b->setObjectName(QString("OpsGrp1Item%1").arg(i));
        DesignMinimum(b, 0, 25);
        items->addWidget(b);
        // The id is the source's index, by which Mirror finds the button for OpsGrp1Index.
        opsButtons->addButton(b, i);
        // The group is a row of command buttons: the model clears the choice after each one.
        BindButton(b, m_commands.sources[static_cast<std::size_t>(i)]);
    }
    return opsGrp1;
}

QWidget* PlayPageView::BuildGuideMemos(QWidget* page)
{
    // The four memos lie on top of one another; the one of the current workflow is shown.
    auto* stack = new QWidget(page);
    stack->setObjectName("GuideMemos");
    auto* layout = new QGridLayout(stack);
    layout->setContentsMargins(0, 0, 0, 0);
    // The three arrays run in parallel and must have an entry for each element of guideMemos.
    // Their order is also the meaning of FrontMemo: 0 play, 1 generate, 2 modify, 3 manual entry.
    const char* memoNames[] = {"PlayMemo", "GenMemo", "ChangeMemo", "NewMemo"};
    const char* memoTexts[] = {help::PlayGuidelines, help::GenerateGuidelines, help::ModifyGuidelines,
                               help::ManualEntryGuidelines};
    const char* memoTitles[] = {QT_TR_NOOP("Play guidelines"), QT_TR_NOOP("Generate guidelines"),
                                QT_TR_NOOP("Modify guidelines"), QT_TR_NOOP("Manual entry guidelines")};
    for (std::size_t i = 0; i < guideMemos.size(); ++i) {
        auto* memo = new QTextEdit(stack);
        memo->setObjectName(memoNames[i]);
        memo->setAccessibleName(tr(memoTitles[i]));
        memo->setReadOnly(true);
        memo->setMinimumSize(Px(280), Px(200));
        memo->setPlainText(FromCrLf(help::Translated(memoTexts[i])));
        memo->setVerticalScrollBarPolicy(i == 0 ? Qt::ScrollBarAlwaysOn : Qt::ScrollBarAsNeeded);
        ReflowMemo(memo);
        // All go into the same cell, so whichever one is shown fills the whole area.
        layout->addWidget(memo, 0, 0);
        guideMemos[i] = memo;
    }
    return stack;
}

// The panel joins no layout: it floats over the solve button where PlaceStopPanel puts it. A click
// only tells the model; the panel disappears at the next Mirror that finds the model no longer
// busy.
void PlayPageView::BuildStopPanel(QWidget* page)
{
    stopPanel = new ClickLabel(tr("STOP"), page);
    stopPanel->setObjectName("StopPanel");
    stopPanel->resize(Px(241), Px(89));
    stopPanel->setFont(WindowFont(25, true));
    stopPanel->setAlignment(Qt::AlignCenter);
    stopPanel->setFrameStyle(QFrame::Box | QFrame::Plain);
    stopPanel->setLineWidth(2);
    stopPanel->setAutoFillBackground(true);
    stopPanel->hide();
    QObject::connect(stopPanel, &ClickLabel::clicked, stopPanel, [this] { m_model.StopPanelClick(); });
}

// `now` is a reading of the window's play clock and serves the play time alone; everything else
// comes from the model and the locale.
void PlayPageView::Mirror(std::int64_t now)
{
    const PlayPage& m = m_model.Page();
    const QLocale locale;
    // A German locale, for instance, gives ',' for decimals and '.' for groups; the second
    // arguments stand in for a separator that does not fit one plain byte.
    const PageTexts t = PageTexts::Of(m_model.Snapshot(), LocaleChar(locale.decimalPoint(), '.'),
                                      LocaleChar(locale.groupSeparator(), ','));
    // Only the first pair names its type. The list takes its element type from it, and the bare
    // braces after it are converted to that type.
    for (const auto& [label, text] : {std::pair{currentLbl, t.current}, {solvedLbl, t.solved},
                                      {oneSolutionLbl, t.oneSolution}, {dicSizeLbl, t.dictionary},
                                      {uniqueLbl, t.unique}, {gridSizeLbl, t.gridSize}, {scoreLbl, t.score},
                                      {solvetimeLbl, t.solveTime}, {loopLbl, t.loops}})
        SetLabel(label, text);
    ShowPlayTime(now);

    // Only a change made by the model goes into the letters box, so keys typed into it but not
    // yet released are never overwritten.
    // Never more letters than the grid holds (the line edit's own limit is 32767).
    const int n = m_model.Snapshot().State.GridSize;
    // Set before the text, because a line edit cuts what it is given to its limit: going from a
    // grid of 3 to one of 4, the old limit of 9 would drop 7 of 16 letters. With no grid, n = 0,
    // the limit is 1.
    available->setMaxLength(std::max(1, n * n));
    if (m.Available != shownAvailable) {
        available->setText(QString::fromStdString(m.Available));
        shownAvailable = m.Available;
    }
    // Letters cannot be typed while a search runs, though the model may still change the text.
    available->setReadOnly(m_model.IsBusy());

    grid->EnsureCellsVisible();
    // "Show right and wrong letters as I type", and the marks of a check while they show.
    if (const InkRules ink = check::RulesOf(m_model.Snapshot()); ink != grid->Rules())
        grid->SetInkRules(ink);
    grid->ModelShown();
    cluesPanel->Mirror(m_model.Snapshot());
    setCurrentBtn->setVisible(m.SetCurrentBtnVisible);

    // The STOP panel shows the busy state.
    const bool busy = m_model.IsBusy();
    if (busy) {
        // Placed again at each mirror while busy, so it follows the solve button if the layout has
        // moved it, and raised because the button is a sibling that could cover it.
        PlaceStopPanel();
        stopPanel->raise();
    }
    stopPanel->setVisible(busy);

    // FrontMemo serves as the index into guideMemos and must lie within it; 2, for example, shows
    // the modify guidelines and hides the rest.
    const auto front = static_cast<std::size_t>(m.FrontMemo);
    for (std::size_t i = 0; i < guideMemos.size(); ++i)
        guideMemos[i]->setVisible(i == front);
    guideMemos[front]->raise();

    // An index that no button has, such as -1, gives null here and means that no source is chosen.
    if (QAbstractButton* chosen = opsButtons->button(m.OpsGrp1Index)) {
        chosen->setChecked(true);
    } else if (opsButtons->checkedButton()) {
        // An exclusive group refuses to uncheck its checked button, so exclusivity is lifted for
        // that one step and restored at once.
        opsButtons->setExclusive(false);
        opsButtons->checkedButton()->setChecked(false);
        opsButtons->setExclusive(true);
    }
}

// Renews this one label, so the time can move on without a full mirror.
void PlayPageView::ShowPlayTime(std::int64_t now)
{
    SetLabel(playTimeLbl, PageTexts::PlayTime(m_model.Snapshot(), now));
}

// Gives the printed and exported sheets their clues from the same panel that shows them on the
// page.
SquareClues PlayPageView::CluesFor(const std::string& solution) const
{
    return cluesPanel->CluesFor(solution);
}

// Covers the solve button from its top left corner and is never smaller than 241 x 89 design
// units: at scale 1 a button of 200 x 120 gives a panel of 241 x 120. Both are children of the
// same page, so the button's position needs no conversion.
void PlayPageView::PlaceStopPanel()
{
    stopPanel->setGeometry(QRect(searchBtn->pos(), searchBtn->size().expandedTo({Px(241), Px(89)})));
}

}  // namespace quadlex
