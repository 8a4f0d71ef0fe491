/*
 * Takes a word list from a file, a descriptor or a buffer into one padded string of encoded
 * entries plus a vector of spans, and indexes, marks and saves that store. Both reading routes
 * clear the old words, then meet in LoadRead, which sets the busy cursor, has the bytes read and
 * checked, and hands them to LoadDicBuffer. The first byte picks the decoder, and BuildIndex runs
 * last because the letter slots and the longest length come from the finished store. Entries
 * decode only in order, each from the word before, so whatever is appended must fit the last word
 * stored.
 */
#include "core/dictionary/Dictionary.h"

#include <algorithm>
#include <cerrno>
#include <climits>
#include <cstring>
#include <new>

#include <sys/stat.h>

#include "core/common/Sizes.h"
#include "core/common/Text.h"
#include "core/dictionary/DicEntry.h"
#include "core/store/AtomicFile.h"
#include "core/store/FileIO.h"

namespace quadlex {

using namespace dicentry;

namespace {

// Far beyond any word list; keeps the padded store within its 32-bit offsets.
constexpr std::size_t kMaxFileSize = std::size_t{256} << 20;

}  // namespace

Dictionary::Dictionary(Prompter& prompter, FileChooser& files, BusyCursor& cursor, std::string exeDir)
    : Dictionary(prompter, files, cursor, PortablePlaces(exeDir.empty() ? ExecutableDir() : exeDir))
{
}

Dictionary::Dictionary(Prompter& prompter, FileChooser& files, BusyCursor& cursor, Places places)
    : m_prompter(prompter), m_files(files), m_cursor(cursor), m_places(std::move(places))
{
    m_dialog.title = Message::Tr("Select a dictionary").Text();
    m_dialog.defaultExt = "*.dic";
    m_dialog.filters = {{Message::Tr("Dictionaries (*.dic)").Text(), "*.dic"},
                        {Message::Tr("Text files (*.txt)").Text(), "*.txt"},
                        {Message::Tr("Any file (*.*)").Text(), "*.*"}};
}

// ---- Entries ---------------------------------------------------------------------------------

std::string Dictionary::EncodeEntry(std::string_view PrevWord, std::string_view Word, bool MarkA,
                              bool MarkB, bool MarkC)
{
    // Letters shared with the previous word are only counted, not stored: cart after cat shares 2,
    // so with no marks the entry is the byte 0x82 followed by rt.
    const std::size_t n = SharedPrefix(PrevWord, Word);
    std::string entry;
    entry.reserve(1 + Word.size() - n);
    entry += static_cast<char>(Header(MarkA, MarkB, MarkC, n));
    entry.append(Word.substr(n));
    return entry;
}

DecodedEntry Dictionary::DecodeEntry(std::string_view PrevWord, std::string_view Entry)
{
    DecodedEntry out;
    if (Entry.empty())
        return out;
    const unsigned char h = Byte(Entry[0]);
    // A count longer than PrevWord is cut to its length, so an entry paired with the wrong word
    // gives a shorter word rather than a read past the end.
    const std::size_t n = std::min<std::size_t>(h & kSharedMask, PrevWord.size());
    out.Word.reserve(n + Entry.size() - 1);
    out.Word.append(PrevWord.substr(0, n));
    out.Word.append(Entry.substr(1));
    out.MarkA = (h & kMarkABit) != 0;
    out.MarkB = (h & kMarkBBit) != 0;
    out.MarkC = (h & kMarkCBit) != 0;
    return out;
}

// Only a to z make up a word; capitals separate words as a comma does. For ab,cd and Pos 1 it
// returns ab and sets Pos to 4, then cd with Pos 7, and the third call finds nothing and sets Pos
// to 0.
std::string Dictionary::ExtractWord(std::string_view Line, int& Pos)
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

std::size_t Dictionary::EntryCount() const { return m_spans.size(); }

// The view leaves out the padding and points into m_store, so it holds only until the store is
// next added to or cleared. An index past the end gives an empty view.
std::string_view Dictionary::Entry(std::size_t index) const
{
    if (index >= m_spans.size())
        return {};
    const Span span = m_spans[index];
    return std::string_view(m_store).substr(span.start, span.end - span.start);
}

// The entry needs its header byte, as the tail length is taken as its size less one. It is stored
// unchanged, so its shared count must refer to the word of the entry before.
void Dictionary::AppendRawEntry(std::string_view entry)
{
    const std::size_t start = m_store.size();
    m_store.append(entry);
    const std::size_t end = m_store.size();
    m_store.append(PaddedTail(entry.size() - 1) - (entry.size() - 1), '\0');
    m_spans.push_back({static_cast<std::uint32_t>(start), static_cast<std::uint32_t>(end)});
}

void Dictionary::AppendEntry(std::string_view prevWord, std::string_view word, bool markA, bool markB,
                       bool markC)
{
    const std::size_t n = SharedPrefix(prevWord, word);
    const std::size_t start = m_store.size();
    m_store += static_cast<char>(Header(markA, markB, markC, n));
    m_store.append(word.substr(n));
    const std::size_t end = m_store.size();
    // The padding counts from the tail, not the header: a tail of 3 letters gets 5 zero bytes. The
    // span ends before them.
    m_store.append(PaddedTail(word.size() - n) - (word.size() - n), '\0');
    m_spans.push_back({static_cast<std::uint32_t>(start), static_cast<std::uint32_t>(end)});
}

// ---- Loading ---------------------------------------------------------------------------------

DicLoadResult Dictionary::Problem(const Message& message)
{
    m_prompter.inform(message);
    return {false, message.Filled()};
}

DicLoadResult Dictionary::LoadDicFile(std::string FileName)
{
    ClearWords();
    if (FileName.empty()) {
        ShowDicDialog();
        FileName = m_dialog.fileName;   // after a cancel: the name the dialog held before
    }
    // Only a path that does not exist is settled here; after another failure of stat the read is
    // still tried, and its outcome decides.
    struct stat st {};
    if (::stat(FileName.c_str(), &st) != 0 && (errno == ENOENT || errno == ENOTDIR)) {
        return Problem(NotFound(FileName));   // nothing to read: the cursor is left alone
    }
    DicLoadResult loaded = LoadRead(FileName, [&FileName](std::string& contents, std::string& error) {
        return ReadRegularFile(FileName, kMaxFileSize, contents, error);
    });
    // Has to follow the load, because LoadDicBuffer calls ClearWords, which empties the path
    // again.
    if (loaded.ok)
        m_loadedPath = FileName;
    return loaded;
}

DicLoadResult Dictionary::LoadDicStream(int fd, const std::string& name)
{
    ClearWords();
    return LoadRead(name, [fd](std::string& contents, std::string& error) {
        return ReadStream(fd, kMaxFileSize, contents, error);
    });
}

// The letter index is left standing until BuildIndex runs. StepNext copes with that by stopping at
// the entry count as well as at the index slot, so an emptied store yields no words.
void Dictionary::ClearWords()
{
    m_store.clear();
    m_spans.clear();
    m_skipped = 0;
    m_loadedPath.clear();
}

Message Dictionary::NotFound(const std::string& name)
{
    return Message::Tr("Dictionary file %1 not found").Arg(QuotedPath(name));
}

Message Dictionary::NotRead(const std::string& name, const std::string& error)
{
    return Message::Tr("Dictionary file %1 could not be read\r%2").Arg(QuotedPath(name)).Arg(ErrorText(error));
}

DicLoadResult Dictionary::LoadRead(const std::string& name,
                             const std::function<ReadOutcome(std::string& contents, std::string& error)>& read)
{
    // Remembered so that a caller that had already set the busy cursor keeps it. The failure
    // returns and the normal path put it back before the prompter is told anything.
    const bool wasBusy = m_cursor.busyCursor();
    m_cursor.setBusyCursor(true);
    std::string contents;
    std::string error;
    const ReadOutcome outcome = read(contents, error);
    // Read as a plain list, UTF-16 would give words of one letter; with its byte-order mark,
    // it would pass for a compressed file.
    if (outcome == ReadOutcome::Read)
        error = TextEncodingProblem(contents);
    if (outcome != ReadOutcome::Read || !error.empty()) {
        m_cursor.setBusyCursor(wasBusy);
        return Problem(outcome == ReadOutcome::Missing ? NotFound(name) : NotRead(name, error));
    }
    try {
        LoadDicBuffer(std::move(contents));
    } catch (const std::bad_alloc&) {
        // Memory may run out half-way through the list, so both parts of the store are replaced
        // together and no partial list or stray span remains.
        m_store = std::string();
        m_spans = std::vector<Span>();
        m_cursor.setBusyCursor(wasBusy);
        return Problem(NotRead(name, std::strerror(ENOMEM)));
    }
    m_cursor.setBusyCursor(wasBusy);
    // Loaded, but of no use for a puzzle: say so rather than let every search find nothing. (An
    // empty file loads as the empty list it is; the CLI refuses it with a message of its own.)
    if (EntryCount() > 0 && !HasPuzzleWords())
        m_prompter.inform(Message::Tr("Dictionary file %1 holds no words of %2 to %3 letters, so no puzzle can "
                                      "be made or solved with it.")
                              .Arg(QuotedPath(name))
                              .Arg(kMinGridSize)
                              .Arg(kMaxGridSize));
    return {};
}

bool Dictionary::HasPuzzleWords() const
{
    for (std::size_t i = 0; i < m_spans.size(); ++i) {
        const std::string_view e = Entry(i);
        // The length comes from the header and the entry's size without decoding: 2 shared letters
        // and a tail of 2 make a 4-letter word. It is capped at 99 before the cast to int.
        const std::size_t length = (Byte(e[0]) & kSharedMask) + e.size() - 1;
        if ((Byte(e[0]) & (kMarkABit | kMarkBBit | kMarkCBit)) == 0 && IsPlayableSize(static_cast<int>(std::min<std::size_t>(length, 99))))
            return true;
    }
    return false;
}

void Dictionary::LoadDicBuffer(std::string contents)
{
    ClearWords();
    if (contents.size() > kMaxFileSize)
        contents.clear();
    // An empty first line (the file starts with a line break) makes a plain list too.
    if (!contents.empty() && (Byte(contents[0]) & kFormatBit) != 0)
        LoadCompressed(contents);
    else
        LoadPlain(contents);
    BuildIndex();
}

void Dictionary::BuildIndex()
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
        // Only an entry that shares nothing can start a new letter; the others keep the initial of
        // the word before.
        int initial = prevInitial;
        if (n == 0 && e.size() > 1)
            initial = IsLower(Byte(e[1])) ? Byte(e[1]) - 'a' : -1;
        prevInitial = initial;
        if (initial > lastSeen) {
            // Letters with no words get the slot of the next one that has some: ant, bee, dog give
            // a 0, b 1, c and d 2, and the slots after d the count, 3.
            for (int slot = lastSeen + 1; slot <= initial; ++slot)
                m_letterIndex[static_cast<std::size_t>(slot)] = static_cast<std::int32_t>(i);
            lastSeen = initial;
        }
    }
    for (int slot = lastSeen + 1; slot <= 26; ++slot)
        m_letterIndex[static_cast<std::size_t>(slot)] = static_cast<std::int32_t>(count);
    m_indexStale = false;
}

std::size_t Dictionary::MarkWordsA(std::vector<std::string> words)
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
            // Only the mark bit of the header changes, so the shared count and the letters that
            // later entries decode from stay as they were. An entry marked before is counted
            // again.
            m_store[start] = static_cast<char>(Byte(m_store[start]) | kMarkABit);
            ++marked;
        }
    }
    return marked;
}

bool Dictionary::SaveCompressed(const std::string& path, std::string& error) const
{
    std::string out;
    out.reserve(m_store.size() + 2 * m_spans.size());
    for (std::size_t i = 0; i < m_spans.size(); ++i) {
        // Entries go out without padding. Made of a header with bit 7 set and letters a to z, they
        // cannot contain a line break themselves.
        out.append(Entry(i));
        out += "\r\n";
    }
    return AtomicWriteFile(path, out, error);
}

}  // namespace quadlex
