/*
 * Holds a word list in which each word is stored as a header byte and the letters it does not
 * share with the word before, and answers enumeration and lookup from it. LoadMediumDic and
 * LoadLargeDic find a path through Dic.ini or the dialog and pass it to LoadDicFile, whose bytes
 * reach LoadDicBuffer and there one of two parsers. Both parsers leave strictly ascending a..z
 * words, on which the letter index and the early stop in IsValidWord lean. SetRange must come
 * before GetNextWord or NextWholeWord; these, IsValidWord and the list builders share one cursor,
 * so two passes can't be interleaved.
 */
#include "dictionary/UDict.h"

#include <algorithm>
#include <cerrno>
#include <climits>
#include <cstring>
#include <filesystem>
#include <new>
#include <system_error>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include "common/FileIO.h"
#include "common/AtomicFile.h"
#include "common/IniFile.h"
#include "common/Text.h"

namespace quadlex {

namespace {

// The header byte of an entry. A word with mark B that shares 3 letters with the one before has
// 0x80 + 0x20 + 3 = 0xA3. Bit 7 in the first byte also tells LoadDicBuffer a compressed file from
// a plain list.
constexpr unsigned char kFormatBit = 0x80;
constexpr unsigned char kMarkABit = 0x40;
constexpr unsigned char kMarkBBit = 0x20;
constexpr unsigned char kMarkCBit = 0x10;
constexpr unsigned char kSharedMask = 0x0F;
constexpr std::size_t kMaxShared = 15;
constexpr unsigned char kEndOfFile = 26;
// Far beyond any word list; keeps the padded store within its 32-bit offsets.
constexpr std::size_t kMaxFileSize = std::size_t{256} << 20;
// Padding and copying go by the same chunk: the append methods fill tails up to it and StepNext
// copies whole chunks, so the two must change together.
constexpr std::size_t kChunk = 8;

// Rounds up to a whole chunk: 0 stays 0, 3 gives 8, 8 gives 8 and 9 gives 16.
std::size_t PaddedTail(std::size_t tailLen) { return (tailLen + kChunk - 1) / kChunk * kChunk; }

bool IsLower(unsigned char c) { return c >= 'a' && c <= 'z'; }
bool IsLetter(unsigned char c) { return IsLower(c) || (c >= 'A' && c <= 'Z'); }
unsigned char Byte(char c) { return static_cast<unsigned char>(c); }

std::size_t SharedPrefix(std::string_view a, std::string_view b)
{
    // The count has four bits in the header, so at most 15 letters are shared; what two long words
    // have in common beyond that is spelled out in the tail.
    const std::size_t limit = std::min({a.size(), b.size(), kMaxShared});
    std::size_t n = 0;
    while (n < limit && a[n] == b[n])
        ++n;
    return n;
}

bool IsRegularFile(const std::string& path)
{
    std::error_code ec;
    return !path.empty() && std::filesystem::is_regular_file(path, ec);
}

std::string WithSeparator(std::string dir)
{
    if (dir.empty() || dir.back() != '/')
        dir += '/';
    return dir;
}

}  // namespace

std::string ExecutableDir()
{
    // Where the link can't be read, the current folder stands in. Both results end with a
    // separator, so file names can be appended directly.
    std::error_code ec;
    const std::filesystem::path exe = std::filesystem::read_symlink("/proc/self/exe", ec);
    if (ec || !exe.has_parent_path())
        return "./";
    return WithSeparator(exe.parent_path().string());
}

TDic::TDic(Prompter& prompter, std::string exeDir)
    : m_prompter(prompter), m_exeDir(WithSeparator(exeDir.empty() ? ExecutableDir() : exeDir))
{
    m_dialog.title = "Select a dictionary";
    m_dialog.defaultExt = "*.dic";
    m_dialog.filters = {{"Dictionaries (*.dic)", "*.dic"},
                        {"Text files (*.txt)", "*.txt"},
                        {"Any file (*.*)", "*.*"}};
}

// ---- Entries ---------------------------------------------------------------------------------

std::string TDic::EncodeEntry(std::string_view PrevWord, std::string_view Word, bool MarkA,
                              bool MarkB, bool MarkC)
{
    const std::size_t n = SharedPrefix(PrevWord, Word);
    std::string entry;
    entry.reserve(1 + Word.size() - n);
    entry += static_cast<char>(kFormatBit | (MarkA ? kMarkABit : 0) | (MarkB ? kMarkBBit : 0) |
                               (MarkC ? kMarkCBit : 0) | n);
    entry.append(Word.substr(n));
    return entry;
}

DecodedEntry TDic::DecodeEntry(std::string_view PrevWord, std::string_view Entry)
{
    DecodedEntry out;
    if (Entry.empty())
        return out;
    const unsigned char h = Byte(Entry[0]);
    const std::size_t n = std::min<std::size_t>(h & kSharedMask, PrevWord.size());
    out.Word.reserve(n + Entry.size() - 1);
    out.Word.append(PrevWord.substr(0, n));
    out.Word.append(Entry.substr(1));
    out.MarkA = (h & kMarkABit) != 0;
    out.MarkB = (h & kMarkBBit) != 0;
    out.MarkC = (h & kMarkCBit) != 0;
    return out;
}

std::string TDic::ExtractWord(std::string_view Line, int& Pos)
{
    if (Line.empty() || Pos <= 0)
        return {};
    // The comma stands for the character that ends a run reaching the end of the line.
    const bool addComma = Line.back() != ',';
    const std::size_t length = Line.size() + (addComma ? 1 : 0);
    auto at = [&](std::size_t i) { return i < Line.size() ? Byte(Line[i]) : Byte(','); };
    std::size_t i = static_cast<std::size_t>(Pos) - 1;
    while (i < length && !IsLower(at(i)))
        ++i;
    if (i >= length) {
        Pos = 0;
        return {};
    }
    const std::size_t start = i;
    while (i < length && IsLower(at(i)))
        ++i;
    // i is the run's end: the character after it is at i + 1 in 1-based counting.
    Pos = static_cast<int>(std::min<std::size_t>(i + 2, INT_MAX));
    return std::string(Line.substr(start, i - start));
}

std::size_t TDic::EntryCount() const { return m_spans.size(); }

std::string_view TDic::Entry(std::size_t index) const
{
    if (index >= m_spans.size())
        return {};
    const Span span = m_spans[index];
    return std::string_view(m_store).substr(span.start, span.end - span.start);
}

// Takes a line over unchanged, which is right only if its shared count refers to the word of the
// entry now last. It must hold the header byte, since an empty entry would make the tail length
// wrap.
void TDic::AppendRawEntry(std::string_view entry)
{
    const std::size_t start = m_store.size();
    m_store.append(entry);
    const std::size_t end = m_store.size();
    m_store.append(PaddedTail(entry.size() - 1) - (entry.size() - 1), '\0');
    m_spans.push_back({static_cast<std::uint32_t>(start), static_cast<std::uint32_t>(end)});
}

// Encodes straight into m_store, as EncodeEntry would, and pads the tail. prevWord must be the
// word of the entry now last, or empty for the first, because decoding takes the shared letters
// from there.
void TDic::AppendEntry(std::string_view prevWord, std::string_view word, bool markA, bool markB,
                       bool markC)
{
    const std::size_t n = SharedPrefix(prevWord, word);
    const std::size_t start = m_store.size();
    m_store += static_cast<char>(kFormatBit | (markA ? kMarkABit : 0) | (markB ? kMarkBBit : 0) |
                                 (markC ? kMarkCBit : 0) | n);
    m_store.append(word.substr(n));
    const std::size_t end = m_store.size();
    m_store.append(PaddedTail(word.size() - n) - (word.size() - n), '\0');
    m_spans.push_back({static_cast<std::uint32_t>(start), static_cast<std::uint32_t>(end)});
}

// ---- Loading ---------------------------------------------------------------------------------

std::optional<std::string> TDic::ShowDicDialog()
{
    std::optional<std::string> chosen = m_prompter.openFile(m_dialog);
    if (chosen)
        m_dialog.fileName = *chosen;
    return chosen;
}

DicLoadResult TDic::Problem(const std::string& message)
{
    m_prompter.inform(message);
    return {false, message};
}

DicLoadResult TDic::LoadDicFile(std::string FileName)
{
    m_store.clear();
    m_spans.clear();
    m_skipped = 0;
    if (FileName.empty()) {
        ShowDicDialog();
        FileName = m_dialog.fileName;   // after a cancel: the name the dialog held before
    }
    const std::string notFound = "Dictionary file " + QuotedPath(FileName) + " not found";
    struct stat st {};
    if (::stat(FileName.c_str(), &st) != 0 && (errno == ENOENT || errno == ENOTDIR)) {
        return Problem(notFound);   // nothing to read: the cursor is left alone
    }
    const bool wasBusy = m_prompter.busyCursor();
    m_prompter.setBusyCursor(true);
    std::string contents;
    std::string error;
    const ReadOutcome read = ReadRegularFile(FileName, kMaxFileSize, contents, error);
    if (read != ReadOutcome::Read) {
        m_prompter.setBusyCursor(wasBusy);
        return Problem(read == ReadOutcome::Missing
                           ? notFound
                           : "Dictionary file " + QuotedPath(FileName) + " could not be read\r" + error);
    }
    try {
        LoadDicBuffer(std::move(contents));
    } catch (const std::bad_alloc&) {
        // The list may be half built when memory runs out. Entries and spans are emptied together,
        // because a span without its bytes would point outside the store.
        m_store = std::string();
        m_spans = std::vector<Span>();
        m_prompter.setBusyCursor(wasBusy);
        return Problem("Dictionary file " + QuotedPath(FileName) + " could not be read\r" +
                       std::strerror(ENOMEM));
    }
    m_prompter.setBusyCursor(wasBusy);
    return {};
}

void TDic::LoadDicBuffer(std::string contents)
{
    m_store.clear();
    m_spans.clear();
    m_skipped = 0;
    if (contents.size() > kMaxFileSize)
        contents.clear();
    // An empty first line (the file starts with a line break) makes a plain list too.
    if (!contents.empty() && (Byte(contents[0]) & kFormatBit) != 0)
        LoadCompressed(contents);
    else
        LoadPlain(contents);
    // Needs the finished store: SetRange reads the slots built here and IsValidWord the longest
    // length.
    BuildIndex();
}

// Lines are taken over byte for byte as long as they keep the store's rules. A line that
// breaks them is left out; the lines after it still decode from it, as they were written, and
// are re-encoded against the last word kept whenever that word is a different one.
void TDic::LoadCompressed(std::string& contents)
{
    m_store.reserve(contents.size() * 2);
    m_spans.reserve(contents.size() / 6);
    std::string base;            // the word of the previous line, decoded as the line says
    std::size_t baseClean = 0;   // leading a..z bytes of base
    std::string lastKept;        // the word of the last entry taken into the store
    // True at first because base and lastKept are both empty. While it holds, a line's shared
    // count fits the store and its bytes can be copied as they are.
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
            // CR LF counts as one line end, so it does not produce an empty line that would add to
            // m_skipped; a lone CR or LF ends a line too.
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
        // Cut to the length of base, so the word can still be formed as a base for the next line;
        // shared itself is kept, as a count too large makes the line invalid below.
        const std::size_t n = std::min(shared, base.size());
        word.assign(base, 0, n);
        word.append(tail);

        std::size_t tailClean = 0;
        while (tailClean < tail.size() && IsLower(Byte(tail[tailClean])))
            ++tailClean;
        const bool clean = n <= baseClean && tailClean == tail.size();
        // Lines taken have bit 7 set, a tail, a shared count the base can meet, only a to z, and a
        // word above the last one kept. The strict order also turns away repeats.
        const bool valid = (h & kFormatBit) != 0 && !tail.empty() && shared <= base.size() &&
                           clean && (lastKept.empty() || word > lastKept);
        if (valid) {
            // Take the lines cat, c4b, and one with 1 shared letter plus ow. The second is left
            // out for its digit, the third still decodes from it to cow, and is encoded anew
            // against cat.
            if (baseIsLastKept)
                AppendRawEntry(line);
            else
                AppendEntry(lastKept, word, (h & kMarkABit) != 0, (h & kMarkBBit) != 0,
                            (h & kMarkCBit) != 0);
            lastKept = word;
            baseIsLastKept = true;
        } else {
            ++m_skipped;
            // A repeat of the last kept word is left out too, yet the next line decodes from the
            // same letters, so it can still be copied raw.
            baseIsLastKept = word == lastKept;
        }
        // If the shared part is free of stray bytes, the clean run goes on into the tail;
        // otherwise the first stray byte lies in the shared part and the run ends where it did.
        // For c4b that is 1.
        baseClean = n <= baseClean ? n + tailClean : baseClean;
        base.swap(word);
    }
}

