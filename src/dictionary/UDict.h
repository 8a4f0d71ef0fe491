#pragma once
// TDic: one word list in memory, prefix-compressed, one encoded entry per word, with an index of
// where each initial letter's words begin. Loads compressed dictionary files and plain word
// lists (told apart by the first byte), enumerates words by initial-letter range and length in
// dictionary order, answers whether a string is a word, and locates the Medium and Large lists
// through Dic.ini next to the executable.
//
// Entry: a header byte (bit 7 always set; bits 6, 5, 4 the marks A, B, C; bits 3..0 SharedLen,
// the letters shared with the previous word) followed by the rest of the word.
#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "common/Prompter.h"

namespace quadlex {

struct DecodedEntry {
    std::string Word;
    bool MarkA = false;
    bool MarkB = false;
    bool MarkC = false;
};

class TDic {
public:
    // `exeDir` is the folder the program runs from, with or without a trailing separator
    // (default: the running executable's folder). Reads nothing from disk.
    explicit TDic(Prompter& prompter, std::string exeDir = {});

    // Loading (Part of the store's contract: the old words are gone once a load starts).
    void LoadDicFile(std::string FileName);
    void BuildIndex();
    void LoadMediumDic();
    void LoadLargeDic();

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

    // Read-only views of the store.
    std::size_t EntryCount() const;
    std::string_view Entry(std::size_t index) const;   // header byte included
    const std::array<std::int32_t, 27>& LetterIndex() const { return m_letterIndex; }
    bool IndexStale() const { return m_indexStale; }
    std::int32_t MaxWordLen() const { return m_maxWordLen; }
    const std::string& ExeDir() const { return m_exeDir; }
    const std::string& MediumDicPath() const { return m_mediumDicPath; }
    const std::string& LargeDicPath() const { return m_largeDicPath; }
    char RangeFirst() const { return m_rangeFirst; }
    char RangeLast() const { return m_rangeLast; }
    std::uint8_t RangeMinLen() const { return m_rangeMinLen; }
    std::uint8_t RangeMaxLen() const { return m_rangeMaxLen; }
    std::int32_t CurIndex() const { return m_curIndex; }

    // Writes the store as a compressed dictionary file, CR LF line ends. False with `error` set
    // when the file can't be written.
    bool SaveCompressed(const std::string& path, std::string& error) const;

private:
    Prompter& m_prompter;
    std::array<std::int32_t, 27> m_letterIndex{};
    bool m_indexStale = true;
    std::int32_t m_maxWordLen = 0;
    std::string m_exeDir;
    std::string m_mediumDicPath;
    std::string m_largeDicPath;
    char m_rangeFirst = 0;
    char m_rangeLast = 0;
    std::uint8_t m_rangeMinLen = 0;
    std::uint8_t m_rangeMaxLen = 0;
    std::int32_t m_curIndex = -1;
    std::string m_curWord;
    std::string m_prevWord;
    // The store's layout and the dictionary file dialog's kept state are private to UDict.cpp.
};

// The folder of the running executable, ending with a separator.
std::string ExecutableDir();

}  // namespace quadlex
