#include "gui/window/MainWindow.h"

#include <QApplication>
#include <QButtonGroup>
#include <QCloseEvent>
#include <QDesktopServices>
#include <QDialog>
#include <QLabel>
#include <QLocale>
#include <QMenuBar>
#include <QMessageBox>
#include <QPushButton>
#include <QScrollArea>
#include <QTextEdit>
#include <QTextFrame>
#include <QVBoxLayout>

#include "core/common/ReflowText.h"
#include "gui/dialogs/HelpWindow.h"
#include "gui/dialogs/NewPuzzleOptionsDialog.h"
#include "gui/dialogs/PuzzleListDialog.h"
#include "gui/dialogs/StatisticsDialog.h"
#include "gui/dialogs/WordsDialog.h"
#include "gui/grid/GridWidget.h"
#include "gui/platform/QtPrompter.h"
#include "gui/platform/SheetOutput.h"
#include "gui/platform/Theme.h"
#include "gui/platform/WindowPlacing.h"
#include "gui/widgets/ClickLabel.h"
#include "gui/widgets/LettersEdit.h"
#include "gui/widgets/PageControl.h"
#include "gui/widgets/WidgetHelpers.h"
#include "gui/widgets/WrapButton.h"
#include "gui/window/HelpTexts.h"

#ifndef QUADLEX_WEB_ADDRESS
#define QUADLEX_WEB_ADDRESS ""
#endif
#ifndef QUADLEX_BANNER_TEXT
#define QUADLEX_BANNER_TEXT ""
#endif
#ifndef QUADLEX_VERSION
#define QUADLEX_VERSION ""
#endif