// A line ends at LF; every CR is dropped (the one of a CR LF, and a lone one, whose
// neighbours then join). Byte 26 at the start of a line ends the file and inside a line ends
// that line. Words are the runs of letters, folded to lower case. The letters are packed down
// in place as they are read, each word followed by a NUL, so that a word joined over a dropped
// CR is one run too and a word is known by its offset alone: a list needs little more memory
// than its own size, however short its words. Repeats are dropped as the list grows.
void TDic::LoadPlain(std::string& contents)
{
    contents.push_back('\0');   // room for the terminator of a word that ends the file
    const std::size_t size = contents.size() - 1;
    char* const data = contents.data();
    // Holds a copy of the pointer, so contents must not grow from here on. Offsets are 32-bit,
    // which the size cap allows, and strcmp relies on the NUL that endWord writes.
    const auto less = [data](std::uint32_t a, std::uint32_t b) {
        return std::strcmp(data + a, data + b) < 0;
    };
    const auto same = [data](std::uint32_t a, std::uint32_t b) {
        return std::strcmp(data + a, data + b) == 0;
    };
    // words[0, sorted) is sorted and free of repeats; the rest is the words read since.
    std::vector<std::uint32_t> words;
    std::size_t sorted = 0;
    std::size_t compactAt = std::size_t{1} << 20;
    // Sorts only the words read since the last time and merges them in. Setting the next limit to
    // at least twice what remains keeps compactions rare: 800,000 distinct words put it at
    // 1,600,000.
    const auto compact = [&] {
        const auto middle = words.begin() + static_cast<std::ptrdiff_t>(sorted);
        std::sort(middle, words.end(), less);
        std::inplace_merge(words.begin(), middle, words.end(), less);
        words.erase(std::unique(words.begin(), words.end(), same), words.end());
        sorted = words.size();
        compactAt = std::max(compactAt, 2 * words.size());
    };

    std::size_t out = 0;   // next free byte of the packed letters; never ahead of i
    std::size_t start = 0;
    bool inWord = false;
    bool atLineStart = true;
    auto endWord = [&] {
        if (!inWord)
            return;
        // This never overwrites unread input: out is at most i, the separator at i has been read
        // already, and at the end of the file the extra byte added above takes the NUL.
        data[out++] = '\0';
        inWord = false;
        const auto offset = static_cast<std::uint32_t>(start);
        if (!words.empty() && same(words.back(), offset))
            return;
        words.push_back(offset);
        if (words.size() >= compactAt)
            compact();
    };
    std::size_t i = 0;
    while (i < size) {
        const unsigned char c = Byte(data[i]);
        // Passed over without ending the word and without clearing atLineStart, so a byte 26 after
        // LF and CR still counts as first in its line.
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
            // Goes to the LF itself, not past it, so that the next round handles the line end and
            // sets atLineStart.
            i = lf ? static_cast<std::size_t>(static_cast<const char*>(lf) - data) : size;
            continue;
        }
        atLineStart = false;
        // Bytes that are no letters, such as an apostrophe or a digit, split words: don't gives
        // don and t.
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
    // The last word may have no line end, and the words since the last compaction, which may be
    // all of them, are still unsorted.
    endWord();
    compact();

    // An upper limit, as it counts whole words where the entries leave out shared letters; with it
    // reserved, the appends below don't reallocate the store.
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

void TDic::BuildIndex()
{
    m_maxWordLen = 0;
    int lastSeen = -1;   // the letter index slot of the last initial letter seen; -1: before a
    int prevInitial = -1;
    const std::size_t count = m_spans.size();
    for (std::size_t i = 0; i < count; ++i) {
        const std::string_view e = Entry(i);
        if (e.empty())
            continue;
        const std::size_t n = Byte(e[0]) & kSharedMask;
        const std::size_t len = n + e.size() - 1;
        if (len > static_cast<std::size_t>(m_maxWordLen))
            m_maxWordLen = static_cast<std::int32_t>(std::min<std::size_t>(len, INT32_MAX));
        // An entry with shared letters has the initial of the word before it, so only those that
        // share none are looked at for a new one.
        int initial = prevInitial;
        if (n == 0 && e.size() > 1)
            initial = IsLower(Byte(e[1])) ? Byte(e[1]) - 'a' : -1;
        prevInitial = initial;
        if (initial > lastSeen) {
            // Fills the slots of letters skipped over too. With words in a and d only, b, c and d
            // all point to the first d word.
            for (int slot = lastSeen + 1; slot <= initial; ++slot)
                m_letterIndex[static_cast<std::size_t>(slot)] = static_cast<std::int32_t>(i);
            lastSeen = initial;
        }
    }
    for (int slot = lastSeen + 1; slot <= 26; ++slot)
        m_letterIndex[static_cast<std::size_t>(slot)] = static_cast<std::int32_t>(count);
    m_indexStale = false;
}

std::size_t TDic::MarkWordsA(std::vector<std::string> words)
{
    std::sort(words.begin(), words.end());
    std::size_t marked = 0;
    std::string word;
    for (std::size_t i = 0; i < m_spans.size(); ++i) {
        const std::size_t start = m_spans[i].start;
        const std::string_view e = Entry(i);
        const std::size_t n = std::min<std::size_t>(Byte(e[0]) & kSharedMask, word.size());
        word.resize(n);
        word.append(e.substr(1));
        if (std::binary_search(words.begin(), words.end(), word)) {
            // Sets one bit in place, so spans and later decoding are not disturbed.
            m_store[start] = static_cast<char>(Byte(m_store[start]) | kMarkABit);
            ++marked;
        }
    }
    return marked;
}

bool TDic::SaveCompressed(const std::string& path, std::string& error) const
{
    std::string out;
    out.reserve(m_store.size() + 2 * m_spans.size());
    for (std::size_t i = 0; i < m_spans.size(); ++i) {
        out.append(Entry(i));
        out += "\r\n";
    }
    return AtomicWriteFile(path, out, error);
}

// ---- Medium and Large ------------------------------------------------------------------------

DicLoadResult TDic::LoadMediumDic() { return LoadDic(true); }
DicLoadResult TDic::LoadLargeDic() { return LoadDic(false); }

DicLoadResult TDic::LoadDic(bool medium)
{
    const std::string key = medium ? "Medium Dictionary" : "Large Dictionary";
    // A reference, so the path found or chosen below stays in the member.
    std::string& path = medium ? m_mediumDicPath : m_largeDicPath;
    const std::string iniPath = m_exeDir + "Dic.ini";
    IniFile ini(iniPath);
    // It then reads as empty: the default lists are looked for, and it is never written over.
    DicLoadResult iniRead;
    // Loading goes on with the default name, but this first problem is what the caller gets back,
    // even if a list then loads.
    if (!ini.ReadError().empty())
        iniRead = Problem("Could not read " + QuotedPath(iniPath) + "\r" + ini.ReadError());
    path = ini.ReadString("Files", key, m_exeDir + (medium ? "General.Dic" : "Full.Dic"));
    if (!IsRegularFile(path)) {
        m_dialog.title = medium ? "Select Medium dictionary" : "Select Large dictionary";
        m_dialog.initialDir = m_exeDir;
        if (std::optional<std::string> chosen = ShowDicDialog()) {
            path = *chosen;
            std::string error;
            // A choice that can't be stored ends the call here, before the list is read.
            if (!ini.WriteString("Files", key, path, error)) {
                const DicLoadResult written = Problem("Could not write " + QuotedPath(iniPath) + "\r" + error);
                return iniRead.ok ? written : iniRead;
            }
        }
    }
    const DicLoadResult loaded = LoadDicFile(path);
    return iniRead.ok ? loaded : iniRead;
}

// ---- Enumeration and lookup ------------------------------------------------------------------

void TDic::SetRange(char FirstLetter, std::uint8_t MinLen, char LastLetter, std::uint8_t MaxLen)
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
    m_curIndex = m_letterIndex[static_cast<std::size_t>(m_rangeFirst - 'a')] - 1;
    m_curLen = 0;
}

