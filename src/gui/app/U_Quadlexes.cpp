/*
 * Builds the main window and ties its widgets to the model. Control runs in a circle: a command,
 * key or timer tick calls a model handler, the handler works on the model's state, and Mirror
 * copies that state into the labels, the letters box, the buttons and the guideline memos. The
 * model can also call back into the window in the middle of a handler, to repaint, pump events,
 * run the timer or show a dialog. The constructor's order matters: actions come before the buttons
 * bound to them, and the widgets before the first Mirror.
 */
#include "app/U_Quadlexes.h"

#include <QApplication>
#include <QButtonGroup>
#include <QCloseEvent>
#include <QDesktopServices>
#include <QDialog>
#include <QGroupBox>
#include <QLabel>
#include <QLocale>
#include <QMenuBar>
#include <QMessageBox>
#include <QPushButton>
#include <QRadioButton>
#include <QTextEdit>
#include <QTextFrame>
#include <QVBoxLayout>

#include "app/FormWidgets.h"
#include "app/HelpTexts.h"
#include "app/Memo.h"
#include "app/QtPrompter.h"
#include "app/SheetOutput.h"
#include "app/U_QuadlexOptionsDlg.h"
#include "common/Theme.h"
#include "play/GridWidget.h"
#include "puzzle/U_PuzzleDlg.h"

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

QFont Arial(int px, bool bold = false, bool underline = false)
{
    return Theme::Current().Font(px, bold, underline);
}

QString FromCrLf(const std::string& text)
{
    return QString::fromStdString(text).replace("\r\n", "\n");
}

std::string ToCrLf(const QString& text)
{
    // Expects bare line feeds, as toPlainText gives them: text that already has CR LF would end up
    // with CR CR LF. The copy is needed because replace works in place.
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
    // Only ASCII is passed on. A group separator such as U+2019 is neither of the two blanks above
    // nor ASCII, so it gives the fallback, which is ',' for groups.
    return u < 128 ? static_cast<char>(u) : fallback;
}

// Sets the roles of `widget`'s palette that the theme gives; an invalid colour takes the
// application's own again.
void SetRoles(QWidget* widget, std::initializer_list<std::pair<QPalette::ColorRole, QColor>> roles)
{
    QPalette pal = widget->palette();
    for (const auto& [role, colour] : roles) {
        // setColor without a colour group sets active, inactive and disabled alike. Going back to
        // the application's colour is needed when a new theme gives none, or the old theme's
        // colour would stay.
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
    // Mirror calls this for its labels on every refresh, so unchanged text is left alone. The
    // labels sit at fixed positions outside a layout, so nothing else here would resize them to a
    // longer text.
    if (label->text() == t)
        return;
    label->setText(t);
    label->adjustSize();
}

}  // namespace

TForm1::TForm1(const std::string& exeDir, QWidget* parent)
    : TForm1(nullptr, nullptr, PortablePlaces(exeDir.empty() ? ExecutableDir() : exeDir), parent)
{
}

TForm1::TForm1(Prompter& prompter, FileChooser& files, const std::string& exeDir, QWidget* parent)
    : TForm1(&prompter, &files, PortablePlaces(exeDir.empty() ? ExecutableDir() : exeDir), parent)
{
}

TForm1::TForm1(Places places, QWidget* parent) : TForm1(nullptr, nullptr, std::move(places), parent) {}

TForm1::TForm1(Prompter& prompter, FileChooser& files, Places places, QWidget* parent)
    : TForm1(&prompter, &files, std::move(places), parent)
{
}

