// Dictionary's two file formats: compressed entries, checked and taken over, and plain word lists,
// folded, sorted and encoded.
#include "core/dictionary/Dictionary.h"

#include <algorithm>
#include <cstring>

#include "core/common/Text.h"
#include "core/dictionary/DicEntry.h"

namespace quadlex {

using namespace dicentry;

namespace {

constexpr unsigned char kEndOfFile = 26;

// The words of a plain list as offsets of NUL-terminated runs in one buffer. Repeats are dropped
// as the list grows: words[0, sorted) is sorted and free of them; the rest is the words read
// since, merged in whenever they have grown as many again.
class WordOffsets {
public:
    explicit WordOffsets(const char* data) : m_data(data) {}

    void Add(std::uint32_t offset)
    {
        if (!m_words.empty() && std::strcmp(m_data + m_words.back(), m_data + offset) == 0)
            return;
        m_words.push_back(offset);
        if (m_words.size() >= m_compactAt)
            Compact();
    }
    // Every distinct word once, in order.
    const std::vector<std::uint32_t>& Sorted()
    {
        Compact();
        return m_words;
    }

private:
    void Compact()
    {
        const char* const data = m_data;
        const auto less = [data](std::uint32_t a, std::uint32_t b) { return std::strcmp(data + a, data + b) < 0; };
        const auto same = [data](std::uint32_t a, std::uint32_t b) { return std::strcmp(data + a, data + b) == 0; };
        const auto middle = m_words.begin() + static_cast<std::ptrdiff_t>(m_sorted);
        std::sort(middle, m_words.end(), less);
        std::inplace_merge(m_words.begin(), middle, m_words.end(), less);
        m_words.erase(std::unique(m_words.begin(), m_words.end(), same), m_words.end());
        m_sorted = m_words.size();
        m_compactAt = std::max(m_compactAt, 2 * m_words.size());
    }

    const char* m_data;
    std::vector<std::uint32_t> m_words;
    std::size_t m_sorted = 0;
    std::size_t m_compactAt = std::size_t{1} << 20;
};

// A line ends at LF; every CR is dropped (the one of a CR LF, and a lone one, whose
// neighbours then join). Byte 26 at the start of a line ends the file and inside a line ends
// that line. Words are the runs of letters, folded to lower case. The letters are packed down
// in place as they are read, each word followed by a NUL, so that a word joined over a dropped
// CR is one run too and a word is known by its offset alone: a list needs little more memory
// than its own size, however short its words. Repeats are dropped as the list grows.
// `data[size]` is room for the terminator of a word that ends the text.
void PackWords(char* const data, const std::size_t size, WordOffsets& words)
{
    std::size_t out = 0;   // next free byte of the packed letters; never ahead of i
    std::size_t start = 0;
    bool inWord = false;
    bool atLineStart = true;
    auto endWord = [&] {
        if (!inWord)
            return;
        data[out++] = '\0';
        inWord = false;
        words.Add(static_cast<std::uint32_t>(start));
    };
    std::size_t i = 0;
    while (i < size) {
        const unsigned char c = Byte(data[i]);
        if (c == '\r') {
            ++i;
            continue;
        }
        if (c == '\n') {
            endWord();
            atLineStart = true;
            ++i;
            continue;
        }
        if (c == kEndOfFile) {
            endWord();
            if (atLineStart)
                break;
            const void* lf = std::memchr(data + i, '\n', size - i);
            i = lf ? static_cast<std::size_t>(static_cast<const char*>(lf) - data) : size;
            continue;
        }
        atLineStart = false;
        if (IsLetter(c)) {
            if (!inWord) {
                start = out;
                inWord = true;
            }
            data[out++] = LowerCase(static_cast<char>(c));
        } else {
            endWord();
        }
        ++i;
    }
    endWord();
}

}  // namespace

// Lines are taken over byte for byte as long as they keep the store's rules. A line that
// breaks them is left out; the lines after it still decode from it, as they were written, and
// are re-encoded against the last word kept whenever that word is a different one.
void Dictionary::LoadCompressed(std::string& contents)
{
    m_store.reserve(contents.size() * 2);
    m_spans.reserve(contents.size() / 6);
    std::string base;            // the word of the previous line, decoded as the line says
    std::size_t baseClean = 0;   // leading a..z bytes of base
    std::string lastKept;        // the word of the last entry taken into the store
    bool baseIsLastKept = true;
    std::string word;

    const std::size_t size = contents.size();
    std::size_t pos = 0;
    while (pos < size) {
        std::size_t end = pos;
        while (end < size && contents[end] != '\r' && contents[end] != '\n')
            ++end;
        const std::string_view line(contents.data() + pos, end - pos);
        pos = end;
        if (pos < size) {
            if (contents[pos] == '\r' && pos + 1 < size && contents[pos + 1] == '\n')
                pos += 2;
            else
                ++pos;
        }
        if (line.empty()) {
            ++m_skipped;
            continue;
        }
        const unsigned char h = Byte(line[0]);
        const std::size_t shared = h & kSharedMask;
        const std::string_view tail = line.substr(1);
        const std::size_t n = std::min(shared, base.size());
        word.assign(base, 0, n);
        word.append(tail);

        std::size_t tailClean = 0;
        while (tailClean < tail.size() && IsLower(Byte(tail[tailClean])))
            ++tailClean;
        const bool clean = n <= baseClean && tailClean == tail.size();
        const bool valid = (h & kFormatBit) != 0 && !tail.empty() && shared <= base.size() &&
                           clean && (lastKept.empty() || word > lastKept);
        if (valid) {
            if (baseIsLastKept)
                AppendRawEntry(line);
            else
                AppendEntry(lastKept, word, (h & kMarkABit) != 0, (h & kMarkBBit) != 0,
                            (h & kMarkCBit) != 0);
            lastKept = word;
            baseIsLastKept = true;
        } else {
            ++m_skipped;
            baseIsLastKept = word == lastKept;
        }
        baseClean = n <= baseClean ? n + tailClean : baseClean;
        base.swap(word);
    }
}

void Dictionary::LoadPlain(std::string& contents)
{
    contents.push_back('\0');   // room for the terminator of a word that ends the file
    char* const data = contents.data();
    WordOffsets offsets(data);
    PackWords(data, contents.size() - 1, offsets);
    const std::vector<std::uint32_t>& words = offsets.Sorted();

    std::size_t storeSize = 0;
    for (std::uint32_t w : words)
        storeSize += 1 + PaddedTail(std::strlen(data + w));
    m_store.reserve(storeSize);
    m_spans.reserve(words.size());
    std::string_view prev;
    for (std::uint32_t w : words) {
        const std::string_view word(data + w);
        AppendEntry(prev, word, false, false, false);
        prev = word;
    }
}

}  // namespace quadlex
