#include "app/MainModel.h"

#include "app/Options.h"
#include "app/SaveLoad.h"
#include "app/SearchRuns.h"
#include "app/Sources.h"
#include "app/Startup.h"
#include "play/Completion.h"
#include "play/PlayRun.h"
#include "play/Show.h"

namespace quadlex {

class MainModel::ShownPrompter::Held {
public:
    explicit Held(ShownPrompter& p) : m_p(p), m_was(p.m_game.Run.Clock.Held(ClockHold::Box))
    {
        m_p.m_game.Run.Clock.Hold(ClockHold::Box, true, m_p.m_host.PlayClockNow());
    }
    // A box inside a box (none today) leaves the clock held by the outer one.
    ~Held() { m_p.m_game.Run.Clock.Hold(ClockHold::Box, m_was, m_p.m_host.PlayClockNow()); }
    Held(const Held&) = delete;
    Held& operator=(const Held&) = delete;

private:
    ShownPrompter& m_p;
    bool m_was;
};

void MainModel::ShownPrompter::inform(const std::string& text)
{
    m_host.RefreshWindow();
    const Held held(*this);
    m_boxes.inform(text);
}

Answer MainModel::ShownPrompter::ask(const std::string& text, Buttons buttons)
{
    m_host.RefreshWindow();
    const Held held(*this);
    return m_boxes.ask(text, buttons);
}

std::optional<std::string> MainModel::ShownPrompter::input(const std::string& caption, const std::string& prompt,
                                                           const std::string& proposed)
{
    m_host.RefreshWindow();
    const Held held(*this);
    return m_boxes.input(caption, prompt, proposed);
}

MainModel::MainModel(Prompter& prompter, WindowHost& host, TDic& dic)
    : m_prompter(prompter, host, m_game), m_dic(dic), m_ctx{m_prompter, host, dic}
{
}

void MainModel::SetSeparators(char decimal, char thousands)
{
    m_game.Page.DecimalSeparator = decimal;
    m_game.Page.ThousandsSeparator = thousands;
}

void MainModel::FormCreate() { startup::FormCreate(m_game, m_ctx); }

bool MainModel::ConfirmSaveChanges(bool typedCounts) { return saveload::ConfirmSaveChanges(m_game, m_ctx, typedCounts); }
void MainModel::LoadPuzzle() { saveload::LoadPuzzle(m_game, m_ctx); }
void MainModel::SavePuzzle() { saveload::SavePuzzle(m_game, m_ctx); }
std::string MainModel::NewPuzzleName(const std::string& base) const { return saveload::NewPuzzleName(m_game, base); }
void MainModel::SaveBtnClick() { saveload::SaveBtnClick(m_game, m_ctx); }
bool MainModel::FormCloseQuery() { return saveload::FormCloseQuery(m_game, m_ctx); }

void MainModel::SearchBtnClick() { runs::SearchBtnClick(m_game, m_ctx); }
void MainModel::genBtnClick() { runs::genBtnClick(m_game, m_ctx); }
void MainModel::DailyBtnClick(const CivilDate& date) { runs::DailyBtnClick(m_game, m_ctx, date); }
void MainModel::StopPanelClick() { runs::StopPanelClick(m_game); }
void MainModel::FormClose() { runs::FormClose(m_game); }
void MainModel::Timer1Timer() { runs::Timer1Timer(m_game, m_ctx); }

void MainModel::SetMinimised(bool minimised) { playrun::Hold(m_game, m_ctx, ClockHold::Minimised, minimised); }
void MainModel::SetPlayPageShown(bool shown) { playrun::Hold(m_game, m_ctx, ClockHold::OtherPage, !shown); }
void MainModel::PlayClockTick() { playrun::ShowPlayTime(m_game, m_ctx); }

bool MainModel::GridKeyEvent(const input::KeyEvent& event) { return input::GridKeyEvent(m_game, m_ctx, event); }
void MainModel::GridKeyDown(int& key) { input::GridKeyDown(m_game, m_ctx, key); }
void MainModel::GridKeyPress(char& ch) { input::GridKeyPress(m_game, m_ctx, ch); }
void MainModel::GridKeyUp(int key) { input::GridKeyUp(m_game, m_ctx, key); }
void MainModel::GridSelectCell(int col, int row, bool extend) { input::SelectCell(m_game, col, row, extend); }
void MainModel::GridFocusLost() { m_game.Grid.ForgetKeys(); }
void MainModel::HintBrnClick() { completion::HintBrnClick(m_game, m_ctx); }
bool MainModel::AllWordsValid() const { return completion::AllWordsValid(m_game, m_dic); }

void MainModel::ShowCase() { show::ShowCase(m_game, m_ctx); }
void MainModel::RefreshBoard() { show::RefreshBoard(m_game); }
void MainModel::ResetBtnClick() { show::ResetBtnClick(m_game); }

void MainModel::FormActivate() { options::FormShow(m_game); }
void MainModel::FormShow() { options::FormShow(m_game); }
void MainModel::DicGrpClick(int index) { options::DicGrpClick(m_game, m_ctx, index); }
void MainModel::SizegrpClick(int index) { options::SizegrpClick(m_game, index); }
void MainModel::UniqueWordsBoxClick(bool checked) { options::UniqueWordsBoxClick(m_game, checked); }
void MainModel::OneSolutionBoxClick(bool checked) { options::OneSolutionBoxClick(m_game, m_ctx, checked); }
void MainModel::SetDicChoice(int index) { options::SetDicChoice(m_game, m_ctx, index); }
void MainModel::SetSizeChoice(int index) { options::SetSizeChoice(m_game, index); }
void MainModel::NewBlankPuzzle() { options::NewBlankPuzzle(m_game, m_ctx); }

void MainModel::OpsGrp1Click(int index) { sources::OpsGrp1Click(m_game, m_ctx, index); }
void MainModel::SetCurrentBtnClick() { sources::SetCurrentBtnClick(m_game, m_ctx); }
bool MainModel::AvailableKeyDown() { return sources::AvailableKeyDown(m_game, m_ctx); }
void MainModel::AvailableKeyUp(const std::string& text) { sources::AvailableKeyUp(m_game, text); }

}  // namespace quadlex
