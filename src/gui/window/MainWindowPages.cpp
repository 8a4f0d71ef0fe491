// MainWindow's pages: the introduction and the play page built group by group into their layouts,
// the STOP panel over the solve button, and the window's place on the screen.
#include <QButtonGroup>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QScreen>
#include <QScrollArea>
#include <QTextEdit>
#include <QVBoxLayout>
#include <array>
#include <iterator>

#include "gui/grid/GridArea.h"
#include "gui/grid/GridWidget.h"
#include "gui/platform/Theme.h"
#include "gui/platform/WindowPlacing.h"
#include "gui/widgets/ClickLabel.h"
#include "gui/widgets/GroupItem.h"
#include "gui/widgets/LettersEdit.h"
#include "gui/widgets/PageControl.h"
#include "gui/widgets/WidgetHelpers.h"
#include "gui/widgets/WrapButton.h"
#include "gui/window/HelpTexts.h"
#include "gui/window/MainWindow.h"

namespace quadlex {

void MainWindow::BuildIntroPage()
{
    m_introPage = new QWidget;
    m_introPage->setObjectName("IntroPage");
    m_intro = new QTextEdit(m_introPage);
    m_intro->setObjectName("Memo2");
    m_intro->setAccessibleName(tr("Introduction"));
    m_intro->setReadOnly(true);
    m_intro->setFont(WindowFont(20));
    m_intro->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    m_intro->setPlainText(FromCrLf(help::Translated(help::Introduction)));
    auto* layout = new QVBoxLayout(m_introPage);
    layout->setContentsMargins(4, 4, 4, 4);
    layout->addWidget(m_intro);
    m_pages->addTab(m_introPage, tr("  &Introduction  "));
}

void MainWindow::BuildPlayPage()
{
    m_playPage = new QWidget;
    m_playPage->setObjectName("PlayPage");
    m_playPage->setFont(WindowFont(17));
    // On a screen too small for the whole page (a large scale factor, a large system font) the
    // page scrolls instead of running off the screen.
    auto* scroll = m_playScroll = new QScrollArea(m_playPage);
    scroll->setObjectName("PlayScroll");
    scroll->setFrameShape(QFrame::NoFrame);
    scroll->setWidgetResizable(true);
    scroll->setFocusPolicy(Qt::NoFocus);   // the controls take the keyboard, not their frame
    auto* page = new QWidget;
    page->setObjectName("PlayControls");
    scroll->setWidget(page);
    auto* outer = new QVBoxLayout(m_playPage);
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
    bottom->addSpacing(Px(39));
    bottom->addLayout(BuildSearchColumn(page));
    bottom->addSpacing(Px(79));
    bottom->addLayout(BuildButtons(page));
    bottom->addStretch(1);

    auto* layout = new QVBoxLayout(page);
    layout->setContentsMargins(Px(32), 0, Px(47), Px(8));
    layout->setSpacing(Px(7));
    layout->addLayout(top, 1);
    layout->addLayout(bottom, 2);
    BuildStopPanel(page);
    m_searchBtn->installEventFilter(this);
    m_pages->addTab(m_playPage, tr("Pla&y"));
}

QLayout* MainWindow::BuildPuzzleColumn(QWidget* page)
{
    auto* column = new QVBoxLayout;
    column->setSpacing(Px(3));
    column->addSpacing(Px(8));
    column->addLayout(BuildPuzzleLabels(page));
    column->addSpacing(Px(13));
    column->addWidget(BuildSourceGroup(page));
    column->addSpacing(Px(4));
    column->addLayout(BuildLettersBox(page));
    column->addStretch(1);
    return column;
}

QLayout* MainWindow::BuildPuzzleLabels(QWidget* page)
{
    const QColor maroon = Theme::Current().labelText;
    m_currentLbl = MakeLabel(page, "CurrentLbl", tr("Current Puzzle: "), WindowFont(20, true, true), maroon);
    m_solvedLbl = MakeLabel(page, "SolvedLbl", tr("Solution is "), WindowFont(20), maroon);
    m_oneSolutionLbl = MakeLabel(page, "OneSolutionLbl", "", WindowFont(20, true), maroon);
    m_dicSizeLbl = MakeLabel(page, "DIcSizeLbl", tr(" dictionary used"), WindowFont(20), maroon);
    m_uniqueLbl = MakeLabel(page, "UniqueLbl", tr("Duplicate words are allowed"), WindowFont(23), maroon);
    m_gridSizeLbl = MakeLabel(page, "GridSizeLbl", tr("Grid size is 3 x 3"), WindowFont(20), maroon);
    // "One solution" stands beside "Solution is Known", where the wider "Unknown" ends.
    auto* solved = new QGridLayout;
    solved->setHorizontalSpacing(Px(6));
    solved->setColumnMinimumWidth(0, Px(200) - Px(6));
    solved->addWidget(m_solvedLbl, 0, 0);
    solved->addWidget(m_oneSolutionLbl, 0, 1);
    solved->setColumnStretch(2, 1);

    auto* labels = new QVBoxLayout;
    labels->setSpacing(Px(3));
    labels->addWidget(m_currentLbl);
    labels->addSpacing(Px(6));
    labels->addLayout(solved);
    for (QLabel* l : {m_dicSizeLbl, m_uniqueLbl, m_gridSizeLbl})
        labels->addWidget(l);
    return labels;
}

QLayout* MainWindow::BuildLettersBox(QWidget* page)
{
    auto* box = new QVBoxLayout;
    box->setSpacing(Px(4));
    box->addWidget(MakeLabel(page, "Label3", tr("Use these letters to fill  in grid words"), WindowFont(17)));
    QLabel* lettersLbl = MakeLabel(page, "Label1", tr("&Available Letters"), WindowFont(17));
    lettersLbl->setIndent(Px(7));
    box->addWidget(lettersLbl);

    m_available = new LettersEdit(page);
    m_available->setObjectName("Available");
    m_available->setFont(WindowFont(20, true));
    m_available->setFixedWidth(Px(352));
    DesignMinimum(m_available, 0, 32);
    m_available->setContextMenuPolicy(Qt::NoContextMenu);   // letters arrive as key strokes only
    lettersLbl->setBuddy(m_available);
    m_available->OnKeyDown = [this] {
        bool passes = true;
        Handle([&] { passes = m_model.AvailableKeyDown(); });
        return passes;
    };
    m_available->OnKeyUp = [this](const QString& text) {
        m_model.AvailableKeyUp(text.toStdString());
        // The sorted text goes back into the box even when the model's copy did not change.
        const QString sorted = QString::fromStdString(m_model.LettersBoxText());
        if (m_available->text() != sorted)
            m_available->setText(sorted);
        m_shownAvailable = m_model.LettersBoxText();
        Mirror();
    };
    box->addWidget(m_available, 0, Qt::AlignLeft);
    box->addSpacing(Px(4));

    m_hintBtn = MakeButton(page, "HintBrn", tr("Add a hin&t"), 193);
    BindButton(m_hintBtn, m_commands.hint);
    box->addWidget(m_hintBtn, 0, Qt::AlignLeft);
    return box;
}

QWidget* MainWindow::BuildGridArea(QWidget* page)
{
    m_grid = new GridWidget(m_model, page);
    m_grid->setAccessibleName(tr("Puzzle grid"));
    m_grid->AfterHandler = [this] {
        Mirror();
        OfferWords();
    };
    return new GridArea(m_grid, page);
}

QLayout* MainWindow::BuildSearchColumn(QWidget* page)
{
    m_scoreLbl = MakeLabel(page, "ScoreLbl", tr("Score: 0"), WindowFont(33));
    m_playTimeLbl = MakeLabel(page, "PlayTimeLbl", "Time 0:00", WindowFont(20));
    m_playTimeLbl->setAccessibleDescription(tr("Play time of this game"));
    m_searchBtn = new WrapButton(tr("Let the program sol&ve the current puzzle"), page);
    m_searchBtn->setObjectName("SearchBtn");
    m_searchBtn->setFont(WindowFont(20, true));
    BindButton(m_searchBtn, m_commands.solve);
    m_solvetimeLbl = MakeLabel(page, "SolvetimeLbl", "0:00:00", WindowFont(17));
    m_loopLbl = MakeLabel(page, "LoopLbl", "0", WindowFont(17));
    // Their texts are bare figures: the description says what they count.
    m_solvetimeLbl->setAccessibleDescription(tr("Time taken"));
    m_loopLbl->setAccessibleDescription(tr("Search loops"));

    auto* search = new QVBoxLayout;
    search->setSpacing(Px(4));
    search->addWidget(m_searchBtn);
    search->addSpacing(Px(3));
    search->addWidget(m_solvetimeLbl);
    search->addWidget(m_loopLbl);
    auto* indented = new QHBoxLayout;
    indented->addSpacing(Px(24));
    indented->addLayout(search);
    auto* column = new QVBoxLayout;
    column->setSpacing(0);
    column->addWidget(m_scoreLbl);
    column->addWidget(m_playTimeLbl);
    column->addStretch(1);
    column->addLayout(indented);
    return column;
}

QLayout* MainWindow::BuildButtons(QWidget* page)
{
    m_resetBtn = MakeButton(page, "ResetBtn", tr("&Restart current puzzle"), 185);
    m_saveBtn = MakeButton(page, "SaveBtn", tr("&Save current puzzle..."), 185);
    m_setCurrentBtn = MakeButton(page, "SetCurrentBtn", tr("Set as &current puzzle"), 185);
    m_setCurrentBtn->setFont(WindowFont(17, true));
    DesignMinimum(m_setCurrentBtn, 185);   // for its own, bold caption
    // Shown and hidden with the modes; the buttons above it stay where they are.
    QSizePolicy keep = m_setCurrentBtn->sizePolicy();
    keep.setRetainSizeWhenHidden(true);
    m_setCurrentBtn->setSizePolicy(keep);
    m_setCurrentBtn->hide();
    BindButton(m_resetBtn, m_commands.restart);
    BindButton(m_saveBtn, m_commands.save);
    BindButton(m_setCurrentBtn, m_commands.setCurrent);

    auto* column = new QVBoxLayout;
    column->setSpacing(0);
    column->addStretch(88);
    column->addWidget(m_resetBtn);
    column->addSpacing(Px(15));
    column->addWidget(m_saveBtn);
    column->addSpacing(Px(22));
    column->addWidget(m_setCurrentBtn);
    column->addStretch(56);
    return column;
}

QGroupBox* MainWindow::BuildSourceGroup(QWidget* page)
{
    m_opsGrp1 = new QGroupBox(tr("Select puzzle source"), page);
    m_opsGrp1->setObjectName("OpsGrp1");
    m_opsGrp1->setMinimumWidth(Px(433));
    m_opsButtons = new QButtonGroup(this);
    auto* items = new QVBoxLayout(m_opsGrp1);
    items->setSpacing(0);
    items->setContentsMargins(Px(12), Px(2), Px(12), Px(4));
    // Access keys: each '&' only underlines, and none repeats another of the window's.
    const char* sources[] = {QT_TR_NOOP("L&oad a puzzle"), QT_TR_NOOP("Generate a &new puzzle"),
                             QT_TR_NOOP("&Manually enter a new puzzle"), QT_TR_NOOP("Mo&dify the current puzzle"),
                             QT_TR_NOOP("Puzzle o&f the day")};
    static_assert(std::size(sources) == std::tuple_size_v<decltype(m_commands.sources)>);
    for (int i = 0; i < static_cast<int>(std::size(sources)); ++i) {
        auto* b = new GroupItem(tr(sources[i]), m_opsGrp1);
        b->setObjectName(QString("OpsGrp1Item%1").arg(i));
        DesignMinimum(b, 0, 25);
        items->addWidget(b);
        m_opsButtons->addButton(b, i);
        // The group is a row of command buttons: the model clears the choice after each one.
        BindButton(b, m_commands.sources[static_cast<std::size_t>(i)]);
    }
    return m_opsGrp1;
}

QWidget* MainWindow::BuildGuideMemos(QWidget* page)
{
    // The four memos lie on top of one another; the one of the current workflow is shown.
    auto* stack = new QWidget(page);
    stack->setObjectName("GuideMemos");
    auto* layout = new QGridLayout(stack);
    layout->setContentsMargins(0, 0, 0, 0);
    const char* memoNames[] = {"PlayMemo", "GenMemo", "ChangeMemo", "NewMemo"};
    const char* memoTexts[] = {help::PlayGuidelines, help::GenerateGuidelines, help::ModifyGuidelines,
                               help::ManualEntryGuidelines};
    const char* memoTitles[] = {QT_TR_NOOP("Play guidelines"), QT_TR_NOOP("Generate guidelines"),
                                QT_TR_NOOP("Modify guidelines"), QT_TR_NOOP("Manual entry guidelines")};
    for (std::size_t i = 0; i < m_guideMemos.size(); ++i) {
        auto* memo = new QTextEdit(stack);
        memo->setObjectName(memoNames[i]);
        memo->setAccessibleName(tr(memoTitles[i]));
        memo->setReadOnly(true);
        memo->setMinimumSize(Px(280), Px(200));
        memo->setPlainText(FromCrLf(help::Translated(memoTexts[i])));
        memo->setVerticalScrollBarPolicy(i == 0 ? Qt::ScrollBarAlwaysOn : Qt::ScrollBarAsNeeded);
        ReflowMemo(memo);
        layout->addWidget(memo, 0, 0);
        m_guideMemos[i] = memo;
    }
    return stack;
}

void MainWindow::BuildStopPanel(QWidget* page)
{
    m_stopPanel = new ClickLabel(tr("STOP"), page);
    m_stopPanel->setObjectName("StopPanel");
    m_stopPanel->resize(Px(241), Px(89));
    m_stopPanel->setFont(WindowFont(25, true));
    m_stopPanel->setAlignment(Qt::AlignCenter);
    m_stopPanel->setFrameStyle(QFrame::Box | QFrame::Plain);
    m_stopPanel->setLineWidth(2);
    m_stopPanel->setAutoFillBackground(true);
    m_stopPanel->hide();
    connect(m_stopPanel, &ClickLabel::clicked, this, [this] { m_model.StopPanelClick(); });
}

void MainWindow::PlaceStopPanel()
{
    // Over the solve button, covering it whole.
    m_stopPanel->setGeometry(QRect(m_searchBtn->pos(), m_searchBtn->size().expandedTo({Px(241), Px(89)})));
}

void MainWindow::PlaceOnScreen()
{
    // Where the window was when it last closed; the first time, centred.
    if (RestoreWindowPlace(*this, m_dic.FilePlaces()))
        return;
    const QScreen* screen = this->screen();
    if (!screen)
        return;
    const QRect free = screen->availableGeometry();
    // Before the first showing the frame is not known: room for a title bar and borders.
    const QSize frame = isVisible() ? frameGeometry().size() - size() : QSize(16, 48);
    resize(size().boundedTo(free.size() - frame).expandedTo(minimumSize()));
    QRect outer(QPoint(), size() + frame);
    outer.moveCenter(free.center());
    move(outer.topLeft());
}

}  // namespace quadlex
