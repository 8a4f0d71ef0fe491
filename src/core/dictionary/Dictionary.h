#pragma once
// Dictionary: one word list in memory, prefix-compressed, one encoded entry per word, with an index of
// where each initial letter's words begin. Loads compressed dictionary files and plain word
// lists (told apart by the first byte), enumerates words by initial-letter range and length in
// dictionary order, answers whether a string is a word, and locates the Medium and Large lists
// through Dic.ini and the program's places (beside the executable, or where it is installed).
//
// Entry: a header byte (bit 7 always set; bits 6, 5, 4 the marks A, B, C; bits 3..0 SharedLen,
// the letters shared with the previous word) followed by the rest of the word.
#include <array>
#include <concepts>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "core/common/BusyCursor.h"
#include "core/common/FileChooser.h"
#include "core/common/Prompter.h"
#include "core/store/FileIO.h"
#include "core/store/Places.h"

namespace quadlex {

// What a load came to. Every problem is also told to the prompter at the moment it happens
// (the window shows it there); a caller without a window decides by `ok`.
struct DicLoadResult {
    // False when anything went wrong: the list could not be read, the chosen one could not be
    // stored in Dic.ini, or Dic.ini could not be read (the list then loaded is the default,
    // not necessarily the one configured).
    bool ok = true;
    std::string message;   // the first problem, as the prompter was told it; empty when ok
};

struct DecodedEntry {
    std::string Word;
    bool MarkA = false;
    bool MarkB = false;
    bool MarkC = false;
};

class Dictionary {
public:
    // `exeDir` is the folder the program runs from, with or without a trailing separator
    // (default: the running executable's folder). Reads nothing from disk.
    // `prompter` reports what can't be loaded, `files` asks for a list that is not where Dic.ini
    // says, `cursor` shows that a list is being read.
    Dictionary(Prompter& prompter, FileChooser& files, BusyCursor& cursor, std::string exeDir = {});
    // The same where the files are not all beside the executable (an installed program).
    Dictionary(Prompter& prompter, FileChooser& files, BusyCursor& cursor, Places places);
    // The same with one object that is all three (the command line's prompter, the tests').
    template <class User>
        requires std::derived_from<User, Prompter> && std::derived_from<User, FileChooser> &&
                 std::derived_from<User, BusyCursor>
    explicit Dictionary(User& user, std::string exeDir = {}) : Dictionary(user, user, user, std::move(exeDir))
    {
    }

    // Loading. The old words are gone once a load starts, whether or not it succeeds.
    DicLoadResult LoadDicFile(std::string FileName);
    // The same for an open descriptor read to its end (standard input), under the same size
    // cap; `name` stands for it in the messages.
    DicLoadResult LoadDicStream(int fd, const std::string& name);
    // Loads `contents` as if it were the whole of a file that exists and was read: the first
    // byte decides between compressed entries and a plain word list.
    void LoadDicBuffer(std::string contents);
    void BuildIndex();
    DicLoadResult LoadMediumDic();
    DicLoadResult LoadLargeDic();

    static std::string EncodeEntry(std::string_view PrevWord, std::string_view Word,
                                   bool MarkA = false, bool MarkB = false, bool MarkC = false);
    static DecodedEntry DecodeEntry(std::string_view PrevWord, std::string_view Entry);
    // Pos counts from 1; 0 means the line is used up.
    static std::string ExtractWord(std::string_view Line, int& Pos);

    // Enumeration and lookup.
    void SetRange(char FirstLetter, std::uint8_t MinLen, char LastLetter, std::uint8_t MaxLen);
    bool GetNextWord(std::string& Word, bool& MarkA, bool& MarkB, bool& MarkC);
    bool NextWholeWord(std::string& Word);
    bool IsValidWord(std::string_view Word);

    // Every unmarked word of exactly `length` letters, upper case, in dictionary order: the
    // SetRange a..z / NextWholeWord pass that the solver and generator make.
    std::vector<std::string> WholeWordsOfLength(int length);
    // Every word of exactly `length` letters, upper case, in dictionary order; with `withMarked`
    // the marked ones too, so the list is the words of that length IsValidWord accepts.
    std::vector<std::string> WordsOfLength(int length, bool withMarked);
    // Every word of up to 255 letters, marked or not, lower case, in dictionary order (a full
    // SetRange a..z / GetNextWord pass).
    std::vector<std::string> AllWords();

