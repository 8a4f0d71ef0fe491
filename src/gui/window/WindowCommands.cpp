/*
 * Creates the window's actions, puts them in menus and keeps their states in step with the model.
 * Create must run first, since the menu bar, UpdateCommands and the button bindings all use the
 * pointers it fills. After that, control runs from a menu item, shortcut or bound button into the
 * shared action, whose handlers are connected elsewhere. State runs the other way: UpdateCommands
 * reads the model and sets the actions, and Qt's change signals carry that on to menus and
 * buttons. The clipboard and About helpers stand apart from the actions.
 */
#include "gui/window/WindowCommands.h"

#include <QAbstractButton>
#include <QClipboard>
#include <QGuiApplication>
#include <QCoreApplication>
#include <QMenuBar>
#include <QWidget>

#include "core/app/MainModel.h"
#include "core/common/Licence.h"
#include "gui/platform/QtPrompter.h"

namespace quadlex {

namespace {

// The action is a child of `owner`, which deletes it. With the default empty `keys` it has no
// shortcut.
QAction* MakeAction(QWidget* owner, const char* name, const QString& text,
                    const QKeySequence& keys = QKeySequence())
{
    auto* a = new QAction(text, owner);
    a->setObjectName(name);
    a->setShortcut(keys);
    // Valid wherever the focus is in the window, and nowhere in its dialogs.
    a->setShortcutContext(Qt::WindowShortcut);
    // Attaching the action to the window itself lets its shortcut work without depending on a menu
    // that shows it.
    owner->addAction(a);
    return a;
}

}  // namespace

// Meant to run once per window: a second call would replace the pointers while the first actions
// lived on in `owner` with the same shortcuts, and Qt triggers neither of two enabled actions that
// share a key.
void WindowCommands::Create(QWidget* owner)
{
    sources = {MakeAction(owner, "LoadAction", tr("&Load a puzzle..."), QKeySequence::Open),
               MakeAction(owner, "GenerateAction", tr("&Generate a new puzzle..."), QKeySequence::New),
               MakeAction(owner, "ManualAction", tr("&Manually enter a new puzzle...")),
               MakeAction(owner, "ModifyAction", tr("Mo&dify the current puzzle...")),
               MakeAction(owner, "DailyAction", tr("Puzzle o&f the day..."))};
    statistics = MakeAction(owner, "StatisticsAction", tr("S&tatistics..."));
    save = MakeAction(owner, "SaveAction", tr("&Save current puzzle..."), QKeySequence::Save);
    restart = MakeAction(owner, "RestartAction", tr("&Restart current puzzle"));
    quit = MakeAction(owner, "QuitAction", tr("&Quit"), QKeySequence::Quit);
    // Some platforms (and the offscreen one) bind no key to Quit.
    if (quit->shortcut().isEmpty())
        quit->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_Q));
    // On macOS the role moves the item into the application menu, whatever menu it was added to;
    // the same goes for About below.
    quit->setMenuRole(QAction::QuitRole);
    hint = MakeAction(owner, "HintAction", tr("Add a &hint"), QKeySequence(Qt::CTRL | Qt::Key_H));
    // F7, as spelling checks have it: Ctrl+K and Ctrl+E edit the letters box on X11 desktops.
    check = MakeAction(owner, "CheckAction", tr("Chec&k"), QKeySequence(Qt::Key_F7));
    solve = MakeAction(owner, "SolveAction", tr("&Solve the current puzzle"));
    setCurrent = MakeAction(owner, "SetCurrentAction", tr("Set as &current puzzle"));
    stop = MakeAction(owner, "StopAction", tr("S&top the search"), QKeySequence(Qt::Key_Escape));
    words = MakeAction(owner, "WordsAction", tr("&Words of the square"));
    copyResult = MakeAction(owner, "CopyResultAction", tr("Copy &result"));
    userGuide = MakeAction(owner, "UserGuideAction", tr("&User guide"), QKeySequence::HelpContents);
    about = MakeAction(owner, "AboutAction", tr("&About Quadlex"));
    about->setMenuRole(QAction::AboutRole);

    undo = MakeAction(owner, "UndoAction", tr("&Undo"));
    redo = MakeAction(owner, "RedoAction", tr("&Redo"));
    // The desktop's keys where it names them, and the keys of both worlds for redo.
    undo->setShortcuts(QKeySequence::keyBindings(QKeySequence::Undo));
    // shortcut() gives the first of the bound keys, so it is empty only when the platform named
    // none.
    if (undo->shortcut().isEmpty())
        undo->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_Z));
    QList<QKeySequence> redoKeys = QKeySequence::keyBindings(QKeySequence::Redo);
    // Only missing keys are appended, so the platform's first binding stays the one menus show. If
    // it names just Ctrl+Shift+Z, the list becomes Ctrl+Shift+Z, Ctrl+Y.
    for (const QKeySequence& k : {QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Z), QKeySequence(Qt::CTRL | Qt::Key_Y)})
        if (!redoKeys.contains(k))
            redoKeys.append(k);
    redo->setShortcuts(redoKeys);
    print = MakeAction(owner, "PrintAction", tr("&Print..."), QKeySequence::Print);
    if (print->shortcut().isEmpty())
        print->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_P));
    exportSheet = MakeAction(owner, "ExportAction", tr("&Export..."));
    clues = MakeAction(owner, "CluesAction", tr("&Clues"));
    clues->setCheckable(true);   // off by default: the page is as designed until it is turned on
}

