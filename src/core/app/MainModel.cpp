/*
 * Turns the window's clicks, keys and timer events into calls on the modules for loading, search,
 * input, options and display, which work on the one game held here. An action that can change the
 * position reports an Outcome, and Note turns it into a history entry, a charge or a restarted
 * history. Undo and Redo go the other way, copying a history point back into the game. Boxes
 * opened through the shared context pass through a wrapper that stops the play clock while they
 * are up.
 */
#include "core/app/MainModel.h"

#include <utility>

#include "core/app/Options.h"
#include "core/app/Resume.h"
#include "core/app/SaveLoad.h"
#include "core/app/SearchRuns.h"
#include "core/app/Sources.h"
#include "core/app/Startup.h"
#include "core/play/Completion.h"
#include "core/play/PlayRun.h"
#include "core/play/Show.h"
#include "core/play/Statistics.h"

namespace quadlex {

// Holds the play clock under the Box reason for as long as it lives, so every way out of a prompt,
// an exception included, puts the hold back.
class MainModel::ShownPrompter::Held {
public:
    // The earlier state is read here, before the body sets the hold. A lone box finds false and
    // puts false back; read after the hold, it would be true and the clock would stay held.
    explicit Held(ShownPrompter& p) : m_p(p), m_was(p.m_game.Run.Clock.Held(ClockHold::Box))
    {
        m_p.m_game.Run.Clock.Hold(ClockHold::Box, true, m_p.m_host.PlayClockNow());
    }
    // A box inside a box (none today) leaves the clock held by the outer one.
    ~Held() { m_p.m_game.Run.Clock.Hold(ClockHold::Box, m_was, m_p.m_host.PlayClockNow()); }
    // A copy would put the hold back a second time when it is destroyed, perhaps while another box
    // is still open.
    Held(const Held&) = delete;
    Held& operator=(const Held&) = delete;

private:
    ShownPrompter& m_p;
    bool m_was;
};

void MainModel::ShownPrompter::inform(const Message& text)
{
    // The window is redrawn first, so the player sees the game as it now stands behind the box.
    m_host.RefreshWindow();
    const Held held(*this);
    m_boxes.inform(text);
}

Answer MainModel::ShownPrompter::ask(const Message& text, Buttons buttons)
{
    m_host.RefreshWindow();
    const Held held(*this);
    // The guard outlives this call, so the clock stays held until the answer is in.
    return m_boxes.ask(text, buttons);
}

std::optional<std::string> MainModel::ShownPrompter::input(const Message& caption, const Message& prompt,
                                                           const std::string& proposed)
{
    m_host.RefreshWindow();
    const Held held(*this);
    return m_boxes.input(caption, prompt, proposed);
}

// The context gets m_prompter rather than the prompter passed in, so boxes the modules open also
// redraw the window and hold the clock. The search's callbacks capture the host by reference, so
// it must outlive them.
MainModel::MainModel(Prompter& prompter, WindowHost& host, Dictionary& dic, Places places)
    : m_prompter(prompter, host, m_game), m_dic(dic), m_places(std::move(places)),
      m_search([&host] { host.PumpMessages(); }, [&host] { return host.PlayClockNow(); }),
      m_ctx{m_prompter, host, dic, m_places, m_search}
{
}

void MainModel::Restore(Game game)
{
    // The game goes in first, because the history's new starting point is read from m_game.
    m_game = std::move(game);
    m_history.Reset(PointOf(m_game));
}

// Called after the action has returned, so IsBusy is asked about the state the action left behind.
// While busy the whole outcome is dropped, its charge included.
void MainModel::Note(const Outcome& did)
{
    if (IsBusy())
        return;
    // A charge can come with any kind of outcome, None included. It is made before the switch, so
    // it meets the history as it was before this move is pushed.
    if (did.Paid != 0)
        m_history.Charge(did.Paid);
    switch (did.Kind) {
    case MoveKind::None: break;
    case MoveKind::Move: m_history.Push(did.Position); break;
    case MoveKind::Fresh:
        check::Forget(m_game);   // a new start shows no check of the last game
        if (did.StartedAt) {
            // The start goes in first and the present position on top of it, so an undo can lead
            // back to the start.
            m_history.Reset(*did.StartedAt);
            m_history.Push(did.Position);
        } else {
            m_history.Reset(PointOf(m_game));
        }
        break;
    }
}

// The history steps back first, and its current point is then copied into the game. Nothing is
// noted, as a new entry would record the undo itself as a move.
void MainModel::Undo()
{
    if (CanUndo() && m_history.Undo())
        ApplyPoint(m_game, m_history.Current());
}

void MainModel::Redo()
{
    if (CanRedo() && m_history.Redo())
        ApplyPoint(m_game, m_history.Current());
}

void MainModel::FormCreate()
{
    startup::FormCreate(m_game, m_ctx);
    Note(Outcome::FreshStart());
}

// False when no kept game can be read or it cannot be brought back. Bring is handed the history
// itself, and no fresh start is noted afterwards, since that would reset the undo history to a
// single point.
bool MainModel::ResumeGame()
{
    const std::optional<resume::KeptGame> kept = resume::Read(m_places.resumeFile);
    return kept && resume::Bring(m_game, m_ctx, m_history, *kept);
}

Message MainModel::KeepGame() const
{
    return resume::Keep(resume::GameToKeep(m_game, m_history, m_ctx.host.PlayClockNow()), m_places,
                        m_places.resumeFile);
}

bool MainModel::ConfirmSaveChanges(bool typedCounts)
{
    Outcome did;
    const bool goOn = saveload::ConfirmSaveChanges(m_game, m_ctx, did, typedCounts);
    // Noted whether or not the caller may go on, so whatever was done while asking still reaches
    // the history.
    Note(did);
    return goOn;
}
void MainModel::LoadPuzzle() { Note(saveload::LoadPuzzle(m_game, m_ctx)); }
void MainModel::SavePuzzle() { saveload::SavePuzzle(m_game, m_ctx); }
std::string MainModel::NewPuzzleName(const std::string& base) const { return saveload::NewPuzzleName(m_ctx, base); }
void MainModel::SaveBtnClick() { Note(saveload::SaveBtnClick(m_game, m_ctx)); }
bool MainModel::FormCloseQuery()
{
    Outcome did;
    const bool mayClose = saveload::FormCloseQuery(m_game, m_ctx, did);
    Note(did);
    return mayClose;
}

void MainModel::SearchBtnClick() { Note(runs::SearchBtnClick(m_game, m_ctx)); }
void MainModel::genBtnClick() { Note(runs::genBtnClick(m_game, m_ctx)); }
void MainModel::DailyBtnClick(const CivilDate& date) { Note(runs::DailyBtnClick(m_game, m_ctx, date)); }
Message MainModel::DailyResultText() const
{
    // Without a solved daily puzzle the message is empty.
    if (!m_game.DailySolved)
        return {};
    const DailyResult& r = *m_game.DailySolved;
    return ShareText(r.Day, r.Size, r.Ms, r.Hints, r.Streak);
}
void MainModel::StopPanelClick() { runs::StopPanelClick(m_ctx); }
void MainModel::FormClose() { runs::FormClose(m_game, m_ctx); }
void MainModel::Timer1Timer() { runs::Timer1Timer(m_game, m_ctx); }

void MainModel::SetMinimised(bool minimised) { playrun::Hold(m_game, m_ctx, ClockHold::Minimised, minimised); }
// The flag is turned round: showing the play page lifts the hold, leaving it sets the hold. It has
// its own reason, apart from Minimised and Box.
void MainModel::SetPlayPageShown(bool shown) { playrun::Hold(m_game, m_ctx, ClockHold::OtherPage, !shown); }


bool MainModel::GridKeyEvent(const input::KeyEvent& event)
{
    Outcome did;
    const bool handled = input::GridKeyEvent(m_game, m_ctx, event, did);
    Note(did);
    return handled;
}
void MainModel::GridKeyDown(int& key) { Note(input::GridKeyDown(m_game, m_ctx, key)); }
void MainModel::GridKeyPress(char& ch) { Note(input::GridKeyPress(m_game, m_ctx, ch)); }
void MainModel::GridKeyUp(int key) { input::GridKeyUp(m_game, m_ctx, key); }
// Not noted: a history point holds letters, score, and hint and scored cells, but no cursor.
void MainModel::GridSelectCell(int col, int row, bool extend) { input::SelectCell(m_game, col, row, extend); }
void MainModel::GridFocusLost() { m_game.Grid.ForgetKeys(); }
void MainModel::HintBrnClick() { Note(completion::HintBrnClick(m_game, m_ctx)); }
void MainModel::CheckClick() { Note(check::CheckLetters(m_game, m_ctx)); }
bool MainModel::AllWordsValid() const { return completion::AllWordsValid(m_game, m_dic); }

void MainModel::ShowCase()
{
    show::ShowCase(m_game, m_ctx);
    Note(Outcome::FreshStart());   // a puzzle shown whole
}
// Unlike ShowCase this notes nothing, so the undo history survives a redraw.
void MainModel::RefreshBoard() { show::RefreshBoard(m_game); }
void MainModel::ResetBtnClick() { Note(show::ResetBtnClick(m_game)); }

void MainModel::DicGrpClick(int index) { options::DicGrpClick(m_game, m_ctx, index); }
void MainModel::SizegrpClick(int index) { options::SizegrpClick(m_game, index); }
void MainModel::UniqueWordsBoxClick(bool checked) { options::UniqueWordsBoxClick(m_game, checked); }
void MainModel::OneSolutionBoxClick(bool checked) { options::OneSolutionBoxClick(m_game, m_ctx, checked); }
void MainModel::ShowCluesClick(bool on) { options::ShowCluesClick(m_game, m_ctx, on); }
void MainModel::SetDicChoice(int index) { options::SetDicChoice(m_game, m_ctx, index); }
void MainModel::SetSizeChoice(int index) { options::SetSizeChoice(m_game, index); }
void MainModel::NewBlankPuzzle()
{
    options::NewBlankPuzzle(m_game, m_ctx);
    Note(Outcome::FreshStart());
}

std::optional<OptionsRequest> MainModel::OpsGrp1Click(int index)
{
    Outcome did;
    std::optional<OptionsRequest> request = sources::OpsGrp1Click(m_game, m_ctx, index, did);
    Note(did);
    // Remembers which source is waiting for its options. If index 2 makes a request, 2 is kept for
    // OptionsChosen; with no request it is -1.
    m_askingSource = request ? index : -1;
    return request;
}

void MainModel::OptionsChosen(const OptionsState& choice, bool accepted)
{
    // Taken and cleared in one step before the call, so a second OptionsChosen without a new
    // request passes -1 instead of the old source.
    const int source = std::exchange(m_askingSource, -1);
    Note(sources::OptionsChosen(m_game, m_ctx, source, choice, accepted));
}
void MainModel::SetCurrentBtnClick()
{
    Outcome did;
    sources::SetCurrentBtnClick(m_game, m_ctx, did);
    Note(did);
}
bool MainModel::AvailableKeyDown()
{
    Outcome did;
    const bool passes = sources::AvailableKeyDown(m_game, m_ctx, did);
    Note(did);
    return passes;
}
void MainModel::AvailableKeyUp(const std::string& text) { Note(sources::AvailableKeyUp(m_game, m_ctx, text)); }

}  // namespace quadlex
