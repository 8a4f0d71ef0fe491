#include "gui/window/MainWindow.h"

#include <QApplication>
#include <QCloseEvent>
#include <QDesktopServices>
#include <QDialog>
#include <QLabel>
#include <QMessageBox>
#include <QScrollArea>
#include <cstdio>

#include "gui/dialogs/HelpWindow.h"
#include "gui/dialogs/NewPuzzleOptionsDialog.h"
#include "gui/dialogs/PuzzleListDialog.h"
#include "gui/dialogs/WordsDialog.h"
#include "gui/grid/GridWidget.h"
#include "gui/platform/QtPrompter.h"
#include "gui/platform/SheetOutput.h"
#include "gui/platform/WindowPlacing.h"
#include "gui/widgets/MemoText.h"
#include "gui/widgets/PageControl.h"
#include "gui/widgets/WidgetHelpers.h"
#include "gui/widgets/WrapButton.h"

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

// The shipped user guide: beside the executable, or where it was installed.
QUrl ShippedGuide(const Places& places)
{
    std::string guide = FindInFolders(places.guideDirs, "user-guide.html", SystemProbe().exists);
    if (guide.empty())
        guide = places.exeDir + "user-guide.html";
    return QUrl::fromLocalFile(QString::fromStdString(guide));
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
      m_prompter(prompter ? *prompter : *m_qtPrompter),
      m_places(std::move(places)),
      m_dic(prompter ? *prompter : *m_qtPrompter, files ? *files : *m_qtPrompter, *this, m_places),
      m_model(prompter ? *prompter : *m_qtPrompter, *this, m_dic, m_places),
      m_play(m_model, m_commands, [this] { Mirror(); },
             [this] {
                 Mirror();
                 OfferWords();
             })
{
    setObjectName("Form1");
    setWindowTitle(tr("Quadlex, Version 3.01"));
    setFont(WindowFont(20));
    m_commands.Create(this);
    m_sheets = std::make_unique<SheetOutput>(*this, prompter ? *prompter : *m_qtPrompter);

    m_guideAddress = ShippedGuide(m_places);
    const QString address = QStringLiteral(QUADLEX_WEB_ADDRESS);
    m_webAddress = address.isEmpty() ? m_guideAddress : QUrl::fromUserInput(address);

    m_playClock.start();

    BuildPages();

    m_timer1.setInterval(1000);
    connect(&m_timer1, &QTimer::timeout, this, [this] { m_model.Timer1Timer(); });
    // A quarter second, so the shown seconds never lag the clock by much.
    m_playTick.setInterval(250);
    connect(&m_playTick, &QTimer::timeout, this, [this] { m_play.ShowPlayTime(PlayClockNow()); });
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
    m_optionsDialog = new NewPuzzleOptionsDialog(this);
    // The list opens in the middle of a handler: the window shows what the handler has done so
    // far while it is up.
    m_puzzleList->installEventFilter(this);
}

void MainWindow::ChooseSource(int index)
{
    std::optional<OptionsRequest> request;
    Handle([&] { request = m_model.OpsGrp1Click(index); });
    if (!request)
        return;
    // The window asks, then tells the model: no rule runs while the dialog is up.
    CentreOver(m_optionsDialog, this);
    OptionsState choice;
    const bool accepted = m_optionsDialog->Ask(*request, choice);
    Handle([&] { m_model.OptionsChosen(choice, accepted); });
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
    m_play.Mirror(PlayClockNow());
    m_commands.UpdateCommands(m_model);
}

void MainWindow::RefreshWindow()
{
    Mirror();
    m_play.grid->repaint();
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
    m_play.grid->setFocus();
}

void MainWindow::FitGridToCells()
{
    m_play.grid->FitGridToCells();
}

void MainWindow::PageChanged(int index)
{
    m_pages->flatTabBar()->setHighlighted(index);
    m_model.SetPlayPageShown(m_pages->widget(index) == m_playPage);
    // Typing works on the play page at once, without a click on the grid first.
    if (m_pages->widget(index) == m_playPage) {
        m_play.grid->setFocus();
        // On a page that scrolls, the grid comes into view.
        m_play.Scroll()->ensureWidgetVisible(m_play.grid, 0, 0);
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
    if (const Message lost = m_model.KeepGame(); !lost.empty())
        ReportNotKept(lost);
    KeepWindowPlace(*this, m_model.FilePlaces());
    event->accept();
}

void MainWindow::ReportNotKept(const Message& lost)
{
    if (!qApp->isSavingSession())
        m_prompter.inform(lost);
    else   // no box may hold up a logout
        std::fprintf(stderr, "quadlex: %s\n", DisplayText(lost.Filled()).c_str());
}

bool MainWindow::eventFilter(QObject* watched, QEvent* event)
{
    // The STOP panel covers the solve button wherever the layout puts it.
    if (watched == m_play.searchBtn && (event->type() == QEvent::Move || event->type() == QEvent::Resize))
        m_play.PlaceStopPanel();
    if (event->type() == QEvent::Show && watched == m_puzzleList)
        Mirror();
    // A top-level window is not told of a new application palette before it is shown; its pages are.
    if (event->type() == QEvent::ApplicationPaletteChange && watched == m_pages)
        ApplyThemeColours();
    return QWidget::eventFilter(watched, event);
}

void MainWindow::changeEvent(QEvent* event)
{
    QWidget::changeEvent(event);
    // The theme follows the system palette: the widgets given colours of their own take the
    // new set (the others follow the palette by themselves).
    if (event->type() == QEvent::ApplicationPaletteChange || event->type() == QEvent::PaletteChange)
        ApplyThemeColours();
    if (event->type() == QEvent::WindowStateChange)
        m_model.SetMinimised(isMinimized());
}

}  // namespace quadlex
