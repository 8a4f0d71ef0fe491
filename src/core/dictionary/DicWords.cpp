// Dictionary's enumeration and lookup: ranges by initial letter and length, in dictionary order, over
// the store as it is.
#include "core/dictionary/Dictionary.h"

#include <algorithm>
#include <climits>
#include <cstring>

#include "core/common/Text.h"
#include "core/dictionary/DicEntry.h"

namespace quadlex {

using namespace dicentry;

// Non-letters leave the old range in place and park the cursor past the last entry, so the next
// StepNext finds nothing. Letters of either case are taken, and the length bounds are inclusive.
void Dictionary::SetRange(char FirstLetter, std::uint8_t MinLen, char LastLetter, std::uint8_t MaxLen)
{
    if (!IsLetter(Byte(FirstLetter)) || !IsLetter(Byte(LastLetter))) {
        m_curIndex = static_cast<std::int32_t>(m_spans.size());
        return;
    }
    m_rangeFirst = LowerCase(FirstLetter);
    m_rangeLast = LowerCase(LastLetter);
    m_rangeMinLen = MinLen;
    m_rangeMaxLen = MaxLen;
    if (m_indexStale)
        BuildIndex();
    // One before the first entry, because StepNext moves on before it reads: if the words in b
    // start at entry 120, the cursor is set to 119. Decoding can begin there with an empty base,
    // since a word with a new initial shares no letters with the one before.
    m_curIndex = m_letterIndex[static_cast<std::size_t>(m_rangeFirst - 'a')] - 1;
    m_curLen = 0;
}

bool Dictionary::StepNext()
{
    // m_rangeLast is 0 until SetRange has accepted a pair of letters, so a step before that ends
    // at once.
    if (!IsLower(Byte(m_rangeLast)))
        return false;
    const std::int64_t count = static_cast<std::int64_t>(m_spans.size());
    const std::int64_t limit =
        m_rangeLast == 'z' ? count
                           : m_letterIndex[static_cast<std::size_t>(m_rangeLast - 'a' + 1)];
    // Past the limit or past the last entry: the same end either way.
    const std::int64_t stop = std::min(limit, count);
    const char* const store = m_store.data();
    const Span* const spans = m_spans.data();
    const std::size_t minLen = m_rangeMinLen;
    const std::size_t maxLen = m_rangeMaxLen;
    const unsigned char last = Byte(m_rangeLast);
    std::int64_t i = m_curIndex;
    std::size_t len = m_curLen;
    for (;;) {
        // Held at the top of the 32-bit range so that the cast back to m_curIndex keeps its value
        // however often a finished pass is stepped.
        if (i < INT32_MAX)
            ++i;
        if (i >= stop || i < 0) {
            m_curIndex = static_cast<std::int32_t>(i);
            m_curLen = 0;
            return false;
        }
        const Span span = spans[i];
        const std::size_t tailLen = span.end - span.start - 1;
        const unsigned char h = Byte(store[span.start]);
        const std::size_t n = std::min<std::size_t>(h & kSharedMask, len);
        // Updated for entries the length filter passes over too, since the next entry may borrow
        // letters from them.
        len = n + tailLen;
        // Whole chunks of the padded tail: one fixed-size copy for almost every word, where a
        // byte loop of varying length costs a mispredicted branch per entry.
        const std::size_t padded = PaddedTail(tailLen);
        // Room for the padding as well as the letters. The pointer into the buffer is taken after
        // this, as a resize may move it.
        if (n + padded > m_curWord.size())
            m_curWord.resize(std::max<std::size_t>(n + padded, 2 * m_curWord.size()));
        char* const word = m_curWord.data();
        const char* const tail = store + span.start + 1;
        for (std::size_t k = 0; k < padded; k += kChunk)
            std::memcpy(word + n + k, tail + k, kChunk);
        if (Byte(word[0]) > last) {
            m_curIndex = static_cast<std::int32_t>(i);
            m_curLen = len;
            m_curMarkA = (h & kMarkABit) != 0;
            m_curMarkB = (h & kMarkBBit) != 0;
            m_curMarkC = (h & kMarkCBit) != 0;
            return false;
        }
        if (len >= minLen && len <= maxLen) {
            m_curIndex = static_cast<std::int32_t>(i);
            m_curLen = len;
            m_curMarkA = (h & kMarkABit) != 0;
            m_curMarkB = (h & kMarkBBit) != 0;
            m_curMarkC = (h & kMarkCBit) != 0;
            return true;
        }
    }
}

// On a false return Word is left as it was, while the marks are those of the entry last visited.
bool Dictionary::GetNextWord(std::string& Word, bool& MarkA, bool& MarkB, bool& MarkC)
{
    const bool found = StepNext();
    MarkA = m_curMarkA;
    MarkB = m_curMarkB;
    MarkC = m_curMarkC;
    if (found)
        Word.assign(CurWord());
    return found;
}

bool Dictionary::NextWholeWord(std::string& Word)
{
    while (StepNext()) {
        if (!m_curMarkA && !m_curMarkB && !m_curMarkC) {
            Word.assign(CurWord());
            return true;
        }
    }
    return false;
}

bool Dictionary::IsValidWord(std::string_view Word)
{
    const std::string w = LowerCase(std::string(Word));
    if (w.empty())
        return false;
    // The length goes to SetRange as one byte, where 256 would become 0. The longest length, as
    // BuildIndex found it, spares the search for anything longer.
    if (w.size() > static_cast<std::size_t>(std::max(m_maxWordLen, 0)) || w.size() > 255)
        return false;
    if (!std::all_of(w.begin(), w.end(), [](char c) { return IsLower(Byte(c)); }))
        return false;
    const char savedFirst = m_rangeFirst;
    const char savedLast = m_rangeLast;
    const std::uint8_t savedMin = m_rangeMinLen;
    const std::uint8_t savedMax = m_rangeMaxLen;
    const auto len = static_cast<std::uint8_t>(w.size());
    SetRange(w[0], len, w[0], len);
    bool found = false;
    while (StepNext()) {
        // Words ascend, so the first one not below w settles it: when looking for cat, meeting cow
        // means cat is not there.
        if (CurWord() >= w) {
            found = CurWord() == w;
            break;
        }
    }
    // The range goes back as it was but the cursor does not, so a pass under way has to start
    // again from SetRange.
    m_rangeFirst = savedFirst;
    m_rangeLast = savedLast;
    m_rangeMinLen = savedMin;
    m_rangeMaxLen = savedMax;
    return found;
}

std::vector<std::string> Dictionary::AllWords()
{
    std::vector<std::string> out;
    SetRange('a', 0, 'z', 255);
    std::string word;
    bool a = false, b = false, c = false;
    while (GetNextWord(word, a, b, c))
        out.push_back(word);
    return out;
}

std::vector<std::string> Dictionary::WholeWordsOfLength(int length) { return WordsOfLength(length, false); }

std::vector<std::string> Dictionary::WordsOfLength(int length, bool withMarked)
{
    std::vector<std::string> out;
    if (length < 0 || length > 255)
        return out;
    const auto len = static_cast<std::uint8_t>(length);
    SetRange('a', len, 'z', len);
    std::string word;
    bool a = false, b = false, c = false;
    while (withMarked ? GetNextWord(word, a, b, c) : NextWholeWord(word)) {
        // Changes only the copy; m_curWord stays lower case, as the next entry is decoded from it.
        for (char& ch : word)
            ch = UpperCase(ch);
        out.push_back(word);
    }
    return out;
}

}  // namespace quadlex
