// Crossword clues from WordNet: which sense clues a word, what is left out (leaking glosses,
// proper names, slurs), how an inflected answer says so, and the clues of one square.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "TempDir.h"
#include "TinyWordNet.h"
#include "core/dictionary/Clues.h"
#include "core/dictionary/WordNet.h"

namespace quadlex {
namespace {

using testing::TempDir;
using testing::TinyWordNet;
using P = PartOfSpeech;

// The small dictionary the WordNet-backed tests share. Many entries come in pairs, one sense that
// must be rejected and one that must survive, so changing a gloss or the order of a word's senses
// can change the expected clues below.
TinyWordNet Fixture()
{
    TinyWordNet wn;
    wn.Synset(P::Noun, {"zebra"}, "an animal striped like a zebra");   // leaks the answer
    // This sense survives although its example says "zebras": the example is cut off first, and
    // only the remaining text may give the answer away.
    wn.Synset(P::Noun, {"zebra"}, "striped equine; \"zebras graze\"");
    wn.Synset(P::Noun, {"berry"}, "a small berrylike fruit");            // a compound of the base form
    wn.Synset(P::Noun, {"berry"}, "small fruit");
    wn.Synset(P::Noun, {"Paris", "French_capital"}, "the capital of France");
    wn.Synset(P::Noun, {"Paris"}, "(Greek mythology) the prince of Troy; \"Paris took Helen\"");
    wn.Synset(P::Noun, {"paris"}, "herb with a whorl of leaves");
    // The word is spelled in lower case here, so the capital-letter rule cannot reject it; the
    // years in the gloss have to.
    wn.Synset(P::Noun, {"lincoln"}, "16th president (1809-1865)");
    // The field label in parentheses has to be passed over to see that the gloss proper starts
    // with a capital.
    wn.Synset(P::Noun, {"pan"}, "(Greek mythology) Greek god of fields and flocks");
    wn.Synset(P::Noun, {"taco"}, "(ethnic slur) offensive term for a person of Mexican descent");
    wn.Synset(P::Noun, {"taco"}, "a tortilla rolled around a filling");
    // The noun is added before the verb, so listing senses in the order they were added would not
    // put the verb first; its tag count has to.
    wn.Synset(P::Noun, {"run"}, "a score in baseball");
    wn.Synset(P::Verb, {"run"}, "move fast on foot; \"he ran\"");
    wn.Tagged(P::Verb, "run", 1);
    wn.Synset(P::Verb, {"jump"}, "move up off the ground");
    // Bait for CAPED: taking off -ed leaves CAP, but the past of CAP doubles its P, so this sense
    // must not be offered.
    wn.Synset(P::Verb, {"cap"}, "lie at the top of");
    wn.Synset(P::Verb, {"marry"}, "take in marriage");
    wn.Synset(P::Verb, {"marry"}, "join in wedlock");
    wn.Synset(P::Verb, {"sleep"}, "be asleep");                          // SLEPT's base in its gloss
    wn.Synset(P::Adjective, {"tall"}, "great in height");
    wn.Synset(P::Adjective, {"seedy"}, "full of seeds");                 // what SEEDY is made from
    wn.Synset(P::Adjective, {"seedy"}, "shabby and untidy");
    wn.Synset(P::Adjective, {"dense"}, "having high relative density");
    wn.Synset(P::Adjective, {"large"}, "above average in size; of great extent: \"a large house\"");
    // GLASSES is both a word of its own and the plural of this one. Its own sense comes first and
    // unmarked, this one second with "(pl.)".
    wn.Synset(P::Noun, {"glass"}, "a brittle transparent solid");
    wn.Synset(P::Noun, {"glasses", "spectacles"}, "lenses in a frame");
    // One synset for two words makes a clash when AB and AC stand in the same square. AB has a
    // second sense to fall back on, AC has not.
    wn.Synset(P::Noun, {"ab", "ac"}, "a shared sense");
    wn.Synset(P::Noun, {"ab"}, "the first letters");
    wn.Synset(P::Noun, {"bd"}, "a later pair");
    wn.Synset(P::Noun, {"cd"}, "cd again");
    wn.Synset(P::Verb, {"be"}, "have the quality of being");
    // An exception line gives the inflected form first, then its base. These three cannot be found
    // by taking off an ending.
    wn.Exception(P::Verb, "are be");
    wn.Exception(P::Verb, "ran run");
    wn.Exception(P::Verb, "slept sleep");
    return wn;
}

TEST(Clues, ChoicesFollowTheRules)
{
    // The directory is declared before the WordNet that reads from it, so it is also destroyed
    // after it.
    TempDir dir;
    const WordNet wn(Fixture().Write(dir));
    // Several rows expect no choices at all, which a dictionary that failed to load could satisfy
    // for the wrong reason; hence the stop here.
    ASSERT_TRUE(wn.Available());
    // The choices are compared as whole lists, so their order counts as well as their content. For
    // "Berries" the base is BERRY: the "berrylike" gloss drops out and "small fruit" gains
    // "(pl.)". The mixed case of that answer must make no difference.
    struct Case {
        const char* name;
        const char* answer;
        std::vector<std::string> choices;
    } cases[] = {
        {"a gloss holding the answer is left out; the example is cut", "ZEBRA", {"striped equine"}},
        {"an inflection of the base form in the gloss, and the plural marked", "Berries", {"small fruit (pl.)"}},
        {"proper names: the synset spells them with a capital", "PARIS",
         {"herb with a whorl of leaves"}},
        {"life dates", "LINCOLN", {}},
        {"a capitalised gloss after its field", "PAN", {}},
        {"a slur's sense is never a clue", "TACO", {"a tortilla rolled around a filling"}},
        {"the tagged verb before the untagged noun", "RUN", {"move fast on foot", "a score in baseball"}},
        {"an irregular past", "RAN", {"move fast on foot (past)"}},
        {"-ing", "JUMPING", {"move up off the ground (-ing)"}},
        {"-er, and the text cut at the first ';'", "TALLER", {"great in height (-er)"}},
        {"a gloss word made from what the answer is made from", "SEEDY", {"shabby and untidy"}},
        {"DENSITY gives DENSE away", "DENSE", {}},
        {"a word of the answer's family: MARRIAGE", "MARRY", {"join in wedlock"}},
        {"a colon before an example is cut off too", "LARGE", {"above average in size"}},
        {"the inflected form's own gloss first", "GLASSES", {"lenses in a frame", "a brittle transparent solid (pl.)"}},
        {"CAPED is no form of CAP", "CAPED", {}},
        {"ARE is a form of BE that no mark says", "ARE", {}},
        {"the base form of an irregular answer in its gloss", "SLEPT", {}},
        {"a word WordNet doesn't know", "QWXZ", {}},
        {"no word at all", "", {}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(ClueChoices(wn, c.answer), c.choices) << c.name;
}

TEST(Clues, NoTwoCluesOfASquareAreAlikeAndAWordWithoutOneGetsTheFallback)
{
    TempDir dir;
    const WordNet wn(Fixture().Write(dir));
    // Rows AB and CD, columns AC and BD. AB would take the sense it shares with AC, which has
    // no other: AB moves to its next. CD's only gloss holds CD.
    const SquareClues clues = CluesOf(wn, 2, "ABCD");
    // The flag is true for a clue taken from WordNet and false for the fallback, which tells only
    // the length and first letter.
    EXPECT_EQ(clues.Across, (std::vector<Clue>{{"the first letters", true}, {"2 letters, starting with C", false}}));
    EXPECT_EQ(clues.Down, (std::vector<Clue>{{"a shared sense", true}, {"a later pair", true}}));
    // One fallback, CD's, is enough to make the whole square incomplete.
    EXPECT_FALSE(clues.Complete());

    // A word twice in a square (rows equal to columns) has a sense for each time.
    const SquareClues twice = CluesOf(wn, 2, "ABBA");
    // AB is both the first row and the first column. No AC competes for the shared sense now, so
    // the row takes it and the column gets AB's second sense. BA is not in the fixture, so its
    // clues are not looked at.
    EXPECT_EQ(twice.Across[0], (Clue{"a shared sense", true}));
    EXPECT_EQ(twice.Down[0], (Clue{"the first letters", true}));
}

TEST(Clues, WithoutWordNetEveryWordGetsTheFallback)
{
    const WordNet missing("/nonexistent/wordnet");
    const SquareClues clues = CluesOf(missing, 2, "ABCD");
    EXPECT_EQ(clues.Across[1], (Clue{"2 letters, starting with C", false}));
    // The fallback shows the first letter as a capital even for a lower-case word.
    EXPECT_EQ(FallbackClue("zebra"), "5 letters, starting with Z");
    // Three letters cannot fill four cells, and such a square gets no clues at all, not even
    // fallbacks. Code that indexes Across must allow for that.
    EXPECT_TRUE(CluesOf(missing, 2, "ABC").Across.empty());   // not a 2x2 square
}

}  // namespace
}  // namespace quadlex
