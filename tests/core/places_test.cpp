// Where the program's files are: the lookup order of the word lists and of the two INI files on
// made-up layouts, then the same on the real file system: an installed program's lists loaded
// from the data folders, and the user's folders made when a file is first saved into them.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <set>
#include <string>
#include <vector>

#include <sys/stat.h>

#include "FakeHost.h"
#include "ScriptedPrompter.h"
#include "TempDir.h"
#include "core/app/MainModel.h"
#include "core/dictionary/Dictionary.h"
#include "core/store/IniFile.h"
#include "core/store/Places.h"

namespace quadlex {
namespace {

namespace fs = std::filesystem;
using testing::FakeHost;
using testing::ScriptedPrompter;
using testing::TempDir;
using Paths = std::vector<std::string>;


// A layout of files and writable folders, seen only through the probe.
PlaceProbe FakeProbe(const std::set<std::string>& files, const std::set<std::string>& writable)
{
    return {[files](const std::string& f) { return files.count(f) > 0; },
            [writable](const std::string& d) { return writable.count(d) > 0; }};
}

// An installed program as the desktop names its folders: the user's data folder first, then
// the prefix's and the system's. The system folder comes twice, once with a separator.
PlaceCandidates Installed()
{
    return {"/opt/q/bin", {"/home/u/.local/share", "/opt/q/share", "/usr/share", "/usr/share/"},
            "/home/u/.local/share", "/home/u/.config", ""};
}

TEST(Places, WordListsBesideTheExecutableFirstThenEachDataFolder)
{
    const Places p = ResolvePlaces(Installed(), FakeProbe({}, {}));
    EXPECT_EQ(p.exeDir, "/opt/q/bin/");
    EXPECT_EQ(p.listDirs, (Paths{"/opt/q/bin/", "/home/u/.local/share/quadlex/", "/opt/q/share/quadlex/",
                                 "/usr/share/quadlex/"}));
    EXPECT_EQ(p.guideDirs, (Paths{"/opt/q/bin/", "/home/u/.local/share/doc/quadlex/", "/opt/q/share/doc/quadlex/",
                                  "/usr/share/doc/quadlex/"}));

    struct Case {
        const char* name;
        std::set<std::string> files;
        std::string found;
    };
    const Case cases[] = {
        {"beside the executable wins", {"/opt/q/bin/General.Dic", "/usr/share/quadlex/General.Dic"},
         "/opt/q/bin/General.Dic"},
        {"the user's own before the system's",
         {"/home/u/.local/share/quadlex/General.Dic", "/usr/share/quadlex/General.Dic"},
         "/home/u/.local/share/quadlex/General.Dic"},
        {"the prefix before the system", {"/opt/q/share/quadlex/General.Dic", "/usr/share/quadlex/General.Dic"},
         "/opt/q/share/quadlex/General.Dic"},
        {"only the system's", {"/usr/share/quadlex/General.Dic"}, "/usr/share/quadlex/General.Dic"},
        {"another name does not count", {"/usr/share/quadlex/Full.Dic", "/usr/share/General.Dic"}, ""},
        {"nowhere", {}, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(FindInFolders(p.listDirs, "General.Dic", FakeProbe(c.files, {}).exists), c.found);
    }
}

TEST(Places, EachIniFileStaysBesideAWritableExecutableThatHoldsItOrIsMarkedPortable)
{
    const std::string puzzlesBeside = "/opt/q/bin/PuzzleFile.ini";
    const std::string dicIniBeside = "/opt/q/bin/Dic.ini";
    const std::string puzzlesHome = "/home/u/.local/share/quadlex/PuzzleFile.ini";
    const std::string dicIniHome = "/home/u/.config/quadlex/Dic.ini";
    struct Case {
        const char* name;
        std::set<std::string> files;
        bool writable;
        std::string puzzleFile;
        std::string dicIni;
        Paths madeOnWrite;
    };
    const Case cases[] = {
        {"the build's bin/, nothing saved yet", {"/opt/q/bin/portable.txt"}, true, puzzlesBeside, dicIniBeside, {}},
        {"a folder holding both", {puzzlesBeside, dicIniBeside}, true, puzzlesBeside, dicIniBeside, {}},
        {"a folder holding only the puzzles", {puzzlesBeside}, true, puzzlesBeside, dicIniHome,
         {"/home/u/.config/quadlex/"}},
        {"a folder holding only Dic.ini", {dicIniBeside}, true, puzzlesHome, dicIniBeside,
         {"/home/u/.local/share/quadlex/"}},
        {"a writable folder of the user's, holding neither", {}, true, puzzlesHome, dicIniHome,
         {"/home/u/.config/quadlex/", "/home/u/.local/share/quadlex/"}},
        {"read-only, marked and holding both", {"/opt/q/bin/portable.txt", puzzlesBeside, dicIniBeside}, false,
         puzzlesHome, dicIniHome, {"/home/u/.config/quadlex/", "/home/u/.local/share/quadlex/"}},
        {"installed read-only", {}, false, puzzlesHome, dicIniHome,
         {"/home/u/.config/quadlex/", "/home/u/.local/share/quadlex/"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const std::set<std::string> writable =
            c.writable ? std::set<std::string>{"/opt/q/bin/"} : std::set<std::string>{};
        const Places p = ResolvePlaces(Installed(), FakeProbe(c.files, writable));
        EXPECT_EQ(p.puzzleFile, c.puzzleFile);
        EXPECT_EQ(p.dicIni, c.dicIni);
        EXPECT_EQ(p.madeOnWrite, c.madeOnWrite);
        // The records are the player's data: they go where the puzzles go.
        EXPECT_EQ(p.statisticsIni, c.puzzleFile.substr(0, c.puzzleFile.rfind('/') + 1) + "Statistics.ini");
    }
}

TEST(Places, XdgCandidatesFollowTheBaseDirectoryRules)
{
    using Env = std::map<std::string, std::string>;
    struct Case {
        const char* name;
        Env env;
        Paths dataDirs;
        std::string userData, userConfig, userState;
    };
    const Case cases[] = {
        {"defaults from HOME", {{"HOME", "/home/u"}},
         {"/home/u/.local/share", "/usr/local/share", "/usr/share"}, "/home/u/.local/share", "/home/u/.config",
         "/home/u/.local/state"},
        {"every variable set",
         {{"HOME", "/home/u"}, {"XDG_DATA_HOME", "/d"}, {"XDG_DATA_DIRS", "/p/share:/usr/share"},
          {"XDG_CONFIG_HOME", "/c"}, {"XDG_STATE_HOME", "/s"}},
         {"/d", "/p/share", "/usr/share"}, "/d", "/c", "/s"},
        {"empty and relative values count as unset",
         {{"HOME", "/home/u"}, {"XDG_DATA_HOME", ""}, {"XDG_CONFIG_HOME", "rel"},
          {"XDG_DATA_DIRS", "rel:/p/share::"}, {"XDG_STATE_HOME", "rel"}},
         {"/home/u/.local/share", "/p/share"}, "/home/u/.local/share", "/home/u/.config", "/home/u/.local/state"},
        {"no HOME: no user folders", {}, {"/usr/local/share", "/usr/share"}, "", "", ""},
    };
    for (const Case& c : cases) {
        const PlaceCandidates got = XdgCandidates("/opt/q/bin", [&c](const char* name) -> const char* {
            const auto it = c.env.find(name);
            return it == c.env.end() ? nullptr : it->second.c_str();
        });
        EXPECT_EQ(got.exeDir, "/opt/q/bin") << c.name;
        EXPECT_EQ(got.dataDirs, c.dataDirs) << c.name;
        EXPECT_EQ(got.userDataDir, c.userData) << c.name;
        EXPECT_EQ(got.userConfigDir, c.userConfig) << c.name;
        EXPECT_EQ(got.userStateDir, c.userState) << c.name;
    }
}

// The game in progress stays beside a portable program, as the INI files do; installed, it goes
// to the state folder; with no state folder known it is not kept at all.
TEST(Places, TheGameInProgressFollowsTheIniRuleIntoTheStateFolder)
{
    struct Case {
        const char* name;
        std::string stateDir;
        std::set<std::string> files;
        bool writable;
        std::string resumeFile;
        bool stateMadeOnWrite;
    };
    const Case cases[] = {
        {"portable", "/home/u/.local/state", {"/opt/q/bin/portable.txt"}, true, "/opt/q/bin/Resume.ini", false},
        {"installed", "/home/u/.local/state", {}, false, "/home/u/.local/state/quadlex/Resume.ini", true},
        {"read-only and marked", "/home/u/.local/state", {"/opt/q/bin/portable.txt"}, false,
         "/home/u/.local/state/quadlex/Resume.ini", true},
        {"no state folder", "", {}, false, "", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        PlaceCandidates candidates = Installed();
        candidates.userStateDir = c.stateDir;
        const std::set<std::string> writable =
            c.writable ? std::set<std::string>{"/opt/q/bin/"} : std::set<std::string>{};
        const Places p = ResolvePlaces(candidates, FakeProbe(c.files, writable));
        EXPECT_EQ(p.resumeFile, c.resumeFile);
        const bool made = std::find(p.madeOnWrite.begin(), p.madeOnWrite.end(), "/home/u/.local/state/quadlex/") !=
                          p.madeOnWrite.end();
        EXPECT_EQ(made, c.stateMadeOnWrite);
        EXPECT_EQ(std::count(p.madeOnWrite.begin(), p.madeOnWrite.end(), ""), 0);
    }
}

TEST(Places, PortablePlacesKeepEverythingBesideTheExecutable)
{
    const Places p = PortablePlaces("/src/bin");
    EXPECT_EQ(p.exeDir, "/src/bin/");
    EXPECT_EQ(p.listDirs, Paths{"/src/bin/"});
    EXPECT_EQ(p.guideDirs, Paths{"/src/bin/"});
    EXPECT_EQ(p.dicIni, "/src/bin/Dic.ini");
    EXPECT_EQ(p.puzzleFile, "/src/bin/PuzzleFile.ini");
    EXPECT_EQ(p.statisticsIni, "/src/bin/Statistics.ini");
    EXPECT_EQ(p.resumeFile, "/src/bin/Resume.ini");
    EXPECT_TRUE(p.madeOnWrite.empty());
}

// ---- On the real file system -------------------------------------------------------------------

// An installed program in a scratch tree: bin/ without lists, the lists under the prefix's
// share/quadlex, and a fresh home whose folders do not exist yet.
struct InstalledTree {
    TempDir root;
    ScriptedPrompter prompter;
    Places places;

    InstalledTree()
    {
        fs::create_directories(root.Path("usr/bin"));
        root.Write("usr/share/quadlex/General.Dic", "tub era any tea urn bay\n");
        root.Write("usr/share/quadlex/Full.Dic", "tub era any tea urn bay zebra\n");
        const PlaceCandidates c{root.Path("usr/bin"),
                                {root.Path("home/.local/share"), root.Path("usr/share")},
                                root.Path("home/.local/share"),
                                root.Path("home/.config"),
                                root.Path("home/.local/state")};
        places = ResolvePlaces(c, SystemProbe());
    }
    std::string Path(const std::string& name) const { return root.Path(name); }
};

TEST(PlacesInstalled, TheInstalledListsLoadWithoutADialog)
{
    InstalledTree t;
    Dictionary dic(t.prompter, t.prompter, t.prompter, t.places);
    EXPECT_TRUE(dic.LoadMediumDic().ok);
    EXPECT_EQ(dic.MediumDicPath(), t.Path("usr/share/quadlex/General.Dic"));
    EXPECT_FALSE(dic.IsValidWord("zebra"));
    EXPECT_TRUE(dic.LoadLargeDic().ok);
    EXPECT_EQ(dic.LargeDicPath(), t.Path("usr/share/quadlex/Full.Dic"));
    EXPECT_TRUE(dic.IsValidWord("zebra"));
    EXPECT_TRUE(t.prompter.Log.empty());
    // Nothing is written, and no folder of the user's is made, by loading.
    EXPECT_FALSE(fs::exists(t.Path("home")));
}

// Dic.ini naming no list, or one that has gone, falls back on the shipped list wherever it is;
// a list it names that is there is taken as it is.
TEST(PlacesInstalled, DicIniWithoutAUsableListFallsBackOnTheShippedOne)
{
    struct Case {
        const char* name;
        std::string iniText;   // "" for no Dic.ini
        std::string loaded;    // relative to the tree
    };
    const Case cases[] = {
        {"no Dic.ini", "", "usr/share/quadlex/General.Dic"},
        {"no key", "[Files]\nLarge Dictionary=/gone/Full.Dic\n", "usr/share/quadlex/General.Dic"},
        {"an empty value", "[Files]\nMedium Dictionary=\n", "usr/share/quadlex/General.Dic"},
        {"a list that has gone", "[Files]\nMedium Dictionary=/gone/General.Dic\n", "usr/share/quadlex/General.Dic"},
        {"a list that is there", "[Files]\nMedium Dictionary=@mine.txt\n", "mine.txt"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        InstalledTree t;
        t.root.Write("mine.txt", "quokka koala\n");
        std::string text = c.iniText;
        if (const auto at = text.find('@'); at != std::string::npos)
            text.replace(at, 1, t.Path(""));
        if (!text.empty())
            t.root.Write("home/.config/quadlex/Dic.ini", text);
        Dictionary dic(t.prompter, t.prompter, t.prompter, t.places);
        EXPECT_TRUE(dic.LoadMediumDic().ok);
        EXPECT_EQ(dic.MediumDicPath(), t.Path(c.loaded));
        EXPECT_TRUE(t.prompter.Log.empty());
        // Dic.ini is never written by a fallback.
        if (text.empty())
            EXPECT_FALSE(fs::exists(t.Path("home/.config")));
        else
            EXPECT_EQ(testing::ReadFileText(t.places.dicIni), text);
    }
}

// With no list anywhere the dialog opens in the executable's folder and the message names the
// default path there, as it always has; a list chosen is remembered in the user's Dic.ini,
// whose folder is made for it, private to the user.
TEST(PlacesInstalled, AListChosenIsRememberedInTheConfigurationFolder)
{
    InstalledTree t;
    fs::remove_all(t.Path("usr/share/quadlex"));
    t.prompter.FileAnswers = {std::nullopt};
    {
        Dictionary dic(t.prompter, t.prompter, t.prompter, t.places);
        EXPECT_FALSE(dic.LoadMediumDic().ok);
        ASSERT_EQ(t.prompter.FileDialogs.size(), 1u);
        EXPECT_EQ(t.prompter.FileDialogs[0].initialDir, t.Path("usr/bin/"));
        EXPECT_EQ(t.prompter.Informs, Paths{"Dictionary file " + t.Path("usr/bin/General.Dic") + " not found"});
        EXPECT_FALSE(fs::exists(t.Path("home")));
    }
    const std::string chosen = t.root.Write("lists/mine.txt", "quokka\n");
    t.prompter.FileAnswers = {chosen};
    Dictionary dic(t.prompter, t.prompter, t.prompter, t.places);
    EXPECT_TRUE(dic.LoadMediumDic().ok);
    EXPECT_TRUE(dic.IsValidWord("quokka"));
    EXPECT_EQ(t.places.dicIni, t.Path("home/.config/quadlex/Dic.ini"));
    EXPECT_EQ(IniFile(t.places.dicIni).ReadString("Files", "Medium Dictionary", ""), chosen);
    for (const char* made : {"home/.config", "home/.config/quadlex"})
        EXPECT_EQ(fs::status(t.Path(made)).permissions() & fs::perms::all, fs::perms::owner_all) << made;
}

TEST(PlacesInstalled, AFolderThatCannotBeMadeIsReportedWithTheSystemsText)
{
    InstalledTree t;
    fs::remove_all(t.Path("usr/share/quadlex"));
    t.root.Write("home/.config", "a file where the folder should be");
    t.prompter.FileAnswers = {t.root.Write("mine.txt", "quokka\n")};
    Dictionary dic(t.prompter, t.prompter, t.prompter, t.places);
    dic.LoadDicBuffer("cat");
    EXPECT_FALSE(dic.LoadMediumDic().ok);
    EXPECT_EQ(t.prompter.Informs, Paths{"Could not write " + t.places.dicIni + "\rNot a directory"});
    EXPECT_TRUE(dic.IsValidWord("cat"));   // the write failed before the load, as any failed write
}

// The first save of an installed program makes the user's data folder and writes there.
TEST(PlacesInstalled, TheFirstSaveMakesTheDataFolder)
{
    InstalledTree t;
    FakeHost host{t.prompter};
    Dictionary dic(t.prompter, t.prompter, t.prompter, t.places);
    MainModel model(t.prompter, host, dic, t.places);
    model.FormCreate();
    const std::string file = t.Path("home/.local/share/quadlex/PuzzleFile.ini");
    EXPECT_EQ(model.FilePlaces().puzzleFile, file);
    EXPECT_FALSE(fs::exists(t.Path("home")));

    t.prompter.InputAnswers = {"Mine"};
    model.SaveBtnClick();
    EXPECT_EQ(t.prompter.Informs, Paths{});
    EXPECT_EQ(IniFile(file).SectionNames(), Paths{"Mine"});
    EXPECT_FALSE(fs::exists(t.Path("home/.config")));   // Dic.ini is not written by a save
}

// Only the user's own folders are made: a puzzle file whose folder is missing elsewhere is
// still refused with the system's text.
TEST(Places, MakeFolderForMakesOnlyTheUsersFolders)
{
    TempDir dir;
    Places p = PortablePlaces(dir.Dir());
    p.madeOnWrite = {dir.Path("data/quadlex/")};
    std::string error;
    EXPECT_TRUE(MakeFolderFor(p, dir.Path("elsewhere/PuzzleFile.ini"), error));
    EXPECT_FALSE(fs::exists(dir.Path("elsewhere")));
    EXPECT_TRUE(MakeFolderFor(p, dir.Path("data/quadlex/PuzzleFile.ini"), error)) << error;
    EXPECT_TRUE(fs::is_directory(dir.Path("data/quadlex")));
    EXPECT_TRUE(MakeFolderFor(p, dir.Path("data/quadlex/PuzzleFile.ini"), error)) << error;   // already there
    EXPECT_EQ(error, "");
}

}  // namespace
}  // namespace quadlex
