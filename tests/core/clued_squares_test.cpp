// "Only squares whose every word has a clue": the generator and the puzzle maker pass over a
// square with a word that has no usable clue, or whose clues collide, and make none at all
// rather than an unclued one when no square qualifies.
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "TempDir.h"
#include "TinyWordNet.h"
#include "core/dictionary/Clues.h"
#include "core/dictionary/WordNet.h"
#include "core/search/Generator.h"
#include "core/search/PuzzleMaker.h"

namespace quadlex {
namespace {

using testing::TempDir;
using testing::TinyWordNet;
using P = PartOfSpeech;

// Exactly three squares, each symmetric (row i is column i): ?OP over ORE over PEN. A word of a
// symmetric square needs two different clues, one for its row and one for its column.
const std::vector<std::string> kWords = {"HOP", "MOP", "ORE", "PEN", "TOP"};
const std::string kHop = "HOPOREPEN";   // HOP's only gloss gives it away
const std::string kMop = "MOPOREPEN";   // MOP has one clue for its two places
const std::string kTop = "TOPOREPEN";   // every word clued twice

std::string WriteFixture(const TempDir& dir)
{
    TinyWordNet wn;
    wn.Synset(P::Verb, {"hop"}, "move by hopping");
    wn.Synset(P::Noun, {"mop"}, "cleaning implement");
    for (const char* word : {"top", "ore", "pen"}) {
        wn.Synset(P::Noun, {word}, std::string("first sense of ") + (word[0] == 't' ? "a lid" : word[0] == 'o' ? "a rock" : "a quill"));
        wn.Synset(P::Noun, {word}, std::string("second sense of ") + (word[0] == 't' ? "a lid" : word[0] == 'o' ? "a rock" : "a quill"));
    }
    return wn.Write(dir);
}

std::set<std::string> Squares(int seeds, const SquareTest& keep)
{
    std::set<std::string> seen;
    for (int seed = 1; seed <= seeds; ++seed) {
        Random random(static_cast<std::uint64_t>(seed));
        int stop = 0;
        std::int64_t tries = 0;
        SearchHooks hooks{{}, stop, tries};
        if (const auto square = GenerateQuadlex(3, false, kWords, random, hooks, [](std::int64_t) { return true; }, keep))
            seen.insert(*square);
    }
    return seen;
}

TEST(CluedSquares, OnlyTheFullyCluedSquareIsKept)
{
    TempDir dir;
    const WordNet wn(WriteFixture(dir));
    ASSERT_TRUE(wn.Available());
    ClueCache cache(wn);
    // What the cache says is what the clues of the square say.
    for (const std::string& square : {kHop, kMop, kTop})
        EXPECT_EQ(cache.Complete(3, square), CluesOf(wn, 3, square).Complete()) << square;
    EXPECT_FALSE(cache.Complete(3, kHop));
    EXPECT_FALSE(cache.Complete(3, kMop));   // each word has a clue, but MOP not two
    EXPECT_TRUE(cache.Complete(3, kTop));
    EXPECT_FALSE(cache.Complete(3, "TOPORE"));   // not 3x3

    // The fixture bites: without the rule the seeds reach every square.
    EXPECT_EQ(Squares(40, {}), (std::set<std::string>{kHop, kMop, kTop}));
    EXPECT_EQ(Squares(40, [&](const std::string& s) { return cache.Complete(3, s); }), (std::set<std::string>{kTop}));
}

TEST(CluedSquares, ThePuzzleMakerMakesCluedSquaresOrNone)
{
    TempDir dir;
    const WordNet wn(WriteFixture(dir));
    const WordNet missing(dir.Path("no-wordnet"));
    PuzzleRecipe recipe;
    recipe.N = 3;
    recipe.Clued = true;
    struct Case {
        const char* name;
        const WordNet* wordnet;
        std::vector<std::string> words;
        std::set<std::string> made;   // over the seeds; empty: none made
    } cases[] = {
        {"with WordNet: the clued square only", &wn, kWords, {kTop}},
        {"no clued square in the list: none, not an unclued one", &wn, {"HOP", "MOP", "ORE", "PEN"}, {}},
        {"WordNet not there", &missing, kWords, {}},
        {"no WordNet given", nullptr, kWords, {}},
    };
    for (const Case& c : cases) {
        PuzzleMaker maker(recipe, c.words, c.words, std::nullopt, c.wordnet);
        std::set<std::string> made;
        for (int seed = 1; seed <= 20; ++seed) {
            Random random(static_cast<std::uint64_t>(seed));
            int stop = 0;
            std::int64_t tries = 0;
            SearchHooks hooks{{}, stop, tries};
            if (const std::optional<MadePuzzle> puzzle = maker.Next(random, hooks, {})) {
                made.insert(puzzle->Square);
                EXPECT_EQ(puzzle->Start, "T........") << c.name;
            }
        }
        EXPECT_EQ(made, c.made) << c.name;
    }
}

}  // namespace
}  // namespace quadlex
