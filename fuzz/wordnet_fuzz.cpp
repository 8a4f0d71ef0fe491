// Fuzzes the WordNet reader on damaged databases.
//
// Input: an index "\x01" a data file "\x01" an exception list. The noun files are the bytes as
// given; the verb files are the same with the index's lines sorted by their first field, as
// WordNet's are (adjectives and adverbs get the same files as nouns). Checked on every input:
//  - Define and BaseForms of a few fixed words and of the index's own words return without a
//    hang or a sanitizer report, and every meaning has glosses and a lemma without underscores
//    that is one of the word's base forms;
//  - in the sorted index every word of its lines is found: it is its own first base form.
#define SI_NO_CONVERSION
#define SI_IMPLEMENTATION
#include "FuzzSupport.h"

#include <algorithm>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "core/common/Text.h"
#include "core/dictionary/WordNet.h"

using namespace quadlex;
using fuzz::Part;
using fuzz::WriteAll;

namespace {

std::vector<std::string> Lines(const std::string& text)
{
    std::vector<std::string> lines;
    size_t at = 0;
    while (at < text.size()) {
        const size_t nl = std::min(text.find('\n', at), text.size());
        lines.push_back(text.substr(at, nl - at));
        at = nl + 1;
    }
    return lines;
}

std::string_view FirstField(std::string_view line) { return line.substr(0, line.find(' ')); }

// The index with its lines in byte order of their first fields.
std::string Sorted(const std::string& index)
{
    std::vector<std::string> lines = Lines(index);
    std::stable_sort(lines.begin(), lines.end(),
                     [](const std::string& a, const std::string& b) { return FirstField(a) < FirstField(b); });
    std::string out;
    for (const std::string& l : lines)
        out += l + "\n";
    return out;
}

void CheckMeanings(const WordNet& wn, std::string_view word)
{
    for (const WordMeaning& m : wn.Define(word)) {
        CHECK(!m.glosses.empty());
        CHECK(m.lemma.find('_') == std::string::npos);
        std::string key = m.lemma;
        std::replace(key.begin(), key.end(), ' ', '_');
        const std::vector<std::string> forms = wn.BaseForms(word, m.pos);
        CHECK(std::find(forms.begin(), forms.end(), key) != forms.end());
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, size_t size)
{
    const std::string input(reinterpret_cast<const char*>(data), size);
    const std::string index = Part(input, 0);
    const std::string dataFile = Part(input, 1);
    const std::string exceptions = Part(input, 2);
    const std::string dir = (fuzz::ScratchDir("wordnetfuzz")).string() + "/";
    for (const char* pos : {"noun", "adj", "adv"}) {
        WriteAll(dir + "index." + pos, index);
        WriteAll(dir + "data." + pos, dataFile);
        WriteAll(dir + pos + ".exc", exceptions);
    }
    const std::string sorted = Sorted(index);
    WriteAll(dir + "index.verb", sorted);
    WriteAll(dir + "data.verb", dataFile);
    WriteAll(dir + "verb.exc", exceptions);

    const WordNet wn(dir);
    CHECK(wn.Available());
    for (const char* word : {"cat", "mice", "taxes", "ran", "running", "a", "true cat", ""})
        CheckMeanings(wn, word);
    std::vector<std::string> lines = Lines(sorted);
    if (lines.size() > 32)
        lines.resize(32);
    for (const std::string& line : lines) {
        const std::string word(FirstField(line));
        CheckMeanings(wn, word);
        // A word the index can be asked for: lower case, no line break or NUL.
        if (word.empty() || word != LowerCase(word) || word.find('\r') != std::string::npos)
            continue;
        const std::vector<std::string> forms = wn.BaseForms(word, PartOfSpeech::Verb);
        CHECK(!forms.empty() && forms.front() == word);
    }
    return 0;
}
