#pragma once
// MainWindow: the main window. It owns the dictionary, the main model and its two dialogs, builds
// the introduction and play pages, turns Qt events into the model's handlers and mirrors the
// model into the widgets once after each handler and whenever the model asks (WindowHost: before
// a message box, during a search). It holds no rule of its own beyond the layout: every
// decision is the model's.
#include <QElapsedTimer>
#include <QTimer>
#include <QUrl>
#include <QWidget>
#include <array>
#include <memory>
#include <string>

#include "core/app/MainModel.h"
#include "core/common/FileChooser.h"
#include "core/common/Prompter.h"
#include "core/common/WindowHost.h"
#include "core/dictionary/Dictionary.h"
#include "core/store/Places.h"
#include "gui/window/PlayPageView.h"
#include "gui/window/WindowCommands.h"

class QMenuBar;
class QTextEdit;

namespace quadlex {

class ClickLabel;
class PageControl;
class QtPrompter;
class SheetOutput;
class PuzzleListDialog;
class NewPuzzleOptionsDialog;
class WordsDialog;

class MainWindow : public QWidget, public WindowHost {
    Q_OBJECT
public:
    // `exeDir`: the folder the program runs from (empty: the executable's). Construction runs
    // FormCreate: the word list is loaded and the default puzzle shown, with the introduction
    // in front. Questions and the file dialog are Qt's boxes, or `prompter` and `files`.
    explicit MainWindow(const std::string& exeDir = {}, QWidget* parent = nullptr);
    MainWindow(Prompter& prompter, FileChooser& files, const std::string& exeDir = {}, QWidget* parent = nullptr);
    // The same with the files where `places` says (an installed program).
    explicit MainWindow(Places places, QWidget* parent = nullptr);
    MainWindow(Prompter& prompter, FileChooser& files, Places places, QWidget* parent = nullptr);
    ~MainWindow() override;

    const MainModel& Model() const { return m_model; }
    MainModel& Model() { return m_model; }
    Dictionary& Dic() { return m_dic; }
    PuzzleListDialog& PuzzleList() { return *m_puzzleList; }
    NewPuzzleOptionsDialog& OptionsDialog() { return *m_optionsDialog; }

    // Where the banner points and what it says.
    QUrl WebAddress() const { return m_webAddress; }
    QString BannerText() const;
    // The user guide that F1 opens: the shipped file, whatever the banner points at.
    QUrl GuideAddress() const { return m_guideAddress; }
    const WindowCommands& Commands() const { return m_commands; }
    SheetOutput& Sheets() { return *m_sheets; }
    // "About Quadlex", modal.
    void ShowAbout();
    // "Words of the square": the rows and columns of the grid with their meanings, not modal.
    void ShowWords();
    // Null until the words were first shown.
    WordsDialog* Words() const { return m_wordsDialog; }
    // Takes no more than the screen's free area (the window keeps its minimum) and centres
    // the window on it: the start-up placement.
    void PlaceOnScreen();
    // Small enough for a 1920 x 1080 screen at twice the scale; the play page scrolls below
    // the size its controls ask for.
    static constexpr QSize kMinimumSize{640, 460};
    // One item of the puzzle source group: the puzzle of the day adds one to the design's four.
    static constexpr int kSourceRow = 25;

    // WindowHost
    void RefreshWindow() override;
    void PumpMessages() override;
    void StartTimer() override;
    void StopTimer() override;
    void FocusGrid() override;
    void FitGridToCells() override;
    bool ShowPuzzleDialog(const std::vector<std::string>& names, int& selected) override;
    void setBusyCursor(bool busy) override;
    bool busyCursor() const override { return m_busy; }
    std::int64_t PlayClockNow() override { return m_playClock.elapsed(); }

    // Handlers of the window itself.
    void PageChanged(int index);
    void BannerClicked();
    // A choice in "Select puzzle source": the options dialog first when the source asks for it.
    void ChooseSource(int index);

protected:
    void closeEvent(QCloseEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;
    void changeEvent(QEvent* event) override;
    void ApplyThemeColours();

private:
    // Null `prompter` and `files`: the window's own Qt boxes.
    MainWindow(Prompter* prompter, FileChooser* files, Places places, QWidget* parent);
    // The pages, the banner and the menu bar, laid out at the design's size.
    void BuildPages();
    void BuildIntroPage();
    void BuildDialogs();
    void ConnectCommands();
    // Runs a handler of the model, then mirrors the model once.
    template <class Handler>
    void Handle(Handler handler)
    {
        handler();
        Mirror();
    }
    // Copies the model into the widgets.
    void Mirror();
    // After a move or a search: a square that has just become whole and valid shows its words,
    // once, until play breaks it again.
    void OfferWords();
    // Says once that the game could not be kept (on standard error while the session ends).
    void ReportNotKept(const Message& lost);

    std::unique_ptr<QtPrompter> m_qtPrompter;   // only when no prompter was given
    Prompter& m_prompter;                       // the given one, or m_qtPrompter
    bool m_busy = false;
    Places m_places;
    Dictionary m_dic;
    MainModel m_model;
    QUrl m_webAddress;
    QUrl m_guideAddress;
    WindowCommands m_commands;
    std::unique_ptr<SheetOutput> m_sheets;   // Print and Export
    QMenuBar* m_menuBar = nullptr;
    PuzzleListDialog* m_puzzleList = nullptr;            // children of the window
    NewPuzzleOptionsDialog* m_optionsDialog = nullptr;
    WordsDialog* m_wordsDialog = nullptr;

    PageControl* m_pages = nullptr;
    QWidget* m_introPage = nullptr;
    QWidget* m_playPage = nullptr;
    QTextEdit* m_intro = nullptr;
    ClickLabel* m_banner = nullptr;
    PlayPageView m_play;
    QTimer m_timer1;
    QElapsedTimer m_playClock;   // the play timer's readings
    QTimer m_playTick;           // keeps its label current
};

}  // namespace quadlex
