// Fuzzes the Dic.ini handling and the save path as the window runs them: the Medium and Large
// lists found through any Dic.ini, then a puzzle loaded from any PuzzleFile.ini, and saved
// through the Save button and the save-first question, with answers taken from the input.
//
// Input: Dic.ini "\x01" PuzzleFile.ini "\x01" answers "\x01" a puzzle name; each answer byte
// picks Yes, No or Cancel for a question, a row of the puzzle list, and a file or Cancel for a
// file dialog. Checked on every input:
//  - Dic.ini changes only when a file was chosen in a dialog, and then only by that key: every
//    other key keeps its value as SimpleIni reads it; one that can't be read never changes;
//  - a save never loses a stored puzzle: every section of the file is still there, and every
//    section but those saved keeps all its values.
#define SI_NO_CONVERSION
#define SI_IMPLEMENTATION
#include "FuzzSupport.h"

#include <algorithm>
#include <cstdint>
#include <string>
#include <vector>

#include "FakeHost.h"
#include "ScriptedPrompter.h"
#include "core/app/MainModel.h"
#include "core/dictionary/Dictionary.h"
#include "core/store/IniFile.h"

using namespace quadlex;
using fuzz::Fold;
using fuzz::Model;
using fuzz::Parse;
using fuzz::Part;
using fuzz::ReadAll;
using fuzz::WriteAll;

namespace {

void CheckNothingLost(const Model& before, const Model& after, const std::vector<std::string>& saved)
{
    for (const std::string& s : before.sections)
        CHECK(std::find(after.sections.begin(), after.sections.end(), s) != after.sections.end());
    for (const auto& [where, value] : before.values) {
        if (std::find(saved.begin(), saved.end(), where.first) != saved.end())
            continue;
        const auto it = after.values.find(where);
        CHECK(it != after.values.end() && it->second == value);
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, size_t size)
{
    const std::string input(reinterpret_cast<const char*>(data), size);
    const std::string dicIni = Part(input, 0);
    const std::string puzzles = Part(input, 1);
    const std::string answers = Part(input, 2).substr(0, 32);
    const std::string name = Part(input, 3);

    const std::filesystem::path& dir = fuzz::ScratchDir("savefuzz");
    static const bool lists = [&] {
        WriteAll((dir / "General.Dic").string(), "any\nera\ntub\n");
        WriteAll((dir / "Full.Dic").string(), "any\nbay\nera\ntea\ntub\nurn\n");
        WriteAll((dir / "words.txt").string(), "cat\ndog\n");
        return true;
    }();
    (void)lists;
    const std::string dicPath = (dir / "Dic.ini").string();
    const std::string puzzlePath = (dir / "PuzzleFile.ini").string();
    WriteAll(dicPath, dicIni);
    WriteAll(puzzlePath, puzzles);

    testing::ScriptedPrompter p;
    testing::FakeHost host(p);
    int chosenFiles = 0;
    for (unsigned char a : answers) {
        p.Answers.push_back(a % 3 == 0 ? Answer::Yes : a % 3 == 1 ? Answer::No : Answer::Cancel);
        if (a % 4 == 0)
            p.FileAnswers.push_back(std::nullopt);
        else
            p.FileAnswers.push_back((dir / (a % 4 == 1 ? "words.txt" : "absent.dic")).string());
        p.InputAnswers.push_back(a % 5 == 0 ? std::nullopt : std::optional<std::string>(name));
        host.PuzzleAnswers.push_back([a](const std::vector<std::string>& names, int& selected) {
            if (!names.empty())
                selected = a % static_cast<int>(names.size() + 1) - 1;
            return a % 7 != 0;
        });
    }
    Dictionary dic(p, dir.string());
    MainModel m(p, host, dic, PortablePlaces(dir.string()));

    const Model dicBefore = Parse(dicIni);
    const bool dicReadable = IniFile(dicPath).ReadError().empty();
    const size_t dialogsBefore = p.FileAnswers.size();
    m.FormCreate();
    if (!answers.empty() && answers[0] & 1)
        dic.LoadLargeDic();
    chosenFiles = static_cast<int>(dialogsBefore - p.FileAnswers.size());
    const std::string dicAfter = ReadAll(dicPath);
    if (chosenFiles == 0 || !dicReadable) {
        CHECK(dicAfter == dicIni);
    } else if (dicAfter != dicIni) {
        const Model after = Parse(dicAfter);
        for (const auto& [where, value] : dicBefore.values)
            if (where.first != "files" ||
                (where.second != "medium dictionary" && where.second != "large dictionary"))
                CHECK(after.values.count(where) == 1 && after.values.at(where) == value);
    }

    const Model puzzlesBefore = Parse(puzzles);
    m.LoadPuzzle();
    // Each save may go under a name of its own.
    std::vector<std::string> saved;
    m.SaveBtnClick();
    saved.push_back(Fold(m.Puzzle().Name));
    Game g = m.Snapshot();
    g.State.Modified = true;
    m.Restore(std::move(g));
    m.ConfirmSaveChanges();
    saved.push_back(Fold(m.Puzzle().Name));
    const std::string afterText = ReadAll(puzzlePath);
    if (afterText != puzzles)
        CheckNothingLost(puzzlesBefore, Parse(afterText), saved);
    return 0;
}
