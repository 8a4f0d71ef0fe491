#pragma once
// Crossword clues for the words of a square, from WordNet, by rules a player can rely on (the
// user guide lists them):
//  - the senses of the answer's base forms in WordNet's order (nouns, verbs, adjectives,
//    adverbs; the answer's own entry before the base forms it inflects), the senses whose base
//    form occurs in WordNet's tagged corpus first;
//  - a sense is left out when it is a proper name (a capitalised synset word or gloss, or life
//    dates in brackets), or when its gloss, with its examples removed, holds the answer, one of
//    its base forms or an inflection of either ("a cat's ..." never clues CATS);
//  - the clue is the gloss up to its first ";"; an answer that inflects the base form the sense
//    belongs to says how: "(pl.)", "(past)", "(-ing)", "(-s)", "(-er)", "(-est)";
//  - no two clues of one square are alike: a word whose first clue another word already has
//    takes its next one;
//  - a word with no usable sense gets its length and first letter instead of a wrong clue.
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace quadlex {

class WordNet;

struct Clue {
    std::string Text;
    bool FromWordNet = false;   // false: the fallback, length and first letter
    friend bool operator==(const Clue&, const Clue&) = default;
};

// Across 1 to N (the rows, top down) and Down 1 to N (the columns, left to right).
struct SquareClues {
    std::vector<Clue> Across, Down;
    // Every word has a clue from WordNet.
    bool Complete() const;
};

// The usable clues of `answer` (any case), best first, each once. Empty: none.
std::vector<std::string> ClueChoices(const WordNet& wordnet, std::string_view answer);

// "5 letters, starting with C".
std::string FallbackClue(std::string_view answer);

// The clues of the N×N `square` (row-major letters); none when it is not N×N.
SquareClues CluesOf(const WordNet& wordnet, int n, const std::string& square);

// The clues of many squares from one WordNet, each word's choices looked up once: a generation
// that keeps only fully clued squares looks at many squares that share words.
class ClueCache {
public:
    explicit ClueCache(const WordNet& wordnet) : m_wordnet(wordnet) {}
    SquareClues Clues(int n, const std::string& square);
    // Every word of the N×N `square` has a clue from WordNet (Clues(n, square).Complete()); a
    // word without a usable sense answers at once, before the clues of the others are matched.
    bool Complete(int n, const std::string& square);

private:
    const std::vector<std::string>& Choices(const std::string& answer);

    const WordNet& m_wordnet;
    std::unordered_map<std::string, std::vector<std::string>> m_choices;
};

}  // namespace quadlex