// The other constructors all end here, with both a prompter and a file chooser or with neither.
// With neither, one QtPrompter fills both roles; it must be made before m_dic and m_model, which
// are handed it. The model is given the window itself as well, so it can call back, but the
// widgets do not exist until the body below has built them.
TForm1::TForm1(Prompter* prompter, FileChooser* files, Places places, QWidget* parent)
    : QWidget(parent),
      m_qtPrompter(prompter && files ? nullptr : std::make_unique<QtPrompter>(this)),
      m_dic(prompter ? *prompter : *m_qtPrompter, files ? *files : *m_qtPrompter, *this, std::move(places)),
      m_model(prompter ? *prompter : *m_qtPrompter, *this, m_dic)
{
    setObjectName("Form1");
    setWindowTitle("Quadlex, Version 3.01");
    setFont(Arial(20));
    // The actions have to exist before BuildPlayPage, which binds buttons to them, and before the
    // menu bar is built from them.
    m_commands.Create(this);
    m_sheets = std::make_unique<SheetOutput>(*this, prompter ? *prompter : *m_qtPrompter);

    const QString address = QStringLiteral(QUADLEX_WEB_ADDRESS);
    // The shipped guide: beside the executable, or where it was installed.
    const Places& where = m_dic.FilePlaces();
    std::string guide = FindInFolders(where.guideDirs, "user-guide.html", SystemProbe().exists);
    // When no folder has the guide, the path beside the executable is used all the same, so
    // m_guideAddress may name a file that does not exist. exeDir is joined without a separator and
    // must therefore end in one.
    if (guide.empty())
        guide = where.exeDir + "user-guide.html";
    m_guideAddress = QUrl::fromLocalFile(QString::fromStdString(guide));
    // Set before the banner is made, since BannerText shows this address. Without a web address
    // the banner leads to the local guide.
    m_webAddress = address.isEmpty() ? m_guideAddress : QUrl::fromUserInput(address);

    const QLocale locale;
    m_model.SetSeparators(LocaleChar(locale.decimalPoint(), '.'), LocaleChar(locale.groupSeparator(), ','));

    m_pages = new PageControl(this);
    m_pages->setObjectName("PageControl1");
    m_pages->setAccessibleName("Pages");
    m_pages->flatTabBar()->setFont(Arial(20, true));
    BuildIntroPage();
    BuildPlayPage();

    m_banner = new ClickLabel(BannerText(), this);
    m_banner->setObjectName("StaticText1");
    m_banner->setFixedHeight(23);
    m_banner->setAlignment(Qt::AlignCenter);
    m_banner->setFont(Arial(17, true, true));
    m_banner->setCursor(Qt::PointingHandCursor);
    connect(m_banner, &ClickLabel::clicked, this, &TForm1::StaticText1Click);

    m_menuBar = m_commands.BuildMenuBar(this);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->setMenuBar(m_menuBar);
    layout->addWidget(m_pages, 1);
    layout->addWidget(m_banner);
    // The pages and the banner keep their 1072 x 748; the menu bar comes on top of them.
    resize(1072, 748 + m_menuBar->sizeHint().height());

    m_timer1.setInterval(1000);
    connect(&m_timer1, &QTimer::timeout, this, [this] { m_model.Timer1Timer(); });
    BuildDialogs();
    ConnectCommands();
    ApplyThemeColours();
    m_pages->installEventFilter(this);

    // FormCreate: the layout steps around the model's own start-up steps.
    for (QTextEdit* memo : m_guideMemos)
        memo->move(m_guideMemos[0]->pos());
    ReflowMemo(m_memo2);
    m_model.FormCreate();
    SetMemoMargins(m_memo2, 20, 20, 20, 20);
    m_pages->setCurrentWidget(m_introPage);
    // Called by hand, since the signal is connected only on the next line; otherwise the first tab
    // would not be highlighted until a switch.
    PageControl1Change(m_pages->currentIndex());
    connect(m_pages, &QTabWidget::currentChanged, this, &TForm1::PageControl1Change);
    Mirror();
}

TForm1::~TForm1()
{
    // The override cursor belongs to the application, not to this window, and would outlast it if
    // the window were destroyed while marked busy.
    setBusyCursor(false);
}

