#include "app/MainModel.h"

#include "common/Random.h"

namespace quadlex {

MainModel::MainModel(Prompter& prompter, WindowHost& host, TDic& dic)
    : m_prompter(prompter), m_host(host), m_dic(dic)
{
}

void MainModel::FormCreate()
{
    ProgramRandom().seed(Random::clockSeed());
    m_dic.LoadMediumDic();
    State.PuzzleFileName = m_dic.ExeDir() + "PuzzleFile.ini";
    State.CurrentCase = DefaultCase();
    State.PuzzleMode = pmPlay;
    FrontMemo = GuideMemo::Play;
    TransposeSolution(State);
    State.CurrentCase.Name = "Default";
    ShowCase();
    State.PuzzleMode = pmReady;
    State.Modified = false;
}

}  // namespace quadlex
