// WordNet's meanings: lookup in the sorted index, glosses by offset, the morphology that takes
// an inflected form to its base form, and damaged or missing files.
#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <optional>
#include <map>
#include <string>
#include <vector>

#include "TempDir.h"
#include "TinyWordNet.h"
#include "core/dictionary/WordNet.h"

namespace quadlex {
namespace {

using testing::TempDir;
using testing::TinyWordNet;

// "lemma (pos): gloss; gloss" per meaning, in order, so one string shows the whole answer.
std::vector<std::string> Summary(const std::vector<WordMeaning>& meanings)
{
    std::vector<std::string> out;
    for (const WordMeaning& m : meanings) {
        std::string line = m.lemma + " (" + PartOfSpeechName(m.pos) + "):";
        for (const std::string& g : m.glosses)
            line += " " + g + ";";
        out.push_back(line);
    }
    return out;
}

TinyWordNet Fixture()
{
    TinyWordNet wn;
    using P = PartOfSpeech;
    wn.Synset(P::Noun, {"cat", "true_cat"}, "feline mammal");
    wn.Synset(P::Noun, {"cat"}, "a spiteful woman");
    wn.Synset(P::Noun, {"berry"}, "small fruit");
    wn.Synset(P::Noun, {"church"}, "a place for worship");
    wn.Synset(P::Noun, {"mouse"}, "small rodent");
    wn.Synset(P::Noun, {"tax"}, "a charge by government");
    wn.Synset(P::Noun, {"axe"}, "an edge tool");
    wn.Synset(P::Noun, {"axis"}, "a straight line of rotation");
    wn.Synset(P::Noun, {"glass"}, "a brittle transparent solid");
    wn.Synset(P::Noun, {"glasses", "spectacles"}, "lenses in a frame");
    wn.Synset(P::Noun, {"run"}, "a score in baseball");
    wn.Synset(P::Noun, {"zebra"}, "striped equine");
    wn.Synset(P::Noun, {"ice_cream"}, "frozen dessert");
    wn.Synset(P::Verb, {"run"}, "move fast on foot");
    wn.Synset(P::Verb, {"bake"}, "cook in an oven");
    wn.Synset(P::Verb, {"jump"}, "move up off the ground");
    wn.Synset(P::Verb, {"tax"}, "levy a tax on");
    wn.Synset(P::Verb, {"carry"}, "hold and move");
    wn.Synset(P::Adjective, {"large"}, "above average in size");
    wn.Synset(P::Adjective, {"tall"}, "great in height");
    wn.Synset(P::Adverb, {"well"}, "in a good way");
    wn.Exception(P::Noun, "axes ax axis");
    wn.Exception(P::Noun, "mice mouse");
    wn.Exception(P::Verb, "ran run");
    wn.Exception(P::Adverb, "better well");
    return wn;
}

TEST(WordNet, LooksUpWordsAndTheirBaseForms)
{
    TempDir dir;
    const WordNet wn(Fixture().Write(dir));
    ASSERT_TRUE(wn.Available());
    struct Case {
        const char* word;
        std::vector<std::string> meanings;
    };
    const Case cases[] = {
        {"cat", {"cat (noun): feline mammal; a spiteful woman;"}},
        {"CATS", {"cat (noun): feline mammal; a spiteful woman;"}},   // regular plural, any case
        {"Berries", {"berry (noun): small fruit;"}},                   // -ies
        {"churches", {"church (noun): a place for worship;"}},         // -ches
        {"MICE", {"mouse (noun): small rodent;"}},                     // noun exception
        {"TAXES", {"tax (noun): a charge by government;", "tax (verb): levy a tax on;"}},
        {"RAN", {"run (verb): move fast on foot;"}},                   // verb exception
        {"runs", {"run (noun): a score in baseball;", "run (verb): move fast on foot;"}},
        {"BAKING", {"bake (verb): cook in an oven;"}},                 // -ing, e restored
        {"baked", {"bake (verb): cook in an oven;"}},                  // -ed, e restored
        {"JUMPED", {"jump (verb): move up off the ground;"}},          // -ed
        {"jumping", {"jump (verb): move up off the ground;"}},         // -ing
        {"carries", {"carry (verb): hold and move;"}},                 // verb -ies
        {"larger", {"large (adjective): above average in size;"}},     // -er, e restored
        {"TALLEST", {"tall (adjective): great in height;"}},           // -est
        {"better", {"well (adverb): in a good way;"}},                 // adverb: exceptions only
        // The word itself and its detached form are both lemmas.
        {"glasses", {"glasses (noun): lenses in a frame;", "glass (noun): a brittle transparent solid;"}},
        // An exception replaces the rules: "axes" is ax or axis, not axe (and ax is not in it).
        {"axes", {"axis (noun): a straight line of rotation;"}},
        {"ice cream", {"ice cream (noun): frozen dessert;"}},          // a phrase, blank for '_'
        {"true_cat", {"true cat (noun): feline mammal;"}},
        {"QZXJ", {}},
        {"cattle", {}},
        {"s", {}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(Summary(wn.Define(c.word)), c.meanings) << c.word;
}

TEST(WordNet, BaseFormsKeepOnlyWhatTheIndexHolds)
{
    TempDir dir;
    const WordNet wn(Fixture().Write(dir));
    EXPECT_EQ(wn.BaseForms("GLASSES", PartOfSpeech::Noun), (std::vector<std::string>{"glasses", "glass"}));
    EXPECT_EQ(wn.BaseForms("glasses", PartOfSpeech::Verb), std::vector<std::string>{});
    EXPECT_EQ(wn.BaseForms("taxes", PartOfSpeech::Verb), std::vector<std::string>{"tax"});
}

// The licence lines at the top of each index start with blanks: no lookup may land on one, and
// the first and last real entries around them are still found.
TEST(WordNet, HeaderLinesAreNeverEntries)
{
    TempDir dir;
    const WordNet wn(Fixture().Write(dir));
    for (const char* word : {"", " ", "1", "10", "this", "princeton", "  1 This"})
        EXPECT_TRUE(wn.Define(word).empty() && wn.BaseForms(word, PartOfSpeech::Noun).empty()) << '"' << word << '"';
    EXPECT_EQ(Summary(wn.Define("axe")), std::vector<std::string>{"axe (noun): an edge tool;"});    // first
    EXPECT_EQ(Summary(wn.Define("zebra")), std::vector<std::string>{"zebra (noun): striped equine;"});
}

TEST(WordNet, DamagedOffsetsLoseOnlyTheirSense)
{
    TinyWordNet fixture = Fixture();
    // Into the middle of a line, into the digits of its own offset (a line that starts with a
    // number, but not this one), past the end of the file, and onto a licence line.
    fixture.ExtraOffset(PartOfSpeech::Noun, "zebra", 5);
    fixture.ShiftedOffset(PartOfSpeech::Noun, "zebra", 2);
    fixture.ExtraOffset(PartOfSpeech::Noun, "zebra", 99999999);
    fixture.ExtraOffset(PartOfSpeech::Noun, "zebra", 0);
    fixture.ExtraOffset(PartOfSpeech::Verb, "sing", 12);
    TempDir dir;
    const WordNet wn(fixture.Write(dir));
    EXPECT_EQ(Summary(wn.Define("zebras")), std::vector<std::string>{"zebra (noun): striped equine;"});
    EXPECT_TRUE(wn.Define("sing").empty());
}

TEST(WordNet, MalformedIndexLineGivesNoMeaning)
{
    TempDir dir;
    const std::string folder = Fixture().Write(dir);
    // Five senses but one offset, pointer and sense counts that overflow, a count that is no
    // number.
    std::string index = "  1 licence  \nbad n 5 0 5 0 00000000  \nhuge n 1 18446744073709551613 1 0 00000000  \n"
                        "vast n 18446744073709551615 0 1 0 00000000  \nworse n x 0 1 0 00000000  \n";
    dir.Write("wn/index.adv", index);
    const WordNet wn(folder);
    ASSERT_TRUE(wn.Available());
    for (const char* word : {"bad", "huge", "vast", "worse"})
        EXPECT_TRUE(wn.Define(word).empty()) << word;
}

// A database that is there but can't be read as WordNet's says where, so that its words are
// not all called unknown: found when it is opened (files converted to CR LF, a data file whose
// lines are off their offsets), or by the lookup of a word whose senses can't be read.
TEST(WordNet, ADamagedDatabaseSaysWhere)
{
    struct Case {
        const char* name;
        std::function<void(const TempDir&, const std::string& folder)> damage;
        std::optional<WordNetFault> found;   // when opened
        std::optional<WordNetFault> cat;     // by the lookup of "cat"
    };
    const Case cases[] = {
        {"sound", [](const TempDir&, const std::string&) {}, std::nullopt, std::nullopt},
        {"CR LF line ends", [](const TempDir&, const std::string& folder) { TinyWordNet::ConvertToCrLf(folder); },
         WordNetFault{"index.noun", true}, WordNetFault{"index.noun", true}},
        {"a data file moved by a byte",
         [](const TempDir& dir, const std::string& folder) {
             const std::string text = testing::ReadFileText(folder + "/data.verb");
             dir.Write("wn/data.verb", " " + text);
         },
         WordNetFault{"data.verb", false}, std::nullopt},
        {"a data file cut short",
         [](const TempDir& dir, const std::string& folder) {
             const std::string text = testing::ReadFileText(folder + "/data.noun");
             dir.Write("wn/data.noun", text.substr(0, text.find("berry")));   // cat's synsets come first
             dir.Write("wn/index.noun", "  1 licence  \ncat n 1 0 1 0 99999999  \n");
         },
         std::nullopt, WordNetFault{"data.noun", false}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TempDir dir;
        const std::string folder = Fixture().Write(dir);
        c.damage(dir, folder);
        const WordNet wn(folder);
        ASSERT_TRUE(wn.Available());
        EXPECT_EQ(wn.Fault(), c.found);
        std::optional<WordNetFault> fault;
        const std::vector<WordMeaning> meanings = wn.Define("cat", &fault);
        EXPECT_EQ(fault, c.cat);
        EXPECT_EQ(meanings.empty(), c.cat.has_value());
        fault.reset();
        EXPECT_TRUE(wn.Define("qzx", &fault).empty());
        EXPECT_EQ(fault, std::nullopt);   // unknown, not damaged
    }
}

TEST(WordNet, MissingFilesMakeItUnavailable)
{
    TempDir dir;
    const std::string folder = Fixture().Write(dir);
    {
        const WordNet wn(folder);
        EXPECT_TRUE(wn.Available());
    }
    std::filesystem::remove(folder + "/data.adv");
    std::filesystem::create_directory(folder + "/data.adv");   // a folder in a file's place
    const WordNet partial(folder);
    EXPECT_FALSE(partial.Available());
    EXPECT_TRUE(partial.Define("cat").empty());

    const WordNet empty(dir.Path("nothing-here"));
    EXPECT_FALSE(empty.Available());
    EXPECT_TRUE(empty.Define("cat").empty());
}

TEST(WordNet, MissingExceptionListOnlyLosesExceptions)
{
    TempDir dir;
    const std::string folder = Fixture().Write(dir);
    std::filesystem::remove(folder + "/noun.exc");
    const WordNet wn(folder);
    ASSERT_TRUE(wn.Available());
    EXPECT_TRUE(wn.Define("mice").empty());
    EXPECT_EQ(Summary(wn.Define("cats")).size(), 1u);
}

TEST(WordNet, FolderComesFromWnsearchdir)
{
    const char* old = std::getenv("WNSEARCHDIR");
    const std::string saved = old ? old : "";
    setenv("WNSEARCHDIR", "/some/where", 1);
    EXPECT_EQ(WordNet::DataFolder(), "/some/where");
    setenv("WNSEARCHDIR", "", 1);
    EXPECT_EQ(WordNet::DataFolder(), "/usr/share/wordnet");
    if (old)
        setenv("WNSEARCHDIR", saved.c_str(), 1);
    else
        unsetenv("WNSEARCHDIR");
}

// The real database of Debian's wordnet-base.
TEST(WordNet, InstalledDatabase)
{
    if (!std::filesystem::exists("/usr/share/wordnet/index.noun"))
        GTEST_SKIP() << "wordnet-base is not installed";
    const WordNet wn("/usr/share/wordnet");
    ASSERT_TRUE(wn.Available());
    EXPECT_EQ(wn.Fault(), std::nullopt);
    struct Case {
        const char* word;
        const char* lemma;
        PartOfSpeech pos;
        const char* inFirstGloss;
    };
    const Case cases[] = {
        {"MICE", "mouse", PartOfSpeech::Noun, "rodents"},
        {"TAXES", "tax", PartOfSpeech::Noun, "government"},
        {"RAN", "run", PartOfSpeech::Verb, "feet"},
        {"TUBER", "tuber", PartOfSpeech::Noun, "underground"},
        {"HAPPIER", "happy", PartOfSpeech::Adjective, "joy"},
    };
    for (const Case& c : cases) {
        const std::vector<WordMeaning> meanings = wn.Define(c.word);
        ASSERT_FALSE(meanings.empty()) << c.word;
        EXPECT_EQ(meanings.front().lemma, c.lemma) << c.word;
        EXPECT_EQ(meanings.front().pos, c.pos) << c.word;
        EXPECT_NE(meanings.front().glosses.front().find(c.inFirstGloss), std::string::npos) << c.word;
    }
    EXPECT_TRUE(wn.Define("QXZJV").empty());
}

}  // namespace
}  // namespace quadlex