void TForm1::BuildIntroPage()
{
    m_introPage = new QWidget;
    m_introPage->setObjectName("IntroPage");
    m_memo2 = new QTextEdit(m_introPage);
    m_memo2->setObjectName("Memo2");
    m_memo2->setAccessibleName("Introduction");
    m_memo2->setReadOnly(true);
    m_memo2->setFont(Arial(20));
    m_memo2->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    m_memo2->setPlainText(FromCrLf(help::Introduction));
    auto* layout = new QVBoxLayout(m_introPage);
    layout->setContentsMargins(4, 4, 4, 4);
    layout->addWidget(m_memo2);
    m_pages->addTab(m_introPage, "  &Introduction  ");
}

void TForm1::BuildPlayPage()
{
    m_playPage = new QWidget;
    m_playPage->setObjectName("PlayPage");
    m_playPage->setFont(Arial(17));
    QWidget* page = m_playPage;
    const QColor maroon = Theme::Current().labelText;

    m_currentLbl = MakeLabel(page, "CurrentLbl", "Current Puzzle: ", 32, 8, Arial(20, true, true), maroon);
    m_solvedLbl = MakeLabel(page, "SolvedLbl", "Solution is ", 32, 40, Arial(20), maroon);
    m_oneSolutionLbl = MakeLabel(page, "OneSolutionLbl", "", 232, 40, Arial(20, true), maroon);
    m_dicSizeLbl = MakeLabel(page, "DIcSizeLbl", " dictionary used", 32, 66, Arial(20), maroon);
    m_uniqueLbl = MakeLabel(page, "UniqueLbl", "Duplicate words are allowed", 32, 93, Arial(23), maroon);
    m_gridSizeLbl = MakeLabel(page, "GridSizeLbl", "Grid size is 3 x 3", 32, 120, Arial(20), maroon);
    BuildSourceGroup(page);

    MakeLabel(page, "Label3", "Use these letters to fill  in grid words", 33, 296, Arial(17));
    QLabel* lettersLbl = MakeLabel(page, "Label1", "&Available Letters", 40, 320, Arial(17));

    m_available = new LettersEdit(page);
    m_available->setObjectName("Available");
    m_available->setGeometry(33, 344, 352, 32);
    m_available->setFont(Arial(20, true));
    m_available->setContextMenuPolicy(Qt::NoContextMenu);   // letters arrive as key strokes only
    lettersLbl->setBuddy(m_available);
    m_available->OnKeyDown = [this] {
        // Starts as true, so the key is held back only when the model's answer is false.
        bool passes = true;
        Handle([&] { passes = m_model.AvailableKeyDown(); });
        return passes;
    };
    m_available->OnKeyUp = [this](const QString& text) {
        m_model.AvailableKeyUp(text.toStdString());
        // The sorted text goes back into the box even when the model's copy did not change.
        const QString sorted = QString::fromStdString(m_model.LettersBoxText());
        // Setting the text moves the cursor to the end, so it is done only when the sorted letters
        // differ from those in the box.
        if (m_available->text() != sorted)
            m_available->setText(sorted);
        // Noted before Mirror runs, because Mirror writes into the box only when the model's text
        // differs from this one.
        m_shownAvailable = m_model.LettersBoxText();
        Mirror();
    };

    m_grid = new GridWidget(m_model, page);
    m_grid->setGeometry(32, 416, 273, 257);
    m_grid->setAccessibleName("Puzzle grid");
    m_grid->AfterHandler = [this] { Mirror(); };

    m_scoreLbl = MakeLabel(page, "ScoreLbl", "Score: 0", 344, 408, Arial(33));
    m_solvetimeLbl = MakeLabel(page, "SolvetimeLbl", "0:00:00", 368, 624, Arial(17));
    m_loopLbl = MakeLabel(page, "LoopLbl", "0", 368, 648, Arial(17));
    // Their texts are bare figures: the description says what they count.
    m_solvetimeLbl->setAccessibleDescription("Time taken");
    m_loopLbl->setAccessibleDescription("Search loops");
    BuildButtons(page);
    BuildGuideMemos(page);
    BuildStopPanel(page);
    m_pages->addTab(m_playPage, "Pla&y");
}

