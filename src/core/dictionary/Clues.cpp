#include "core/dictionary/Clues.h"

#include <algorithm>
#include <array>
#include <map>
#include <optional>

#include "core/common/Text.h"
#include "core/dictionary/WordNet.h"
#include "core/puzzle/PuzzleRecord.h"

namespace quadlex {

namespace {

constexpr std::array<PartOfSpeech, 4> kParts = {PartOfSpeech::Noun, PartOfSpeech::Verb, PartOfSpeech::Adjective,
                                                PartOfSpeech::Adverb};

bool IsDigit(char c) { return c >= '0' && c <= '9'; }

// The parts of a gloss between its ";"s that are no example (WordNet quotes its examples).
std::vector<std::string> DefinitionParts(std::string_view gloss)
{
    std::vector<std::string> parts;
    std::size_t at = 0;
    while (at <= gloss.size()) {
        const std::size_t end = std::min(gloss.find(';', at), gloss.size());
        const std::string part = Trimmed(gloss.substr(at, end - at));
        if (!part.empty() && part[0] != '"') {
            std::string definition = Trimmed(part.substr(0, part.find('"')));   // an example without its ";"
            while (!definition.empty() && (definition.back() == ':' || definition.back() == ' '))
                definition.pop_back();   // "control: "the range of ..."" lost its example
            if (!definition.empty())
                parts.push_back(std::move(definition));
        }
        at = end + 1;
    }
    return parts;
}

std::vector<std::string> LowerWords(std::string_view text)
{
    std::vector<std::string> words;
    std::string word;
    for (const char c : std::string(text) + " ") {
        if (IsAsciiLetter(c)) {
            word += LowerCase(c);
        } else if (!word.empty()) {
            words.push_back(word);
            word.clear();
        }
    }
    return words;
}

// Life dates, "(1809-1865)" or "(born 1946)": a bracket with a number of three digits or more.
bool HasLifeDates(std::string_view gloss)
{
    for (std::size_t open = gloss.find('('); open != std::string_view::npos; open = gloss.find('(', open + 1)) {
        const std::string_view inside = gloss.substr(open, gloss.find(')', open) - open);
        int digits = 0;
        for (const char c : inside) {
            digits = IsDigit(c) ? digits + 1 : 0;
            if (digits >= 3)
                return true;
        }
    }
    return false;
}

// A person, a place, a god: the synset spells `lemma` with a capital, or the gloss starts with
// one (after any bracketed field such as "(Greek mythology)"), or gives life dates.
bool IsProperName(const WordSense& sense, const std::string& lemma)
{
    for (const std::string& w : sense.words)
        if (LowerCase(w) == lemma && std::any_of(w.begin(), w.end(), IsPuzzleLetter))
            return true;
    std::string_view g = sense.gloss;
    while (g.starts_with("(") && g.find(')') != std::string_view::npos)
        g.remove_prefix(std::min(g.size(), g.find(')') + 1));
    const std::size_t first = g.find_first_not_of(' ');
    return (first != std::string_view::npos && IsPuzzleLetter(g[first])) || HasLifeDates(sense.gloss);
}

// Whether `word` of a gloss is `stem` or one of its inflections or compounds: CATS and CATTED
// of CAT, MAKING of MAKE, BERRIES of BERRY, WILDCATS of a stem of four letters or more (a
// three-letter stem hides in too many words: ART in START).
bool Inflects(const std::string& word, const std::string& stem)
{
    static const char* const kSuffixes[] = {"s", "es", "ed", "d", "ing", "er", "ers", "r", "rs", "est", "st", "y", "ly"};
    if (word == stem || (stem.size() >= 4 && word.find(stem) != std::string::npos))
        return true;
    std::vector<std::string> bases = {stem, stem + stem.back()};
    if (stem.size() > 1 && (stem.back() == 'e' || stem.back() == 'y'))
        bases.push_back(stem.substr(0, stem.size() - 1) + (stem.back() == 'y' ? "i" : ""));
    for (const std::string& base : bases)
        if (word.size() > base.size() && word.starts_with(base))
            for (const char* s : kSuffixes)
                if (word.substr(base.size()) == s)
                    return true;
    return false;
}

// What the answer may be made from, so that a gloss word of the same make gives it away too:
// SEED of SEEDY ("full of seeds"), RIDE of RIDER ("one who rides"), STONE of STONY, DENS of
// DENSE ("of high density"). Roots shorter than three letters say too little to count.
std::vector<std::string> Roots(const std::string& answer)
{
    static const char* const kEndings[] = {"y", "er", "r", "ly", "en", "n", "e", "ed", "d", "ing", "s", "es"};
    std::vector<std::string> roots;
    for (const char* ending : kEndings) {
        const std::string_view e = ending;
        if (!answer.ends_with(e) || answer.size() < e.size() + 3)
            continue;
        const std::string root = answer.substr(0, answer.size() - e.size());
        roots.push_back(root);
        if (e != "e" && e != "r" && e != "d")
            roots.push_back(root + "e");   // STONY of STONE
        if (root[root.size() - 1] == root[root.size() - 2])
            roots.push_back(root.substr(0, root.size() - 1));   // FUNNY of FUN
    }
    return roots;
}

// Whether `word` is `root` with an ending: RIDES of RIDE, DENSITY of DENS, OPINION of OPIN.
bool Derives(const std::string& word, const std::string& root)
{
    static const char* const kEndings[] = {"",   "s",    "es",  "ed",  "d",   "ing", "er",  "ers",  "ly",
                                           "ity", "ion", "ions", "al", "ic",  "ous", "ness", "ful"};
    if (root.size() < 3 || !word.starts_with(root))
        return false;
    const std::string_view rest = std::string_view(word).substr(root.size());
    return std::any_of(std::begin(kEndings), std::end(kEndings), [&](const char* e) { return rest == e; });
}

// A slur or an obscenity, by the label WordNet gives it ("(ethnic slur) offensive term for ...").
bool IsOffensive(std::string_view gloss)
{
    for (const std::string& w : LowerWords(gloss))
        if (w == "slur" || w == "offensive" || w == "obscene" || w == "vulgar" || w == "derogatory" ||
            w == "disparaging")
            return true;
    return false;
}

// Whether the definition gives the answer away: a word of it inflects one of `stems` or is the
// answer's own base (RED for REDLY), is made from one of the answer's `roots`, starts as a
// longer answer does, or is an irregular form whose base form is one of the stems (RAN of
// RUN). `stems` starts with the answer.
bool Leaks(const WordNet& wordnet, const std::vector<std::string>& parts, const std::vector<std::string>& stems,
           const std::vector<std::string>& roots)
{
    for (const std::string& part : parts)
        for (const std::string& word : LowerWords(part)) {
            if (std::any_of(roots.begin(), roots.end(), [&](const std::string& r) { return Derives(word, r); }))
                return true;
            // Words of one family share their start: MARRIAGE and MARRY, CARPAL and CARPI.
            if (stems[0].size() >= 5 && word.size() >= 4 && word.compare(0, 4, stems[0], 0, 4) == 0)
                return true;
            for (const std::string& stem : stems) {
                if (Inflects(word, stem) || (word.size() >= 3 && Inflects(stem, word)))
                    return true;
                if (word[0] != stem[0])
                    continue;
                for (const PartOfSpeech pos : kParts) {
                    const std::vector<std::string> bases = wordnet.BaseForms(word, pos);
                    if (std::find(bases.begin(), bases.end(), stem) != bases.end())
                        return true;
                }
            }
        }
    return false;
}

// How `answer` inflects `lemma` in `pos`; empty when it is the lemma itself.
std::string InflectionMark(const std::string& answer, const std::string& lemma, PartOfSpeech pos)
{
    if (answer == lemma)
        return {};
    switch (pos) {
    case PartOfSpeech::Noun: return " (pl.)";
    case PartOfSpeech::Verb:
        return answer.ends_with("ing") ? " (-ing)" : answer.ends_with("s") ? " (-s)" : " (past)";
    case PartOfSpeech::Adjective:
    case PartOfSpeech::Adverb: break;
    }
    return answer.ends_with("st") ? " (-est)" : " (-er)";
}

// WordNet's rules of detachment take CAPED to CAP, but a short word like CAP doubles its last
// letter before -ed, -ing, -er and -est: CAPPED.
bool IsFalseForm(const std::string& answer, const std::string& lemma)
{
    const auto consonant = [](char c) { return std::string_view("aeiouy").find(c) == std::string_view::npos; };
    if (lemma.size() != 3 || !consonant(lemma[0]) || consonant(lemma[1]) || !consonant(lemma[2]) ||
        std::string_view("wx").find(lemma[2]) != std::string_view::npos || !answer.starts_with(lemma))
        return false;
    const std::string rest = answer.substr(3);
    return rest == "ed" || rest == "ing" || rest == "er" || rest == "est";
}

struct Choice {
    int rank;   // 0: a tagged sense of the answer's own entry, 1: tagged of a base form, 2, 3: untagged
    std::size_t order;
    std::string text;
};

}  // namespace

bool SquareClues::Complete() const
{
    const auto fromWordNet = [](const Clue& c) { return c.FromWordNet; };
    return std::all_of(Across.begin(), Across.end(), fromWordNet) && std::all_of(Down.begin(), Down.end(), fromWordNet);
}

std::string FallbackClue(std::string_view answer)
{
    if (answer.empty())
        return "no clue";
    return std::to_string(answer.size()) + " letters, starting with " + UpperCase(std::string(1, answer[0]));
}

std::vector<std::string> ClueChoices(const WordNet& wordnet, std::string_view answer)
{
    const std::string word = LowerCase(std::string(answer));
    if (word.empty())
        return {};
    const std::vector<WordSenses> entries = wordnet.Senses(word);
    std::vector<std::string> stems = {word};
    for (const WordSenses& e : entries)
        if (std::find(stems.begin(), stems.end(), e.lemma) == stems.end() && e.lemma.find(' ') == std::string::npos)
            stems.push_back(e.lemma);

    const std::vector<std::string> roots = Roots(word);

    std::vector<Choice> choices;
    for (const WordSenses& e : entries) {
        // ARE, IS and WAS are forms of BE that no mark can say.
        if (e.lemma.find(' ') != std::string::npos || IsFalseForm(word, e.lemma) || (e.lemma == "be" && word != "be"))
            continue;
        const int own = e.lemma == word ? 0 : 1;
        for (const WordSense& sense : e.senses) {
            const std::vector<std::string> parts = DefinitionParts(sense.gloss);
            if (parts.empty() || IsProperName(sense, e.lemma) || IsOffensive(sense.gloss) ||
                Leaks(wordnet, parts, stems, roots))
                continue;
            choices.push_back({(sense.tagged ? 0 : 2) + own, choices.size(),
                               parts.front() + InflectionMark(word, e.lemma, e.pos)});
        }
    }
    std::stable_sort(choices.begin(), choices.end(), [](const Choice& a, const Choice& b) { return a.rank < b.rank; });
    std::vector<std::string> texts;
    for (Choice& c : choices)
        if (std::find(texts.begin(), texts.end(), c.text) == texts.end())
            texts.push_back(std::move(c.text));
    return texts;
}

namespace {

// Gives word `w` the first of its clues that no word has; failing that, moves the word that
// holds one of them to another of its own (an augmenting path of a bipartite matching), so
// that a later word takes another's clue only when it has no other.
bool Assign(std::size_t w, const std::vector<std::vector<std::string>>& choices, std::map<std::string, std::size_t>& holder,
            std::vector<bool>& visited)
{
    for (const std::string& text : choices[w]) {
        if (!holder.contains(text)) {
            holder[text] = w;
            return true;
        }
    }
    for (const std::string& text : choices[w]) {
        const auto it = holder.find(text);
        if (visited[it->second])
            continue;
        visited[it->second] = true;
        if (Assign(it->second, choices, holder, visited)) {
            holder[text] = w;
            return true;
        }
    }
    return false;
}

}  // namespace

namespace {

// The 2N answers of the N×N `square`: the rows top down, then the columns left to right. None
// when it is not N×N.
std::vector<std::string> AnswersOf(int n, const std::string& square)
{
    const auto size = static_cast<std::size_t>(std::max(n, 0));
    if (size == 0 || square.size() != size * size)
        return {};
    std::vector<std::string> answers;
    const std::string down = Transposed(square, n);
    for (const std::string* rows : {&square, &down})
        for (std::size_t r = 0; r < size; ++r)
            answers.push_back(rows->substr(r * size, size));
    return answers;
}

}  // namespace

SquareClues CluesOf(const WordNet& wordnet, int n, const std::string& square)
{
    return ClueCache(wordnet).Clues(n, square);
}

const std::vector<std::string>& ClueCache::Choices(const std::string& answer)
{
    auto it = m_choices.find(answer);
    if (it == m_choices.end())
        it = m_choices.emplace(answer, ClueChoices(m_wordnet, answer)).first;
    return it->second;
}

SquareClues ClueCache::Clues(int n, const std::string& square)
{
    const std::vector<std::string> answers = AnswersOf(n, square);
    if (answers.empty())
        return {};
    std::vector<std::vector<std::string>> choices;
    for (const std::string& a : answers)
        choices.push_back(Choices(a));

    std::map<std::string, std::size_t> holder;   // clue text -> the word that has it
    for (std::size_t w = 0; w < answers.size(); ++w) {
        std::vector<bool> visited(answers.size(), false);
        visited[w] = true;
        Assign(w, choices, holder, visited);
    }
    std::vector<Clue> clues(answers.size());
    for (std::size_t w = 0; w < answers.size(); ++w)
        clues[w] = {FallbackClue(answers[w]), false};
    for (const auto& [text, w] : holder)
        clues[w] = {text, true};
    SquareClues out;
    out.Across.assign(clues.begin(), clues.begin() + n);
    out.Down.assign(clues.begin() + n, clues.end());
    return out;
}

bool ClueCache::Complete(int n, const std::string& square)
{
    const std::vector<std::string> answers = AnswersOf(n, square);
    if (answers.empty())
        return false;
    for (const std::string& a : answers)
        if (Choices(a).empty())
            return false;
    return Clues(n, square).Complete();
}

}  // namespace quadlex