bool TDic::StepNext()
{
    if (!IsLower(Byte(m_rangeLast)))
        return false;
    const std::int64_t count = static_cast<std::int64_t>(m_spans.size());
    // The slot after the last letter marks where its words end: for a range up to c that is the
    // slot of d.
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
        // Take 0x83 and s after cat: 3 letters stay in m_curWord from the step before, s is copied
        // behind them, and the length becomes 4.
        const std::size_t n = std::min<std::size_t>(h & kSharedMask, len);
        len = n + tailLen;
        // Whole chunks of the padded tail: one fixed-size copy for almost every word, where a
        // byte loop of varying length costs a mispredicted branch per entry.
        const std::size_t padded = PaddedTail(tailLen);
        if (n + padded > m_curWord.size())
            m_curWord.resize(std::max<std::size_t>(n + padded, 2 * m_curWord.size()));
        char* const word = m_curWord.data();
        const char* const tail = store + span.start + 1;
        for (std::size_t k = 0; k < padded; k += kChunk)
            std::memcpy(word + n + k, tail + k, kChunk);
        // A second stop, judged by the word itself. That entry becomes the current one, length and
        // marks included, though false is returned.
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

bool TDic::GetNextWord(std::string& Word, bool& MarkA, bool& MarkB, bool& MarkC)
{
    const bool found = StepNext();
    MarkA = m_curMarkA;
    MarkB = m_curMarkB;
    MarkC = m_curMarkC;
    if (found)
        Word.assign(CurWord());
    return found;
}

bool TDic::NextWholeWord(std::string& Word)
{
    while (StepNext()) {
        if (!m_curMarkA && !m_curMarkB && !m_curMarkC) {
            Word.assign(CurWord());
            return true;
        }
    }
    return false;
}

bool TDic::IsValidWord(std::string_view Word)
{
    const std::string w = LowerCase(std::string(Word));
    if (w.empty())
        return false;
    if (w.size() > static_cast<std::size_t>(std::max(m_maxWordLen, 0)) || w.size() > 255)
        return false;
    // SetRange would ignore a first byte that is no letter and keep the old range, so such strings
    // are turned away first.
    if (!std::all_of(w.begin(), w.end(), [](char c) { return IsLower(Byte(c)); }))
        return false;
    const char savedFirst = m_rangeFirst;
    const char savedLast = m_rangeLast;
    const std::uint8_t savedMin = m_rangeMinLen;
    const std::uint8_t savedMax = m_rangeMaxLen;
    const auto len = static_cast<std::uint8_t>(w.size());
    // Looks only at words with the same initial and length, for cat c to c and 3 to 3. Marks play
    // no part, so marked words are valid.
    SetRange(w[0], len, w[0], len);
    bool found = false;
    while (StepNext()) {
        if (CurWord() >= w) {
            found = CurWord() == w;
            break;
        }
    }
    m_rangeFirst = savedFirst;
    m_rangeLast = savedLast;
    m_rangeMinLen = savedMin;
    m_rangeMaxLen = savedMax;
    return found;
}

std::vector<std::string> TDic::AllWords()
{
    std::vector<std::string> out;
    SetRange('a', 0, 'z', 255);
    std::string word;
    bool a = false, b = false, c = false;
    while (GetNextWord(word, a, b, c))
        out.push_back(word);
    return out;
}

std::vector<std::string> TDic::WholeWordsOfLength(int length)
{
    std::vector<std::string> out;
    // The length must fit a byte: 256 would become 0 in the cast below.
    if (length < 0 || length > 255)
        return out;
    const auto len = static_cast<std::uint8_t>(length);
    SetRange('a', len, 'z', len);
    std::string word;
    while (NextWholeWord(word))
        out.push_back(UpperCase(word));
    return out;
}

}  // namespace quadlex