void TForm1::BuildSourceGroup(QWidget* page)
{
    m_opsGrp1 = new QGroupBox("Select puzzle source", page);
    m_opsGrp1->setObjectName("OpsGrp1");
    m_opsGrp1->setGeometry(32, 160, 433, 129);
    m_opsButtons = new QButtonGroup(this);
    // Access keys: each '&' only underlines, and none repeats another of the window's.
    const char* sources[] = {"L&oad a puzzle", "Generate a &new puzzle", "&Manually enter a new puzzle",
                             "Mo&dify the current puzzle"};
    for (int i = 0; i < 4; ++i) {
        auto* b = new GroupItem(sources[i], m_opsGrp1);
        b->setObjectName(QString("OpsGrp1Item%1").arg(i));
        b->setGeometry(12, 24 + i * 25, 410, 25);
        // The id is the number passed to OpsGrp1Click and the one Mirror looks up from
        // OpsGrp1Index, so the order of the captions must match the model's.
        m_opsButtons->addButton(b, i);
        // The group is a row of command buttons: the model clears the choice after each one.
        BindButton(b, m_commands.sources[static_cast<std::size_t>(i)]);
    }
}

void TForm1::BuildButtons(QWidget* page)
{
    m_hintBtn = MakeButton(page, "HintBrn", "Add a hin&t", {32, 384, 193, 25});
    BindButton(m_hintBtn, m_commands.hint);

    m_searchBtn = new WrapButton("Let the program sol&ve the current puzzle", page);
    m_searchBtn->setObjectName("SearchBtn");
    m_searchBtn->setGeometry(368, 536, 193, 81);
    m_searchBtn->setFont(Arial(20, true));
    BindButton(m_searchBtn, m_commands.solve);

    m_resetBtn = MakeButton(page, "ResetBtn", "&Restart current puzzle", {640, 504, 185, 25});
    m_saveBtn = MakeButton(page, "SaveBtn", "&Save current puzzle...", {640, 544, 185, 26});
    m_setCurrentBtn = MakeButton(page, "SetCurrentBtn", "Set as &current puzzle", {640, 592, 185, 25});
    m_setCurrentBtn->setFont(Arial(17, true));
    m_setCurrentBtn->hide();
    BindButton(m_resetBtn, m_commands.restart);
    BindButton(m_saveBtn, m_commands.save);
    BindButton(m_setCurrentBtn, m_commands.setCurrent);
}

