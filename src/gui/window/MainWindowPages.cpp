// MainWindow's pages: the page control with the introduction and the play page (PlayPageView), the
// banner and the menu bar laid out at the design's size, their theme colours, the window's place
// on the screen, and the menu's commands connected to their handlers.
#include <QApplication>
#include <QLabel>
#include <QMenuBar>
#include <QScreen>
#include <QTextEdit>
#include <QVBoxLayout>

#include "gui/dialogs/HelpWindow.h"
#include "gui/dialogs/StatisticsDialog.h"
#include "gui/grid/GridWidget.h"
#include "gui/platform/SheetOutput.h"
#include "gui/platform/Theme.h"
#include "gui/platform/WindowPlacing.h"
#include "gui/widgets/ClickLabel.h"
#include "gui/widgets/PageControl.h"
#include "gui/widgets/WidgetHelpers.h"
#include "gui/widgets/WrapButton.h"
#include "gui/window/CluesPanel.h"
#include "gui/window/HelpTexts.h"
#include "gui/window/MainWindow.h"

namespace quadlex {

namespace {

// Sets the roles of `widget`'s palette that the theme gives; an invalid colour takes the
// application's own again.
void SetRoles(QWidget* widget, std::initializer_list<std::pair<QPalette::ColorRole, QColor>> roles)
{
    QPalette pal = widget->palette();
    for (const auto& [role, colour] : roles) {
        if (colour.isValid())
            pal.setColor(role, colour);
        else
            pal.setColor(role, QApplication::palette(widget).color(role));
    }
    widget->setPalette(pal);
}

}  // namespace

void MainWindow::BuildPages()
{
    m_pages = new PageControl(this);
    m_pages->setObjectName("PageControl1");
    m_pages->setAccessibleName(tr("Pages"));
    m_pages->flatTabBar()->setFont(WindowFont(20, true));
    BuildIntroPage();
    m_playPage = m_play.Build(this);
    m_pages->addTab(m_playPage, tr("Pla&y"));
    m_play.searchBtn->installEventFilter(this);

    m_banner = new ClickLabel(BannerText(), this);
    m_banner->setObjectName("StaticText1");
    m_banner->setAlignment(Qt::AlignCenter);
    m_banner->setFont(WindowFont(17, true, true));
    m_banner->setMinimumHeight(Px(23));
    // A long address goes on a line of its own rather than off the window's edge.
    m_banner->setWordWrap(true);
    m_banner->setCursor(Qt::PointingHandCursor);
    connect(m_banner, &ClickLabel::clicked, this, &MainWindow::BannerClicked);

    m_menuBar = m_commands.BuildMenuBar(this);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->setMenuBar(m_menuBar);
    layout->addWidget(m_pages, 1);
    layout->addWidget(m_banner);
    // The pages and the banner take the design's 1072 x 748 plus one row for the fifth puzzle
    // source, grown with a larger font; the menu bar comes on top of them.
    setMinimumSize(kMinimumSize);
    resize(QSize(Px(1072), Px(748 + kSourceRow) + m_menuBar->sizeHint().height()));
}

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

void MainWindow::PlaceOnScreen()
{
    // Where the window was when it last closed; the first time, centred.
    if (RestoreWindowPlace(*this, m_model.FilePlaces()))
        return;
    const QScreen* screen = this->screen();
    if (!screen)
        return;
    const QRect free = screen->availableGeometry();
    const QSize frame = FrameOf(*this);
    // The clues panel, on since an earlier run, takes its room beside the grid.
    const int clues = m_model.Options().ShowClues ? Px(CluesPanel::kWidth + CluesPanel::kGap) : 0;
    resize((size() + QSize(clues, 0)).boundedTo(free.size() - frame).expandedTo(minimumSize()));
    QRect outer(QPoint(), size() + frame);
    outer.moveCenter(free.center());
    move(outer.topLeft());
}

void MainWindow::ApplyThemeColours()
{
    if (!m_play.grid)
        return;   // not built yet
    const Theme& theme = Theme::Current();
    SetRoles(m_intro, {{QPalette::Base, theme.introPaper}, {QPalette::Text, theme.introText}});
    SetRoles(m_banner, {{QPalette::WindowText, theme.link}});
    SetRoles(m_play.stopPanel, {{QPalette::Window, theme.panel}, {QPalette::WindowText, theme.panelText}});
    for (QLabel* label : {m_play.currentLbl, m_play.solvedLbl, m_play.oneSolutionLbl, m_play.dicSizeLbl, m_play.uniqueLbl, m_play.gridSizeLbl})
        SetRoles(label, {{QPalette::WindowText, theme.labelText}});
    m_play.grid->update();
}

void MainWindow::ConnectCommands()
{
    const WindowCommands& c = m_commands;
    // From the menu the new puzzle comes up on the page that plays it, ready for typing (a
    // search disables the grid, which loses the focus).
    for (std::size_t i = 0; i < c.sources.size(); ++i)
        connect(c.sources[i], &QAction::triggered, this, [this, i] {
            m_pages->setCurrentWidget(m_playPage);
            ChooseSource(static_cast<int>(i));
            m_play.grid->setFocus();
        });
    connect(c.statistics, &QAction::triggered, this, [this] { StatisticsDialog::Run(m_places.statisticsIni, m_model.Today(), this); });
    connect(c.save, &QAction::triggered, this, [this] { Handle([&] { m_model.SaveBtnClick(); }); });
    connect(c.restart, &QAction::triggered, this, [this] { Handle([&] { m_model.ResetBtnClick(); }); });
    connect(c.hint, &QAction::triggered, this, [this] {
        Handle([&] { m_model.HintBrnClick(); });
        OfferWords();
    });
    connect(c.check, &QAction::triggered, this, [this] { Handle([&] { m_model.CheckClick(); }); });
    connect(c.solve, &QAction::triggered, this, [this] {
        Handle([&] { m_model.SearchBtnClick(); });
        OfferWords();
    });
    connect(c.setCurrent, &QAction::triggered, this, [this] { Handle([&] { m_model.SetCurrentBtnClick(); }); });
    connect(c.stop, &QAction::triggered, this, [this] { m_model.StopPanelClick(); });
    // The same road as the window's close button: the save question first.
    connect(c.quit, &QAction::triggered, this, &QWidget::close);
    connect(c.userGuide, &QAction::triggered, this, [this] { HelpWindow::Open(this, m_guideAddress); });
    connect(c.about, &QAction::triggered, this, &MainWindow::ShowAbout);
    connect(c.words, &QAction::triggered, this, &MainWindow::ShowWords);
    connect(c.copyResult, &QAction::triggered, this, [this] { CopyDailyResult(m_model); });
    connect(c.undo, &QAction::triggered, this, [this] { Handle([&] { m_model.Undo(); }); });
    connect(c.redo, &QAction::triggered, this, [this] { Handle([&] { m_model.Redo(); }); });
    // Opened from a running search's message pump, a dialog would hold the search up.
    connect(c.print, &QAction::triggered, this, [this] {
        if (!m_model.IsBusy())
            m_sheets->Print(m_model.Puzzle(), m_play.CluesFor(m_model.Puzzle().Solution));
    });
    connect(c.exportSheet, &QAction::triggered, this, [this] {
        if (!m_model.IsBusy())
            m_sheets->Export(m_model.Puzzle(), m_play.CluesFor(m_model.Puzzle().Solution));
    });
}

}  // namespace quadlex
