/*
 * Looks words up in the WordNet database files: it reduces an inflected word to base forms, finds
 * the index line of each form and reads the data lines at the byte offsets listed there. The
 * constructor opens the files of the four parts of speech, and lookups return nothing unless all
 * index and data files opened. Define builds on Senses, which takes its lemmas from BaseForms and
 * its glosses from SenseAt. Files that open but do not read as expected yield a WordNetFault, from
 * the check at construction or through the lookups' `fault` argument.
 */
#include "core/dictionary/WordNet.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <charconv>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <utility>

#include "core/common/Text.h"
#include "core/dictionary/WordNetLineFile.h"

namespace quadlex {

namespace {

constexpr PartOfSpeech kParts[] = {PartOfSpeech::Noun, PartOfSpeech::Verb, PartOfSpeech::Adjective,
                                   PartOfSpeech::Adverb};
// Indexed by IndexOf, like the file arrays, so the order here must match the numeric values of
// PartOfSpeech.
constexpr const char* kFileSuffix[] = {"noun", "verb", "adj", "adv"};

struct Detachment {
    std::string_view suffix;
    std::string_view ending;
};

// WordNet's rules of detachment, in its order; adverbs have none.
constexpr Detachment kNounRules[] = {{"s", ""},     {"ses", "s"},   {"xes", "x"},   {"zes", "z"},
                                     {"ches", "ch"}, {"shes", "sh"}, {"men", "man"}, {"ies", "y"}};
// A suffix may stand twice with different endings: "hoped" gives both "hope" and "hop", and the
// index decides which of them are words.
constexpr Detachment kVerbRules[] = {{"s", ""},  {"ies", "y"}, {"es", "e"},  {"es", ""},
                                     {"ed", "e"}, {"ed", ""},   {"ing", "e"}, {"ing", ""}};
constexpr Detachment kAdjectiveRules[] = {{"er", ""}, {"est", ""}, {"er", "e"}, {"est", "e"}};

std::vector<Detachment> RulesOf(PartOfSpeech pos)
{
    switch (pos) {
    case PartOfSpeech::Noun: return {std::begin(kNounRules), std::end(kNounRules)};
    case PartOfSpeech::Verb: return {std::begin(kVerbRules), std::end(kVerbRules)};
    case PartOfSpeech::Adjective: return {std::begin(kAdjectiveRules), std::end(kAdjectiveRules)};
    case PartOfSpeech::Adverb: break;
    }
    return {};
}

std::size_t IndexOf(PartOfSpeech pos) { return static_cast<std::size_t>(pos); }

// Splits at blanks; a run of blanks makes no empty field. The views point into `line`, which must
// outlive them.
std::vector<std::string_view> Fields(std::string_view line)
{
    std::vector<std::string_view> fields;
    std::size_t at = 0;
    while (at < line.size()) {
        const std::size_t end = std::min(line.find(' ', at), line.size());
        if (end > at)
            fields.push_back(line.substr(at, end - at));
        at = end + 1;
    }
    return fields;
}

// The synset offsets of an index line, sense 1 first: after the lemma, its part of speech,
// synset_cnt, p_cnt, p_cnt pointer symbols, sense_cnt and tagsense_cnt. Empty for a damaged line.
// `tagged` gets tagsense_cnt.
std::vector<std::uint64_t> SynsetOffsets(std::string_view line, std::uint64_t& tagged)
{
    const std::vector<std::string_view> f = Fields(line);
    std::uint64_t senses = 0;
    std::uint64_t pointers = 0;
    // Bounding both counts by the number of fields keeps the sums below from wrapping around on a
    // huge number in a damaged line.
    if (f.size() < 4 || !ParseWhole(f[2], senses) || !ParseWhole(f[3], pointers) || senses > f.size() ||
        pointers > f.size())
        return {};
    // With one pointer symbol, fields 0 to 3 are followed by the symbol at 4, sense_cnt at 5 and
    // tagsense_cnt at 6, so the offsets start at 4 + 1 + 2 = 7.
    const std::uint64_t first = 4 + pointers + 2;
    if (f.size() < first + senses || !ParseWhole(f[first - 1], tagged))
        return {};
    std::vector<std::uint64_t> offsets;
    for (std::uint64_t i = first; i < first + senses; ++i) {
        std::uint64_t offset = 0;
        if (!ParseWhole(f[i], offset))
            return {};
        offsets.push_back(offset);
    }
    return offsets;
}

// The words of a data line: w_cnt (two hex digits) after offset, lex_filenum and ss_type, then
// each word with its lex_id; an adjective's word may end in its position, "(a)", "(p)", "(ip)".
std::vector<std::string> SynsetWords(std::string_view line)
{
    // The gloss after '|' is cut off first, so that its text can't be taken for fields.
    const std::vector<std::string_view> f = Fields(line.substr(0, line.find('|')));
    std::vector<std::string> words;
    unsigned count = 0;
    if (f.size() < 4 || std::from_chars(f[3].data(), f[3].data() + f[3].size(), count, 16).ec != std::errc())
        return words;
    // Words stand at fields 4, 6, 8 and so on, each followed by its lex_id. A count larger than
    // the line holds ends with the last field.
    for (std::size_t i = 0; i < count && 4 + 2 * i < f.size(); ++i) {
        std::string w(f[4 + 2 * i].substr(0, f[4 + 2 * i].find('(')));
        std::replace(w.begin(), w.end(), '_', ' ');
        words.push_back(std::move(w));
    }
    return words;
}

// Keeps the order in which forms were first found; BaseForms can reach the same form by several
// ways.
void AddOnce(std::vector<std::string>& forms, std::string form)
{
    if (std::find(forms.begin(), forms.end(), form) == forms.end())
        forms.push_back(std::move(form));
}

// The word as the index spells it: lower case, with underscores between the words of a phrase.
std::string IndexKey(std::string_view word)
{
    std::string key = LowerCase(std::string(word));
    std::replace(key.begin(), key.end(), ' ', '_');
    return key;
}

}  // namespace

const char* PartOfSpeechName(PartOfSpeech pos)
{
    switch (pos) {
    case PartOfSpeech::Noun: return "noun";
    case PartOfSpeech::Verb: return "verb";
    case PartOfSpeech::Adjective: return "adjective";
    case PartOfSpeech::Adverb: break;
    }
    return "adverb";
}

std::string WordNet::DataFolder()
{
    // A variable that is set but empty counts as unset.
    const char* dir = std::getenv("WNSEARCHDIR");
    return dir && *dir ? dir : "/usr/share/wordnet";
}

WordNet::WordNet(const std::string& folder) : m_folder(folder)
{
    // An empty folder leaves the names relative to the current directory instead of turning them
    // into paths under "/".
    const std::string base = folder.empty() || folder.back() == '/' ? folder : folder + "/";
    m_available = true;
    for (std::size_t i = 0; i < 4; ++i) {
        m_index[i] = LineFile::Open(base + "index." + kFileSuffix[i]);
        m_data[i] = LineFile::Open(base + "data." + kFileSuffix[i]);
        m_exceptions[i] = LineFile::Open(base + kFileSuffix[i] + ".exc");
        // A missing exception file does not count here; BaseForms then goes on with the rules
        // alone.
        m_available = m_available && m_index[i] && m_data[i];
    }
    // CheckFiles dereferences every index and data file, so it may run only when all of them
    // opened.
    if (m_available)
        m_fault = CheckFiles();
}

namespace {

// The first line after the licence lines, which all start with a blank; false when the file
// has none.
bool FirstEntry(const WordNet::LineFile& file, std::string& line, std::uint64_t& at)
{
    std::uint64_t next = 0;
    for (at = 0; file.LineAt(at, line, next); at = next)
        if (!line.empty() && line[0] != ' ')
            return true;
    return false;
}

}  // namespace

// Probes only the first entry of each file and returns the first fault met. A file without entries
// passes. FirstEntry yields no empty line, which is what allows line.back().
std::optional<WordNetFault> WordNet::CheckFiles() const
{
    std::string line;
    std::uint64_t at = 0;
    std::uint64_t tagged = 0;
    for (std::size_t i = 0; i < 4; ++i) {
        const std::string index = std::string("index.") + kFileSuffix[i];
        if (FirstEntry(*m_index[i], line, at) && (line.back() == '\r' || SynsetOffsets(line, tagged).empty()))
            return WordNetFault{index, line.back() == '\r'};
        const std::string data = std::string("data.") + kFileSuffix[i];
        std::uint64_t own = 0;
        // A data line begins with its own byte offset, so a first entry found elsewhere shows that
        // the offsets no longer fit the file, as after a change of line ends.
        if (FirstEntry(*m_data[i], line, at) &&
            (line.back() == '\r' || !ParseWhole(std::string_view(line).substr(0, line.find(' ')), own) || own != at))
            return WordNetFault{data, line.back() == '\r'};
    }
    return std::nullopt;
}

WordNet::~WordNet() = default;

// The sense of the synset at `offset`. False when the line there is missing, has no gloss or
// does not start with that offset (a damaged index points elsewhere).
bool WordNet::SenseAt(const LineFile& data, std::uint64_t offset, WordSense& sense)
{
    std::string line;
    std::uint64_t next = 0;
    std::uint64_t own = 0;
    if (!data.LineAt(offset, line, next))
        return false;
    const std::size_t bar = line.find('|');
    if (bar == std::string::npos || !ParseWhole(std::string_view(line).substr(0, line.find(' ')), own) || own != offset)
        return false;
    sense.gloss = Trimmed(std::string_view(line).substr(bar + 1));
    sense.words = SynsetWords(line);
    return true;
}

// Tries the word itself, then its exceptions, then the rules, and keeps only forms the index
// lists. The results are spelled as index keys, with underscores, ready for another Find.
std::vector<std::string> WordNet::BaseForms(std::string_view word, PartOfSpeech pos) const
{
    std::vector<std::string> forms;
    if (!m_available)
        return forms;
    const std::string key = IndexKey(word);
    const LineFile& index = *m_index[IndexOf(pos)];
    auto addIfIndexed = [&](std::string form) {
        if (!index.Find(form).empty())
            AddOnce(forms, std::move(form));
    };
    addIfIndexed(key);

    std::vector<std::string> exceptions;
    if (const LineFile* list = m_exceptions[IndexOf(pos)].get())
        exceptions = list->Find(key);
    for (const std::string& line : exceptions) {
        const std::vector<std::string_view> f = Fields(line);
        // Field 0 is the inflected form that was looked up; the base forms follow it.
        for (std::size_t i = 1; i < f.size(); ++i)
            addIfIndexed(std::string(f[i]));
    }
    // A listed exception replaces the rules, even when none of its base forms is in the index.
    if (!exceptions.empty())
        return forms;
    // Every rule is tried, not just the first that fits: "ponies" gives "ponie" by "s" and "pony"
    // by "ies". The length test keeps at least one letter before the suffix, so "men" alone is not
    // turned into "man" here.
    for (const Detachment& rule : RulesOf(pos)) {
        if (key.size() > rule.suffix.size() && key.ends_with(rule.suffix))
            addIfIndexed(key.substr(0, key.size() - rule.suffix.size()) + std::string(rule.ending));
    }
    return forms;
}

// One entry for each base form with at least one readable sense, grouped by part of speech in the
// order of kParts. `fault` may be null; a fault it already holds is kept, so the first one found
// wins.
std::vector<WordSenses> WordNet::Senses(std::string_view word, std::optional<WordNetFault>* fault) const
{
    std::vector<WordSenses> found;
    if (!m_available)
        return found;
    for (PartOfSpeech pos : kParts) {
        const LineFile& index = *m_index[IndexOf(pos)];
        const LineFile& data = *m_data[IndexOf(pos)];
        for (const std::string& lemma : BaseForms(word, pos)) {
            WordSenses m{lemma, pos, {}};
            // Only the copy for the caller gets blanks; `lemma` keeps its underscores for the
            // index lookup below.
            std::replace(m.lemma.begin(), m.lemma.end(), '_', ' ');
            const std::vector<std::string> lines = index.Find(lemma);
            std::uint64_t tagged = 0;
            const std::vector<std::uint64_t> offsets =
                lines.empty() ? std::vector<std::uint64_t>{} : SynsetOffsets(lines.front(), tagged);
            for (std::size_t i = 0; i < offsets.size(); ++i) {
                WordSense sense;
                // The tagged senses come first in the index line: with tagsense_cnt 1 and two
                // offsets, only the first sense is tagged.
                sense.tagged = i < tagged;
                if (SenseAt(data, offsets[i], sense))
                    m.senses.push_back(std::move(sense));
            }
            if (!m.senses.empty())
                found.push_back(std::move(m));
            else if (fault && !lines.empty() && !*fault) {
                // Reached only when no sense of the lemma could be read. The index is blamed when
                // its line gave no offsets or ends in '\r', otherwise the data file its offsets
                // point into.
                const bool crLf = lines.front().ends_with('\r');
                *fault = WordNetFault{std::string(offsets.empty() || crLf ? "index." : "data.") +
                                          kFileSuffix[IndexOf(pos)],
                                      crLf};
            }
        }
    }
    return found;
}

// Reduces Senses to lemma, part of speech and glosses, in the same order. The strings are moved
// out of the temporary result, hence the non-const references.
std::vector<WordMeaning> WordNet::Define(std::string_view word, std::optional<WordNetFault>* fault) const
{
    std::vector<WordMeaning> meanings;
    for (WordSenses& s : Senses(word, fault)) {
        WordMeaning m{std::move(s.lemma), s.pos, {}};
        for (WordSense& sense : s.senses)
            m.glosses.push_back(std::move(sense.gloss));
        meanings.push_back(std::move(m));
    }
    return meanings;
}

}  // namespace quadlex