void TForm1::ConnectCommands()
{
    const FormCommands& c = m_commands;
    // The buttons are bound to these same actions, so connecting the action is enough. The loop
    // index is captured by value because the lambda runs long after the loop has ended.
    for (int i = 0; i < 4; ++i)
        connect(c.sources[static_cast<std::size_t>(i)], &QAction::triggered, this,
                [this, i] { Handle([&] { m_model.OpsGrp1Click(i); }); });
    connect(c.save, &QAction::triggered, this, [this] { Handle([&] { m_model.SaveBtnClick(); }); });
    connect(c.restart, &QAction::triggered, this, [this] { Handle([&] { m_model.ResetBtnClick(); }); });
    connect(c.hint, &QAction::triggered, this, [this] { Handle([&] { m_model.HintBrnClick(); }); });
    connect(c.solve, &QAction::triggered, this, [this] { Handle([&] { m_model.SearchBtnClick(); }); });
    connect(c.setCurrent, &QAction::triggered, this, [this] { Handle([&] { m_model.SetCurrentBtnClick(); }); });
    // Stop goes straight to the model, not through Handle: it can arrive while a search is still
    // inside the handler that started it, let in by PumpMessages.
    connect(c.stop, &QAction::triggered, this, [this] { m_model.StopPanelClick(); });
    // The same road as the window's close button: the save question first.
    connect(c.quit, &QAction::triggered, this, &QWidget::close);
    connect(c.userGuide, &QAction::triggered, this, [this] { QDesktopServices::openUrl(m_guideAddress); });
    connect(c.about, &QAction::triggered, this, &TForm1::ShowAbout);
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

void TForm1::ShowAbout()
{
    QMessageBox box(QMessageBox::Information, "About Quadlex",
                    AboutText(QStringLiteral(QUADLEX_VERSION), m_guideAddress.toString()), QMessageBox::Ok, this);
    box.setObjectName("AboutBox");
    box.setTextFormat(Qt::RichText);
    box.setTextInteractionFlags(Qt::TextBrowserInteraction);
    box.setIconPixmap(windowIcon().pixmap(64, 64));
    box.exec();
}

void TForm1::BuildGuideMemos(QWidget* page)
{
    const char* memoNames[] = {"PlayMemo", "GenMemo", "ChangeMemo", "NewMemo"};
    const char* memoTexts[] = {help::PlayGuidelines, help::GenerateGuidelines, help::ModifyGuidelines,
                               help::ManualEntryGuidelines};
    const int memoWidths[] = {513, 497, 489, 489};
    const char* memoTitles[] = {"Play guidelines", "Generate guidelines", "Modify guidelines",
                                "Manual entry guidelines"};
    // The four arrays run in parallel, and the index is also the FrontMemo value by which Mirror
    // picks the memo in front: 0 is play, 1 generate, 2 modify, 3 manual entry. A new memo needs
    // an entry at the same place in each array.
    for (std::size_t i = 0; i < m_guideMemos.size(); ++i) {
        auto* memo = new QTextEdit(page);
        memo->setObjectName(memoNames[i]);
        memo->setAccessibleName(memoTitles[i]);
        memo->setReadOnly(true);
        memo->setGeometry(512, 0, memoWidths[i], 425);
        memo->setPlainText(FromCrLf(memoTexts[i]));
        memo->setVerticalScrollBarPolicy(i == 0 ? Qt::ScrollBarAlwaysOn : Qt::ScrollBarAsNeeded);
        ReflowMemo(memo);
        m_guideMemos[i] = memo;
    }
}

void TForm1::BuildStopPanel(QWidget* page)
{
    m_stopPanel = new ClickLabel("STOP", page);
    m_stopPanel->setObjectName("StopPanel");
    // The position is provisional: Mirror moves the panel onto the search button before showing
    // it, and only the size lasts.
    m_stopPanel->setGeometry(840, 576, 241, 89);
    m_stopPanel->setFont(Arial(25, true));
    m_stopPanel->setAlignment(Qt::AlignCenter);
    m_stopPanel->setFrameStyle(QFrame::Box | QFrame::Plain);
    m_stopPanel->setLineWidth(2);
    m_stopPanel->setAutoFillBackground(true);
    m_stopPanel->hide();
    connect(m_stopPanel, &ClickLabel::clicked, this, [this] { m_model.StopPanelClick(); });
}

void TForm1::BuildDialogs()
{
    // Both dialogs are made once and reused. The options dialog reads the model in its
    // constructor, so the model must exist by now; it reads it again at each showing.
    m_puzzleDlg = new TPuzzleDlg(this);
    m_optionsDlg = new TQuadlexOptionsDlg(m_model, this);
    // A dialog opens in the middle of a handler: the window shows what the handler has done so
    // far (the chosen workflow's guidelines in front) while the dialog is up.
    for (QDialog* dlg : std::initializer_list<QDialog*>{m_puzzleDlg, m_optionsDlg})
        dlg->installEventFilter(this);
}

bool TForm1::ShowOptionsDialog()
{
    CentreOver(m_optionsDlg, this);
    // exec runs an event loop of its own and returns when the dialog closes, so the calling
    // handler waits here for the answer.
    return m_optionsDlg->exec() == QDialog::Accepted;
}

bool TForm1::ShowPuzzleDialog(const std::vector<std::string>& names, int& selected)
{
    CentreOver(m_puzzleDlg, this);
    return m_puzzleDlg->Run(names, selected);
}

void TForm1::setBusyCursor(bool busy)
{
    // Qt keeps override cursors on a stack. Without this check, two calls with true followed by
    // one with false would push twice and pop once, leaving the wait cursor on.
    if (busy == m_busy)
        return;
    m_busy = busy;
    if (busy)
        QApplication::setOverrideCursor(Qt::WaitCursor);
    else
        QApplication::restoreOverrideCursor();
}

QString TForm1::BannerText() const
{
    const QString text = QStringLiteral(QUADLEX_BANNER_TEXT);
    if (!text.isEmpty())
        return text;
    return "Click here for the Quadlex user guide: " + m_webAddress.toDisplayString();
}

// Copies in one direction, from the model to the widgets. It runs after handlers and also in the
// middle of them, through RefreshWindow and when a dialog opens, so the state it shows may be that
// of an unfinished action.
void TForm1::Mirror()
{
    const PlayPage& m = m_model.Page();
    SetLabel(m_currentLbl, m.CurrentLbl);
    SetLabel(m_solvedLbl, m.SolvedLbl);
    SetLabel(m_oneSolutionLbl, m.OneSolutionLbl);
    SetLabel(m_dicSizeLbl, m.DIcSizeLbl);
    SetLabel(m_uniqueLbl, m.UniqueLbl);
    SetLabel(m_gridSizeLbl, m.GridSizeLbl);
    SetLabel(m_scoreLbl, m.ScoreLbl);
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
        // The panel covers the search button while it is shown. Both are children of the same
        // page, so it has to be raised to lie on top and take the click.
        m_stopPanel->move(m_searchBtn->pos());
        m_stopPanel->raise();
    }
    m_stopPanel->setVisible(m.StopPanelVisible);

    // FrontMemo must be a valid index of m_guideMemos, because it is used below without a range
    // check.
    const auto front = static_cast<std::size_t>(m.FrontMemo);
    for (std::size_t i = 0; i < m_guideMemos.size(); ++i)
        m_guideMemos[i]->setVisible(i == front);
    m_guideMemos[front]->raise();
    m_commands.UpdateCommands(m_model);

    // An index that names no button, such as -1, means that no source is chosen. Unchecking the
    // last choice again needs the group's exclusivity lifted for a moment.
    if (QAbstractButton* chosen = m_opsButtons->button(m.OpsGrp1Index)) {
        chosen->setChecked(true);
    } else if (m_opsButtons->checkedButton()) {
        m_opsButtons->setExclusive(false);
        m_opsButtons->checkedButton()->setChecked(false);
        m_opsButtons->setExclusive(true);
    }
}

