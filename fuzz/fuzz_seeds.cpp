// Writes seeds for the fuzz targets into the folder given, one subfolder per target:
// keptfiles/ holds kept games and a records file as the program leaves them, after games played
// on the real word lists, each followed by a few moves and a solve's figures in the target's
// input form; wordnet/ holds a small database in WordNet's format.
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include <unistd.h>

#include "FakeHost.h"
#include "KeyStroke.h"
#include "ScriptedPrompter.h"
#include "TempDir.h"
#include "TinyWordNet.h"
#include "core/app/MainModel.h"
#include "core/dictionary/Dictionary.h"
#include "core/play/Statistics.h"
#include "core/store/Places.h"

using namespace quadlex;
namespace fs = std::filesystem;

namespace {

std::string ReadAll(const fs::path& path)
{
    std::ifstream in(path, std::ios::binary);
    std::ostringstream s;
    s << in.rdbuf();
    return s.str();
}

struct Program {
    testing::ScriptedPrompter prompter;
    testing::FakeHost host{prompter};
    Places places;
    Dictionary dic;
    MainModel m;

    explicit Program(const fs::path& dir)
        : places(PortablePlaces(dir.string())), dic(prompter, prompter, prompter, WithLists(places)),
          m(prompter, host, dic, places)
    {
        m.FormCreate();
    }
    static Places WithLists(Places p)
    {
        p.listDirs.push_back(std::string(QUADLEX_SOURCE_DIR) + "/data/");
        return p;
    }
    void Type(int col, int row, char letter)
    {
        m.GridSelectCell(col, row);
        quadlex::testing::Stroke(m, letter, letter);
    }
    std::string Kept()
    {
        m.KeepGame();
        return ReadAll(places.resumeFile);
    }
};

bool Seed(const fs::path& corpus, const char* name, const std::string& file, const std::string& moves,
          const std::string& figures)
{
    if (file.empty()) {
        std::fprintf(stderr, "%s: nothing was written\n", name);
        return false;
    }
    std::ofstream(corpus / name, std::ios::binary) << file << '\x01' << moves << '\x01' << figures;
    return true;
}

}  // namespace

int main(int argc, char** argv)
{
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s CORPUS_DIR\n", argv[0]);
        return 2;
    }
    const fs::path corpus = fs::path(argv[1]) / "keptfiles";
    fs::create_directories(corpus);
    const fs::path work = fs::temp_directory_path() / ("quadlex-seeds-" + std::to_string(::getpid()));
    bool ok = true;
    // Moves: select a cell (0), type a pool letter (1), a key (2), hint (3), restart (4), undo (5), redo (6).
    const std::string moves = {'\x08', '\x01', '\x10', '\x09', '\x05', '\x06', '\x03', '\x05', '\x04', '\x05'};

    {   // The default puzzle, two letters placed and a wrong one taken back.
        fs::create_directories(work / "a");
        Program p(work / "a");
        p.Type(0, 0, 'T');
        p.Type(1, 0, 'U');
        p.Type(0, 1, 'N');
        p.m.Undo();
        ok &= Seed(corpus, "default-played", p.Kept(), moves, std::string("\x01\x00\x14\x00\x00\x00", 6));
    }
    {   // The 4x4 puzzle of a day with the Large list, a letter placed and a hint.
        fs::create_directories(work / "b");
        Program p(work / "b");
        p.m.SetDicChoice(1);
        p.m.SetSizeChoice(1);
        p.m.DailyBtnClick(CivilDate{2026, 1, 1});
        const std::string& pool = p.m.Pool();
        if (!pool.empty())
            p.Type(0, 0, pool[0]);
        p.m.HintBrnClick();
        ok &= Seed(corpus, "daily-large", p.Kept(), moves, std::string("\x02\x01\x1e\x00\x00\x00", 6));
    }
    {   // A 5x5 puzzle being typed in: three letters in the box so far.
        fs::create_directories(work / "c");
        Program p(work / "c");
        p.host.OptionsAnswers.push_back([](OptionsState& o) {
            o.Sizegrp = 2;
            return true;
        });
        testing::ChooseSource(p.m, p.host, 2);
        for (const char* typed : {"Q", "QA", "QAZ"})
            p.m.AvailableKeyUp(typed);
        ok &= Seed(corpus, "typing-in", p.Kept(), moves, std::string("\x00\x00", 2));
    }
    {   // Records of three kinds.
        fs::create_directories(work / "d");
        const Places places = PortablePlaces((work / "d").string());
        RecordChange change;
        std::string error;
        for (const SolveFigures& s : {SolveFigures{3, 0, 12, 61000}, SolveFigures{4, 1, 20, 90000},
                                      SolveFigures{4, 1, 28, 83000}, SolveFigures{5, 0, -3, 300000}})
            ok &= RecordSolve(places, s, change, error);
        ok &= Seed(corpus, "statistics", ReadAll(places.statisticsIni), "",
                   std::string("\x01\x01\x1e\x00\x00\x00\x10\x27\x00\x00\x00\x00\x00\x00", 14));
    }
    fs::remove_all(work);

    {   // Index, data and exceptions of the nouns, as wordnet_fuzz takes them.
        testing::TinyWordNet wn;
        wn.Synset(PartOfSpeech::Noun, {"cat", "true_cat"}, "feline mammal");
        wn.Synset(PartOfSpeech::Noun, {"cat"}, "a spiteful woman");
        wn.Synset(PartOfSpeech::Noun, {"mouse"}, "small rodent");
        wn.Synset(PartOfSpeech::Noun, {"tax"}, "a charge by government");
        wn.Exception(PartOfSpeech::Noun, "mice mouse");
        wn.Exception(PartOfSpeech::Noun, "taxes tax");
        testing::TempDir dir;
        const fs::path db = wn.Write(dir);
        const fs::path out = fs::path(argv[1]) / "wordnet";
        fs::create_directories(out);
        std::ofstream(out / "nouns", std::ios::binary)
            << ReadAll(db / "index.noun") << '\x01' << ReadAll(db / "data.noun") << '\x01' << ReadAll(db / "noun.exc");
    }
    return ok ? 0 : 1;
}
