#pragma once
// Helpers for core tests of the play model: a temporary program folder, a MainModel wired to a
// scripted prompter, a fake window and a dictionary loaded from a few words, and key strokes
// delivered the way the grid widget delivers them (key down, key press, key up).
#include <gtest/gtest.h>

#include <cctype>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

#include "FakeHost.h"
#include "ScriptedPrompter.h"
#include "app/MainModel.h"

namespace quadlex::testing {

// A fresh folder, removed with everything in it at the end of the test.
class TempDir {
public:
    TempDir()
    {
        std::string pattern = (std::filesystem::temp_directory_path() / "quadlex-XXXXXX").string();
        if (mkdtemp(pattern.data()) == nullptr)
            throw std::runtime_error("mkdtemp failed");
        m_path = pattern;
    }
    ~TempDir()
    {
        std::error_code ec;
        std::filesystem::remove_all(m_path, ec);
    }
    TempDir(const TempDir&) = delete;
    TempDir& operator=(const TempDir&) = delete;

    // The folder with a trailing separator, as the program's folder is given.
    std::string Dir() const { return m_path.string() + "/"; }
    std::string Path(const std::string& name) const { return (m_path / name).string(); }
    void Write(const std::string& name, const std::string& text) const
    {
        std::ofstream(m_path / name, std::ios::binary) << text;
    }

private:
    std::filesystem::path m_path;
};

// The words of the default puzzle (rows TUB ERA ANY, columns TEA URN BAY) and a few more: the
// symmetric square TEA/EAR/ARE and words of other lengths.
inline const char* const kPlayWords =
    "tub era any tea urn bay ear are at tubs\n";

// Everything a handler of the main window needs, without a window.
struct PlayModel {
    TempDir Folder;
    ScriptedPrompter Prompter;
    FakeHost Host;
    TDic Dic{Prompter, Folder.Dir()};
    MainModel Model{Prompter, Host, Dic};

    explicit PlayModel(const std::string& words = kPlayWords) { Dic.LoadDicBuffer(words); }

    PlayState& State() { return Model.State; }
    TCaserec& Case() { return Model.State.CurrentCase; }

    // Makes `puzzle` current and shows it in `mode`, as loading (play) or manual entry do.
    void Show(const TCaserec& puzzle, TPuzzleMode mode = pmPlay)
    {
        Model.State.CurrentCase = puzzle;
        Model.State.PuzzleMode = mode;
        Model.ShowCase();
    }

    // One stroke on the grid. `ch` is the character the key produces (0: none). A key that key
    // down leaves alone goes on to the grid's own navigation, as in the widget.
    void Stroke(int code, char ch = 0)
    {
        int key = code;
        Model.GridKeyDown(key);
        if (key == vk::Up)
            Model.Grid.MoveUp();
        else if (key == vk::Down)
            Model.Grid.MoveDown();
        if (ch != 0) {
            char c = ch;
            Model.GridKeyPress(c);
        }
        Model.GridKeyUp(code);
    }
    // Typing a letter (either case): the key's code is that of the upper-case letter.
    void Type(char letter)
    {
        Stroke(std::toupper(static_cast<unsigned char>(letter)), letter);
    }
    void TypeAt(int col, int row, char letter)
    {
        Model.Grid.SetCurrent(col, row);
        Type(letter);
    }
};

// The five puzzle labels and the pool as showing the default puzzle sets them.
inline void ExpectDefaultPuzzleLabels(const MainModel& m)
{
    EXPECT_EQ(m.CurrentLbl, "Current Puzzle: Default");
    EXPECT_EQ(m.DIcSizeLbl, "Medium dictionary used");
    EXPECT_EQ(m.SolvedLbl, "Solution is Known");
    EXPECT_EQ(m.UniqueLbl, "All words must be unique");
    EXPECT_EQ(m.GridSizeLbl, "Grid size is 3 x 3");
    EXPECT_EQ(m.Available, "AAENRTUY");
}

}  // namespace quadlex::testing