    // Read-only views of the store.
    std::size_t EntryCount() const;
    std::string_view Entry(std::size_t index) const;   // header byte included
    const std::array<std::int32_t, 27>& LetterIndex() const { return m_letterIndex; }
    bool IndexStale() const { return m_indexStale; }
    std::int32_t MaxWordLen() const { return m_maxWordLen; }
    const std::string& ExeDir() const { return m_places.exeDir; }
    const std::string& MediumDicPath() const { return m_mediumDicPath; }
    const std::string& LargeDicPath() const { return m_largeDicPath; }
    // The file the words in memory were read from; empty after a stream or a failed load.
    const std::string& LoadedPath() const { return m_loadedPath; }
    char RangeFirst() const { return m_rangeFirst; }
    char RangeLast() const { return m_rangeLast; }
    std::uint8_t RangeMinLen() const { return m_rangeMinLen; }
    std::uint8_t RangeMaxLen() const { return m_rangeMaxLen; }
    std::int32_t CurIndex() const { return m_curIndex; }

    // Whether the store holds an unmarked word of a length the grid can have (3 to 5): one
    // that the solver and the generator can use.
    bool HasPuzzleWords() const;

    // Lines of the last compressed load that were not taken into the store (empty lines and
    // entries that break the store's rules); 0 after a plain list.
    std::size_t SkippedEntries() const { return m_skipped; }

    // Sets MarkA on every entry whose word is in `words` (lower case); returns how many entries
    // carry it from this call. Marked words stay valid but are never whole words.
    std::size_t MarkWordsA(std::vector<std::string> words);

    // Writes the store as a compressed dictionary file, CR LF line ends. False with `error` set
    // when the file can't be written.
    bool SaveCompressed(const std::string& path, std::string& error) const;

private:
    Prompter& m_prompter;
    FileChooser& m_files;
    BusyCursor& m_cursor;
    std::array<std::int32_t, 27> m_letterIndex{};
    bool m_indexStale = true;
    std::int32_t m_maxWordLen = 0;
    Places m_places;   // read for the lists only: Dic.ini, the folders they are looked for in
    std::string m_mediumDicPath;
    std::string m_largeDicPath;
    char m_rangeFirst = 0;
    char m_rangeLast = 0;
    std::uint8_t m_rangeMinLen = 0;
    std::uint8_t m_rangeMaxLen = 0;
    std::int32_t m_curIndex = -1;
    // The word of the entry last visited: the base the next entry decodes from. Only the
    // first m_curLen bytes count; the buffer only grows, so a step never allocates.
    std::vector<char> m_curWord;
    std::size_t m_curLen = 0;
    bool m_curMarkA = false;
    bool m_curMarkB = false;
    bool m_curMarkC = false;

    // The store: one buffer of entries in order. Entry i is the bytes [start, end) of its span;
    // its tail is followed by zero bytes up to a multiple of 8, so decoding copies whole 8-byte
    // chunks without leaving the entry's own slot. Every entry decodes, in order, to a strictly
    // ascending a..z word.
    struct Span {
        std::uint32_t start;
        std::uint32_t end;
    };
    std::string m_store;
    std::vector<Span> m_spans;
    std::size_t m_skipped = 0;
    std::string m_loadedPath;

    // The one dictionary file dialog of the run: title, folder and last file name are kept
    // from one showing to the next.
    FileDialogRequest m_dialog;

    bool StepNext();   // GetNextWord without the copy: the word is left in m_curWord
    std::string_view CurWord() const { return {m_curWord.data(), m_curLen}; }
    std::optional<std::string> ShowDicDialog();
    DicLoadResult LoadDic(bool medium);
    DicLoadResult Problem(const Message& message);   // tells the prompter, returns not ok
    static Message NotFound(const std::string& name);
    static Message NotRead(const std::string& name, const std::string& error);
    // The old words gone: the state every load starts from.
    void ClearWords();
    // A load under the busy cursor: `read` fills the bytes (or says why it could not), then the
    // store is made from them or the problem told; the cursor goes back as it was.
    DicLoadResult LoadRead(const std::string& name,
                           const std::function<ReadOutcome(std::string& contents, std::string& error)>& read);
    void LoadCompressed(std::string& contents);
    void LoadPlain(std::string& contents);
    void AppendEntry(std::string_view prevWord, std::string_view word, bool markA, bool markB,
                     bool markC);
    void AppendRawEntry(std::string_view entry);
};

// The folder of the running executable, ending with a separator.
std::string ExecutableDir();

}  // namespace quadlex