// The menus refer to the actions without owning them, so a state set later shows here with no
// further work. The bar belongs to `parent`.
QMenuBar* WindowCommands::BuildMenuBar(QWidget* parent) const
{
    auto* bar = new QMenuBar(parent);
    bar->setObjectName("MenuBar");
    QMenu* game = bar->addMenu(tr("&Game"));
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
    game->addAction(statistics);
    game->addSeparator();
    game->addAction(quit);
    QMenu* edit = bar->addMenu(tr("&Edit"));
    edit->setObjectName("EditMenu");
    edit->addAction(undo);
    edit->addAction(redo);
    QMenu* play = bar->addMenu(tr("&Play"));
    play->setObjectName("PlayMenu");
    play->addAction(hint);
    play->addAction(check);
    play->addAction(solve);
    play->addAction(setCurrent);
    play->addAction(words);
    play->addAction(copyResult);
    play->addSeparator();
    play->addAction(stop);
    QMenu* view = bar->addMenu(tr("Vie&w"));
    view->setObjectName("ViewMenu");
    view->addAction(clues);
    QMenu* help = bar->addMenu(tr("&Help"));
    help->setObjectName("HelpMenu");
    help->addAction(userGuide);
    help->addAction(about);
    return bar;
}

// Const because only the actions pointed to change, not the pointers. It has to run again whenever
// the model changes, as nothing here listens to the model.
void WindowCommands::UpdateCommands(const MainModel& model) const
{
    const bool idle = !model.IsBusy();
    for (QAction* a : sources)
        a->setEnabled(idle);
    for (QAction* a : {save, restart, hint, solve})
        a->setEnabled(idle);
    // Visibility ignores the busy state: during a search the item stays in the menu, greyed,
    // instead of vanishing and returning.
    setCurrent->setEnabled(idle && model.Page().SetCurrentBtnVisible);
    setCurrent->setVisible(model.Page().SetCurrentBtnVisible);
    // A disabled action's shortcut does not fire, so Escape triggers Stop only during a search.
    stop->setEnabled(!idle);
    check->setEnabled(model.CanCheck());
    words->setEnabled(idle && model.AllWordsValid());
    copyResult->setEnabled(!model.DailyResultText().empty());
    undo->setEnabled(model.CanUndo());
    redo->setEnabled(model.CanRedo());
    // setChecked emits toggled on a change but never triggered, so a handler on triggered runs for
    // the user's click and not for this copy from the model.
    clues->setChecked(model.Options().ShowClues);
    const TPuzzleMode mode = model.State().PuzzleMode;
    for (QAction* a : {print, exportSheet})
        a->setEnabled(idle && mode != pmManualEntry && mode != pmModify);
    // Quit, the guide, About and the statistics stay open to a running search: closing the
    // window stops it.
}

void BindButton(QAbstractButton* button, QAction* action)
{
    // Goes through trigger(), which does nothing on a disabled action, so a click cannot get past
    // the action's state.
    QObject::connect(button, &QAbstractButton::clicked, action, &QAction::trigger);
    // The button is the connection's context, so the lambda is dropped when either object is
    // destroyed. Only the enabled state is copied; text and visibility remain the button's own.
    QObject::connect(action, &QAction::changed, button, [button, action] { button->setEnabled(action->isEnabled()); });
    // The signal reports later changes only, so the state at binding time is copied here.
    button->setEnabled(action->isEnabled());
}

void CopyDailyResult(const MainModel& model)
{
    const Message result = model.DailyResultText();
    // With no result the clipboard keeps what it held. UpdateCommands disables the action on the
    // same test, but this function can also be called directly.
    if (!result.empty())
        QGuiApplication::clipboard()->setText(QtPrompter::Translated(result));
}

// Returns rich text, so `version` and `guide` are escaped before they go in; for `guide` that also
// keeps a quote mark from ending the href early.
QString AboutText(const QString& version, const QString& guide)
{
    // Called through the struct so that the text is looked up in the WindowCommands translation
    // context. The single arg() call fills all four places in one pass, so a "%2" inside an
    // inserted value would stay as it is.
    return WindowCommands::tr(
               "<h3>Quadlex %1</h3>"
               "<p>A word-square puzzle game: fill a square grid so that every row and every column "
               "is a word.</p>"
               "<p>The word lists are built from SCOWL (Spell Checker Oriented Word Lists) by Kevin "
               "Atkinson and others, used under its copyright and permission notice (SCOWL-COPYRIGHT). "
               "The list of offensive words left out of new puzzles comes from the "
               "List of Dirty, Naughty, Obscene, and Otherwise Bad Words, licensed under CC-BY-4.0 "
               "(offensive-words.ATTRIBUTION).</p>"
               "<p>The meanings of words come from WordNet 3.0, Copyright 2006 by Princeton "
               "University, when it is installed, used under its licence (WordNet-LICENSE).</p>"
               "<p>How to play: the <a href=\"%2\">user guide</a> (F1).</p>"
               "<p>%3. Quadlex is free software: you may redistribute and change it under the "
               "terms of the GNU General Public License, version 3 or later (%4). It comes with "
               "no warranty.</p>")
        .arg(version.toHtmlEscaped(), guide.toHtmlEscaped(), QString::fromLatin1(kCopyrightLine),
             QString::fromLatin1(kLicenceId));
}

}  // namespace quadlex