namespace quadlex {

namespace {

std::string ToCrLf(const QString& text)
{
    return QString(text).replace('\n', "\r\n").toStdString();
}

// A separator of the user's locale as one byte; separators outside Latin-1 (a narrow no-break
// space, say) are shown as a blank.
char LocaleChar(const QString& s, char fallback)
{
    if (s.size() != 1)
        return fallback;
    const char16_t u = s.at(0).unicode();
    if (u == 0xA0 || u == 0x202F)
        return ' ';
    return u < 128 ? static_cast<char>(u) : fallback;
}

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

void SetLabel(QLabel* label, const std::string& text)
{
    const QString t = QString::fromStdString(text);
    if (label->text() != t)
        label->setText(t);
}



}  // namespace

MainWindow::MainWindow(const std::string& exeDir, QWidget* parent)
    : MainWindow(nullptr, nullptr, PortablePlaces(exeDir.empty() ? ExecutableDir() : exeDir), parent)
{
}

MainWindow::MainWindow(Prompter& prompter, FileChooser& files, const std::string& exeDir, QWidget* parent)
    : MainWindow(&prompter, &files, PortablePlaces(exeDir.empty() ? ExecutableDir() : exeDir), parent)
{
}

MainWindow::MainWindow(Places places, QWidget* parent) : MainWindow(nullptr, nullptr, std::move(places), parent) {}

MainWindow::MainWindow(Prompter& prompter, FileChooser& files, Places places, QWidget* parent)
    : MainWindow(&prompter, &files, std::move(places), parent)
{
}

MainWindow::MainWindow(Prompter* prompter, FileChooser* files, Places places, QWidget* parent)
    : QWidget(parent),
      m_qtPrompter(prompter && files ? nullptr : std::make_unique<QtPrompter>(this)),
      m_dic(prompter ? *prompter : *m_qtPrompter, files ? *files : *m_qtPrompter, *this, std::move(places)),
      m_model(prompter ? *prompter : *m_qtPrompter, *this, m_dic)
{
    setObjectName("Form1");
    setWindowTitle(tr("Quadlex, Version 3.01"));
    setFont(WindowFont(20));
    m_commands.Create(this);
    m_sheets = std::make_unique<SheetOutput>(*this, prompter ? *prompter : *m_qtPrompter);

    const QString address = QStringLiteral(QUADLEX_WEB_ADDRESS);
    // The shipped guide: beside the executable, or where it was installed.
    const Places& where = m_dic.FilePlaces();
    std::string guide = FindInFolders(where.guideDirs, "user-guide.html", SystemProbe().exists);
    if (guide.empty())
        guide = where.exeDir + "user-guide.html";
    m_guideAddress = QUrl::fromLocalFile(QString::fromStdString(guide));
    m_webAddress = address.isEmpty() ? m_guideAddress : QUrl::fromUserInput(address);

    const QLocale locale;
    m_model.SetSeparators(LocaleChar(locale.decimalPoint(), '.'), LocaleChar(locale.groupSeparator(), ','));
    m_playClock.start();

    m_pages = new PageControl(this);
    m_pages->setObjectName("PageControl1");
    m_pages->setAccessibleName(tr("Pages"));
    m_pages->flatTabBar()->setFont(WindowFont(20, true));
    BuildIntroPage();
    BuildPlayPage();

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

    m_timer1.setInterval(1000);
    connect(&m_timer1, &QTimer::timeout, this, [this] { m_model.Timer1Timer(); });
    // A quarter second, so the shown seconds never lag the clock by much.
    m_playTick.setInterval(250);
    connect(&m_playTick, &QTimer::timeout, this, [this] {
        m_model.PlayClockTick();
        SetLabel(m_playTimeLbl, m_model.Page().PlayTimeLbl);
    });
    m_playTick.start();
    BuildDialogs();
    ConnectCommands();
    ApplyThemeColours();
    m_pages->installEventFilter(this);

    // FormCreate: the layout steps around the model's own start-up steps (the guideline memos
    // share one place by their layout).
    ReflowMemo(m_intro);
    m_model.FormCreate();
    // The game left when the window last closed, behind the introduction as the default was.
    m_model.ResumeGame();
    SetMemoMargins(m_intro, 20, 20, 20, 20);
    m_pages->setCurrentWidget(m_introPage);
    PageChanged(m_pages->currentIndex());
    connect(m_pages, &QTabWidget::currentChanged, this, &MainWindow::PageChanged);
    Mirror();
}

MainWindow::~MainWindow()
{
    setBusyCursor(false);
}

void MainWindow::ConnectCommands()
{
    const WindowCommands& c = m_commands;
    for (std::size_t i = 0; i < c.sources.size(); ++i)
        connect(c.sources[i], &QAction::triggered, this,
                [this, i] { Handle([&] { m_model.OpsGrp1Click(static_cast<int>(i)); }); });
    connect(c.statistics, &QAction::triggered, this,
            [this] { StatisticsDialog::Run(m_dic.FilePlaces().statisticsIni, this); });
    connect(c.save, &QAction::triggered, this, [this] { Handle([&] { m_model.SaveBtnClick(); }); });
    connect(c.restart, &QAction::triggered, this, [this] { Handle([&] { m_model.ResetBtnClick(); }); });
    connect(c.hint, &QAction::triggered, this, [this] {
        Handle([&] { m_model.HintBrnClick(); });
        OfferWords();
    });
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
    connect(c.undo, &QAction::triggered, this, [this] { Handle([&] { m_model.Undo(); }); });
    connect(c.redo, &QAction::triggered, this, [this] { Handle([&] { m_model.Redo(); }); });
    // Opened from a running search's message pump, a dialog would hold the search up.
    connect(c.print, &QAction::triggered, this, [this] {
        if (!m_model.IsBusy())
            m_sheets->Print(m_model.Puzzle());
    });
    connect(c.exportSheet, &QAction::triggered, this, [this] {
        if (!m_model.IsBusy())
            m_sheets->Export(m_model.Puzzle());
    });
}

void MainWindow::ShowWords()
{
    if (!m_wordsDialog)
        m_wordsDialog = new WordsDialog(this);
    const SquareWords words = m_model.Words();
    m_wordsDialog->ShowWords(words.rows, words.columns);
}

void MainWindow::OfferWords()
{
    if (m_model.WordsDue())
        ShowWords();
}

void MainWindow::ShowAbout()
{
    QMessageBox box(QMessageBox::Information, tr("About Quadlex"),
                    AboutText(QStringLiteral(QUADLEX_VERSION), m_guideAddress.toString()), QMessageBox::Ok, this);
    box.setObjectName("AboutBox");
    box.setTextFormat(Qt::RichText);
    box.setTextInteractionFlags(Qt::TextBrowserInteraction);
    box.setIconPixmap(windowIcon().pixmap(64, 64));
    // The guide's link opens the help window, which needs no browser.
    if (auto* text = box.findChild<QLabel*>("qt_msgbox_label")) {
        text->setOpenExternalLinks(false);
        connect(text, &QLabel::linkActivated, &box, [this, &box](const QString& link) {
            box.accept();
            HelpWindow::Open(this, QUrl(link));
        });
    }
    box.exec();
}

void MainWindow::BuildDialogs()
{
    m_puzzleList = new PuzzleListDialog(this);
    m_optionsDialog = new NewPuzzleOptionsDialog(m_model, this);
    // A dialog opens in the middle of a handler: the window shows what the handler has done so
    // far (the chosen workflow's guidelines in front) while the dialog is up.
    for (QDialog* dlg : std::initializer_list<QDialog*>{m_puzzleList, m_optionsDialog})
        dlg->installEventFilter(this);
}

bool MainWindow::ShowOptionsDialog()
{
    CentreOver(m_optionsDialog, this);
    return m_optionsDialog->exec() == QDialog::Accepted;
}

bool MainWindow::ShowPuzzleDialog(const std::vector<std::string>& names, int& selected)
{
    CentreOver(m_puzzleList, this);
    return m_puzzleList->Run(names, selected);
}

void MainWindow::setBusyCursor(bool busy)
{
    if (busy == m_busy)
        return;
    m_busy = busy;
    if (busy)
        QApplication::setOverrideCursor(Qt::WaitCursor);
    else
        QApplication::restoreOverrideCursor();
}

QString MainWindow::BannerText() const
{
    const QString text = QStringLiteral(QUADLEX_BANNER_TEXT);
    if (!text.isEmpty())
        return text;
    return tr("Click here for the Quadlex user guide: %1").arg(m_webAddress.toDisplayString());
}

void MainWindow::Mirror()
{
    const PlayPage& m = m_model.Page();
    SetLabel(m_currentLbl, m.CurrentLbl);
    SetLabel(m_solvedLbl, m.SolvedLbl);
    SetLabel(m_oneSolutionLbl, m.OneSolutionLbl);
    SetLabel(m_dicSizeLbl, m.DIcSizeLbl);
    SetLabel(m_uniqueLbl, m.UniqueLbl);
    SetLabel(m_gridSizeLbl, m.GridSizeLbl);
    SetLabel(m_scoreLbl, m.ScoreLbl);
    SetLabel(m_playTimeLbl, m.PlayTimeLbl);
    SetLabel(m_solvetimeLbl, m.SolvetimeLbl);
    SetLabel(m_loopLbl, m.LoopLbl);

    // Only a change made by the model goes into the letters box, so keys typed into it but not
    // yet released are never overwritten.
    if (m.Available != m_shownAvailable) {
        m_available->setText(QString::fromStdString(m.Available));
        m_shownAvailable = m.Available;
    }
    m_available->setReadOnly(m_model.IsBusy());

    m_grid->EnsureCellsVisible();
    m_grid->ModelShown();
    m_setCurrentBtn->setVisible(m.SetCurrentBtnVisible);

    if (m.StopPanelVisible) {
        PlaceStopPanel();
        m_stopPanel->raise();
    }
    m_stopPanel->setVisible(m.StopPanelVisible);

    const auto front = static_cast<std::size_t>(m.FrontMemo);
    for (std::size_t i = 0; i < m_guideMemos.size(); ++i)
        m_guideMemos[i]->setVisible(i == front);
    m_guideMemos[front]->raise();
    m_commands.UpdateCommands(m_model);

    if (QAbstractButton* chosen = m_opsButtons->button(m.OpsGrp1Index)) {
        chosen->setChecked(true);
    } else if (m_opsButtons->checkedButton()) {
        m_opsButtons->setExclusive(false);
        m_opsButtons->checkedButton()->setChecked(false);
        m_opsButtons->setExclusive(true);
    }
}

void MainWindow::RefreshWindow()
{
    Mirror();
    m_grid->repaint();
}

void MainWindow::PumpMessages()
{
    QCoreApplication::processEvents();
}

void MainWindow::StartTimer()
{
    m_timer1.start();
}

void MainWindow::StopTimer()
{
    m_timer1.stop();
}

void MainWindow::FocusGrid()
{
    m_grid->setFocus();
}

void MainWindow::FitGridToCells()
{
    m_grid->FitGridToCells();
}

void MainWindow::PageChanged(int index)
{
    m_pages->flatTabBar()->setHighlighted(index);
    m_model.SetPlayPageShown(m_pages->widget(index) == m_playPage);
    // Typing works on the play page at once, without a click on the grid first.
    if (m_pages->widget(index) == m_playPage) {
        m_grid->setFocus();
        // On a page that scrolls, the grid comes into view.
        m_playScroll->ensureWidgetVisible(m_grid, 0, 0);
    }
}

void MainWindow::BannerClicked()
{
    // The shipped guide opens in the help window; a web address in the browser, and one that
    // can't be opened shows nothing.
    if (m_webAddress.isLocalFile())
        HelpWindow::Open(this, m_webAddress);
    else
        QDesktopServices::openUrl(m_webAddress);
}

void MainWindow::Activated()
{
    m_model.Activated();
}

void MainWindow::ReflowMemo(QTextEdit* memo)
{
    const QString reflowed = FromCrLf(ReflowText(ToCrLf(memo->toPlainText())));
    if (reflowed != memo->toPlainText()) {
        // Replacing the text must not lose the text rectangle.
        const QTextFrameFormat frame = memo->document()->rootFrame()->frameFormat();
        memo->setPlainText(reflowed);
        memo->document()->rootFrame()->setFrameFormat(frame);
    }
    memo->setLineWrapMode(QTextEdit::WidgetWidth);
}

void MainWindow::SetMemoMargins(QTextEdit* memo, int left, int top, int right, int bottom)
{
    QTextFrame* root = memo->document()->rootFrame();
    QTextFrameFormat frame = root->frameFormat();
    if (left >= 0)
        frame.setLeftMargin(left);
    if (top >= 0)
        frame.setTopMargin(top);
    if (right >= 0)
        frame.setRightMargin(right);
    if (bottom >= 0)
        frame.setBottomMargin(bottom);
    root->setFrameFormat(frame);
    ReflowMemo(memo);
}

void MainWindow::closeEvent(QCloseEvent* event)
{
    bool mayClose = false;
    Handle([&] { mayClose = m_model.FormCloseQuery(); });
    if (!mayClose) {
        event->ignore();
        return;
    }
    // A search still running inside its click handler ends now, and says nothing once the
    // window is gone.
    m_model.FormClose();
    m_model.KeepGame();
    KeepWindowPlace(*this, m_dic.FilePlaces());
    event->accept();
}

bool MainWindow::eventFilter(QObject* watched, QEvent* event)
{
    // The STOP panel covers the solve button wherever the layout puts it.
    if (watched == m_searchBtn && (event->type() == QEvent::Move || event->type() == QEvent::Resize))
        PlaceStopPanel();
    if (event->type() == QEvent::Show && (watched == m_puzzleList || watched == m_optionsDialog))
        Mirror();
    // A top-level window is not told of a new application palette before it is shown; its pages are.
    if (event->type() == QEvent::ApplicationPaletteChange && watched == m_pages)
        ApplyThemeColours();
    return QWidget::eventFilter(watched, event);
}

void MainWindow::ApplyThemeColours()
{
    if (!m_grid)
        return;   // not built yet
    const Theme& theme = Theme::Current();
    SetRoles(m_intro, {{QPalette::Base, theme.introPaper}, {QPalette::Text, theme.introText}});
    SetRoles(m_banner, {{QPalette::WindowText, theme.link}});
    SetRoles(m_stopPanel, {{QPalette::Window, theme.panel}, {QPalette::WindowText, theme.panelText}});
    for (QLabel* label : {m_currentLbl, m_solvedLbl, m_oneSolutionLbl, m_dicSizeLbl, m_uniqueLbl, m_gridSizeLbl})
        SetRoles(label, {{QPalette::WindowText, theme.labelText}});
    m_grid->update();
}

void MainWindow::changeEvent(QEvent* event)
{
    QWidget::changeEvent(event);
    // The theme follows the system palette: the widgets given colours of their own take the
    // new set (the others follow the palette by themselves).
    if (event->type() == QEvent::ApplicationPaletteChange || event->type() == QEvent::PaletteChange)
        ApplyThemeColours();
    if (event->type() == QEvent::ActivationChange && isActiveWindow())
        Activated();
    if (event->type() == QEvent::WindowStateChange)
        m_model.SetMinimised(isMinimized());
}

}  // namespace quadlex
