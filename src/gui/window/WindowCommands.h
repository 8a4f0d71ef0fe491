#pragma once
// The main window's commands as actions: one QAction per command, shared by the menu bar, its
// shortcut and the button or group item that does the same thing, so that a command's enabled
// state lives in one place. The window fills in the handlers; UpdateCommands sets the states
// from the model after each mirror.
#include <QAction>
#include <QCoreApplication>
#include <QKeySequence>
#include <QString>
#include <array>

class QAbstractButton;
class QMenuBar;
class QWidget;

namespace quadlex {

class MainModel;

struct WindowCommands {
    Q_DECLARE_TR_FUNCTIONS(WindowCommands)

public:
    // The items of "Select puzzle source", in order: the four of loading, generating, manual
    // entry and modify mode, then the puzzle of the day.
    std::array<QAction*, 5> sources{};
    QAction* statistics = nullptr;
    QAction* save = nullptr;
    QAction* restart = nullptr;
    QAction* quit = nullptr;
    QAction* hint = nullptr;
    QAction* check = nullptr;   // marks the wrong letters while they are not judged as typed
    QAction* solve = nullptr;
    QAction* setCurrent = nullptr;
    QAction* stop = nullptr;
    QAction* words = nullptr;   // the meanings of a finished square's words
    QAction* copyResult = nullptr;   // a solved daily's result onto the clipboard
    QAction* userGuide = nullptr;
    QAction* about = nullptr;
    // Undo and redo of the player's moves, in the Edit menu.
    QAction* undo = nullptr;
    QAction* redo = nullptr;
    // The current puzzle on paper or in a file (app/SheetOutput).
    QAction* print = nullptr;
    QAction* exportSheet = nullptr;
    // The clues panel beside the grid, on or off (checkable; its state is the model's).
    QAction* clues = nullptr;

    // Creates the actions (owned by `owner`, shortcuts valid anywhere in its window) and the
    // menu bar that shows them.
    void Create(QWidget* owner);
    QMenuBar* BuildMenuBar(QWidget* parent) const;
    // The busy and mode rules of the buttons: nothing that a running search refuses can be
    // reached, Stop only while a search runs, Set as current only where its button is shown,
    // Check only where a check would tell something (MainModel::CanCheck),
    // Undo and Redo only when there is a move to take back or to make again, Print and Export
    // only while the puzzle has a starting position (not while one is being typed in or modified),
    // Copy result only once the player has solved the puzzle of the day.
    void UpdateCommands(const MainModel& model) const;
};

// Makes `button` one more way to trigger `action`: a click triggers it, and the button is
// enabled exactly when the action is.
void BindButton(QAbstractButton* button, QAction* action);

// "Copy result": the solved daily's result, in the user's language, onto the clipboard.
void CopyDailyResult(const MainModel& model);

// The About box's text: the program, its version, the word lists' licences and the guide.
QString AboutText(const QString& version, const QString& guide);

}  // namespace quadlex
