/*
 * Makes the window's commands once as actions that the menus and the buttons share, so a command's
 * key and enabled state are kept in one place. Create must run first, since the menu bar and
 * UpdateCommands use the actions it stores. UpdateCommands then sets their state from the model;
 * menus follow by themselves, and buttons through the connections BindButton makes.
 */
#include "app/FormCommands.h"

#include <QAbstractButton>
#include <QMenuBar>
#include <QWidget>

#include "app/MainModel.h"

namespace quadlex {

namespace {

QAction* MakeAction(QWidget* owner, const char* name, const QString& text,
                    const QKeySequence& keys = QKeySequence())
{
    auto* a = new QAction(text, owner);
    a->setObjectName(name);
    a->setShortcut(keys);
    // Valid wherever the focus is in the window, and nowhere in its dialogs.
    a->setShortcutContext(Qt::WindowShortcut);
    // A shortcut works only for an action that belongs to a widget; with this the keys work even
    // when no menu bar is built.
    owner->addAction(a);
    return a;
}

}  // namespace

// Call once for an owner: a second set would live beside the first with the same keys, and Qt
// fires neither of two actions whose shortcut is ambiguous.
void FormCommands::Create(QWidget* owner)
{
    sources = {MakeAction(owner, "LoadAction", "&Load a puzzle...", QKeySequence::Open),
               MakeAction(owner, "GenerateAction", "&Generate a new puzzle...", QKeySequence::New),
               MakeAction(owner, "ManualAction", "&Manually enter a new puzzle..."),
               MakeAction(owner, "ModifyAction", "Mo&dify the current puzzle...")};
    save = MakeAction(owner, "SaveAction", "&Save current puzzle...", QKeySequence::Save);
    restart = MakeAction(owner, "RestartAction", "&Restart current puzzle");
    quit = MakeAction(owner, "QuitAction", "&Quit", QKeySequence::Quit);
    // Some platforms (and the offscreen one) bind no key to Quit.
    if (quit->shortcut().isEmpty())
        quit->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_Q));
    quit->setMenuRole(QAction::QuitRole);
    hint = MakeAction(owner, "HintAction", "Add a &hint", QKeySequence(Qt::CTRL | Qt::Key_H));
    solve = MakeAction(owner, "SolveAction", "&Solve the current puzzle");
    setCurrent = MakeAction(owner, "SetCurrentAction", "Set as &current puzzle");
    // Disabled while no search runs, so Escape is then free for whichever widget has the focus.
    stop = MakeAction(owner, "StopAction", "S&top the search", QKeySequence(Qt::Key_Escape));
    userGuide = MakeAction(owner, "UserGuideAction", "&User guide", QKeySequence::HelpContents);
    about = MakeAction(owner, "AboutAction", "&About Quadlex");
    about->setMenuRole(QAction::AboutRole);
    print = MakeAction(owner, "PrintAction", QObject::tr("&Print..."), QKeySequence::Print);
    if (print->shortcut().isEmpty())
        print->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_P));
    exportSheet = MakeAction(owner, "ExportAction", QObject::tr("&Export..."));
}

// The menus belong to the bar, but the actions stay the owner's: deleting the bar leaves them
// working.
QMenuBar* FormCommands::BuildMenuBar(QWidget* parent) const
{
    auto* bar = new QMenuBar(parent);
    bar->setObjectName("MenuBar");
    QMenu* game = bar->addMenu("&Game");
    game->setObjectName("GameMenu");
    for (QAction* a : sources)
        game->addAction(a);
    game->addSeparator();
    game->addAction(save);
    game->addAction(restart);
    game->addSeparator();
    game->addAction(print);
    game->addAction(exportSheet);
    game->addSeparator();
    game->addAction(quit);
    QMenu* play = bar->addMenu("&Play");
    play->setObjectName("PlayMenu");
    play->addAction(hint);
    play->addAction(solve);
    play->addAction(setCurrent);
    play->addSeparator();
    play->addAction(stop);
    QMenu* help = bar->addMenu("&Help");
    help->setObjectName("HelpMenu");
    help->addAction(userGuide);
    help->addAction(about);
    return bar;
}

// Has to be called after each change of the model's busy state, page or mode, as nothing here
// listens to the model.
void FormCommands::UpdateCommands(const MainModel& model) const
{
    const bool idle = !model.IsBusy();
    for (QAction* a : sources)
        a->setEnabled(idle);
    for (QAction* a : {save, restart, hint, solve})
        a->setEnabled(idle);
    // While a search runs on a page that offers this command it stays in the menu, greyed; on
    // other pages it is gone.
    setCurrent->setEnabled(idle && model.Page().SetCurrentBtnVisible);
    setCurrent->setVisible(model.Page().SetCurrentBtnVisible);
    stop->setEnabled(!idle);
    const TPuzzleMode mode = model.State().PuzzleMode;
    // An idle model in pmModify leaves these two disabled although Save is enabled.
    for (QAction* a : {print, exportSheet})
        a->setEnabled(idle && mode != pmManualEntry && mode != pmModify);
    // Quit, the guide and About stay open to a running search: closing the window stops it.
}

// The button follows only the action's enabled state, not its text or visibility. The button is
// the connection's context, so the link ends when either object is deleted.
void BindButton(QAbstractButton* button, QAction* action)
{
    QObject::connect(button, &QAbstractButton::clicked, action, &QAction::trigger);
    QObject::connect(action, &QAction::changed, button, [button, action] { button->setEnabled(action->isEnabled()); });
    // The signal reports later changes only; the state at binding time has to be copied once.
    button->setEnabled(action->isEnabled());
}

QString AboutText(const QString& version, const QString& guide)
{
    // Both values are filled in by one arg call, so a "%2" inside the version would stay as text.
    // They are escaped because they land in HTML, the guide inside a quoted attribute.
    return QStringLiteral(
               "<h3>Quadlex %1</h3>"
               "<p>A word-square puzzle game: fill a square grid so that every row and every column "
               "is a word.</p>"
               "<p>The word lists are built from SCOWL (Spell Checker Oriented Word Lists) by Kevin "
               "Atkinson and others, used under its copyright and permission notice (SCOWL-COPYRIGHT). "
               "The list of offensive words left out of new puzzles comes from the "
               "List of Dirty, Naughty, Obscene, and Otherwise Bad Words, licensed under CC-BY-4.0 "
               "(offensive-words.ATTRIBUTION).</p>"
               "<p>How to play: the <a href=\"%2\">user guide</a> (F1).</p>")
        .arg(version.toHtmlEscaped(), guide.toHtmlEscaped());
}

}  // namespace quadlex