void TForm1::RefreshWindow()
{
    Mirror();
    // repaint draws at once; update would wait for the event loop, which is not reached while a
    // handler is still working.
    m_grid->repaint();
}

void TForm1::PumpMessages()
{
    // Lets clicks, paints and timer ticks through while a search is running. Commands can
    // therefore start inside a handler that has not returned, which is why printing and exporting
    // test IsBusy.
    QCoreApplication::processEvents();
}

void TForm1::StartTimer()
{
    // A tick is due every 1000 ms but is delivered only while events are processed, so during a
    // search it depends on PumpMessages.
    m_timer1.start();
}

void TForm1::StopTimer()
{
    m_timer1.stop();
}

void TForm1::FocusGrid()
{
    m_grid->setFocus();
}

void TForm1::FitGridToCells()
{
    m_grid->FitGridToCells();
}

void TForm1::PageControl1Change(int index)
{
    m_pages->flatTabBar()->setHighlighted(index);
    // Typing works on the play page at once, without a click on the grid first.
    if (m_pages->widget(index) == m_playPage)
        m_grid->setFocus();
}

void TForm1::StaticText1Click()
{
    // A web address that can't be opened shows nothing.
    QDesktopServices::openUrl(m_webAddress);
}

void TForm1::FormActivate()
{
    m_model.FormActivate();
}

void TForm1::ReflowMemo(QTextEdit* memo)
{
    // The text goes to ReflowText with CR LF line ends and comes back to the memo's bare line
    // feeds, so it is converted both ways. It is replaced only when it has changed, since
    // setPlainText builds the document's contents anew.
    const QString reflowed = FromCrLf(ReflowText(ToCrLf(memo->toPlainText())));
    if (reflowed != memo->toPlainText()) {
        // Replacing the text must not lose the text rectangle.
        const QTextFrameFormat frame = memo->document()->rootFrame()->frameFormat();
        memo->setPlainText(reflowed);
        memo->document()->rootFrame()->setFrameFormat(frame);
    }
    memo->setLineWrapMode(QTextEdit::WidgetWidth);
}

// A negative margin leaves that side as it is. ReflowMemo comes last and keeps the new margins
// even when it replaces the text, because it saves and restores the frame format.
void TForm1::SetMemoMargins(QTextEdit* memo, int left, int top, int right, int bottom)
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

void TForm1::closeEvent(QCloseEvent* event)
{
    // Starts as false, so the window stays open unless FormCloseQuery says that it may close.
    bool mayClose = false;
    Handle([&] { mayClose = m_model.FormCloseQuery(); });
    if (!mayClose) {
        event->ignore();
        return;
    }
    // A search still running inside its click handler ends now, and says nothing once the
    // window is gone.
    m_model.FormClose();
    event->accept();
}

bool TForm1::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::Show && (watched == m_puzzleDlg || watched == m_optionsDlg))
        Mirror();
    // A top-level window is not told of a new application palette before it is shown; its pages are.
    if (event->type() == QEvent::ApplicationPaletteChange && watched == m_pages)
        ApplyThemeColours();
    // The filter only looks on: the base class returns false, so the dialogs and the pages still
    // get their events.
    return QWidget::eventFilter(watched, event);
}

// SetRoles changes the palettes of child widgets and not the window's, so the call from
// changeEvent does not bring another PaletteChange to the window. A colour the theme leaves
// invalid goes back to the application's own.
void TForm1::ApplyThemeColours()
{
    if (!m_grid)
        return;   // not built yet
    const Theme& theme = Theme::Current();
    SetRoles(m_memo2, {{QPalette::Base, theme.introPaper}, {QPalette::Text, theme.introText}});
    SetRoles(m_banner, {{QPalette::WindowText, theme.link}});
    SetRoles(m_stopPanel, {{QPalette::Window, theme.panel}, {QPalette::WindowText, theme.panelText}});
    for (QLabel* label : {m_currentLbl, m_solvedLbl, m_oneSolutionLbl, m_dicSizeLbl, m_uniqueLbl, m_gridSizeLbl})
        SetRoles(label, {{QPalette::WindowText, theme.labelText}});
    m_grid->update();
}

void TForm1::changeEvent(QEvent* event)
{
    QWidget::changeEvent(event);
    // The theme follows the system palette: the widgets given colours of their own take the
    // new set (the others follow the palette by themselves).
    if (event->type() == QEvent::ApplicationPaletteChange || event->type() == QEvent::PaletteChange)
        ApplyThemeColours();
    // ActivationChange comes both when the window gains activation and when it loses it; only
    // gaining it is passed on.
    if (event->type() == QEvent::ActivationChange && isActiveWindow())
        FormActivate();
}

}  // namespace quadlex
