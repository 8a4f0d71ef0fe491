// The dictionary: entry encoding, loading of plain and compressed files (malformed ones too),
// the letter index, ranged enumeration, the word check and the Medium/Large choice via Dic.ini.
#include <gtest/gtest.h>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <optional>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "ScriptedPrompter.h"
#include "TempDir.h"
#include "core/dictionary/Dictionary.h"
#include "core/dictionary/Inflections.h"
#include "core/store/IniFile.h"

namespace quadlex {
namespace {

namespace fs = std::filesystem;
using testing::ScriptedPrompter;
using Words = std::vector<std::string>;

// One entry: a header byte and its tail (a plain "\x80cat" literal would read \x80ca as hex).
std::string E(unsigned header, std::string_view tail)
{
    // The cast keeps the byte's bits where plain char is signed. In the header 0x80 is the format
    // bit, 0x40, 0x20 and 0x10 are marks A, B and C, and the low four bits count the letters taken
    // over from the previous word. So E(0xF2, "r") after "eat" is "ea" + "r" with all three marks
    // set.
    std::string entry(1, static_cast<char>(header));
    entry.append(tail);
    return entry;
}

// The separator goes between lines, not after the last one. A caller that wants a final line end
// adds it, so the loader can be tested with and without one.
std::string Join(const Words& lines, const std::string& sep)
{
    std::string out;
    for (std::size_t i = 0; i < lines.size(); ++i) {
        if (i > 0)
            out.append(sep);
        out.append(lines[i]);
    }
    return out;
}

// Makes raw entries readable in a failure message: a..z stay as they are and every other byte
// becomes a hex escape, so E(0x83, "s") prints as \x83s. Reading through unsigned char matters,
// since a negative char converted to int would print as ffffff83. Hex digits are not padded.
std::string Visible(std::string_view bytes)
{
    std::ostringstream out;
    for (unsigned char c : bytes) {
        if (c >= 'a' && c <= 'z')
            out << c;
        else
            out << "\\x" << std::hex << static_cast<int>(c) << std::dec;
    }
    return out.str();
}

// The raw stored bytes, header included. Tests use these where the way a word is encoded matters,
// because two different encodings can decode to the same word.
Words StoreEntries(const Dictionary& dic)
{
    Words out;
    for (std::size_t i = 0; i < dic.EntryCount(); ++i)
        out.emplace_back(dic.Entry(i));
    return out;
}

// Every word of the store in enumeration order, marks ignored.
Words AllWords(Dictionary& dic)
{
    Words out;
    // Lengths are eight-bit here, so 255 is the widest range there is. A longer word can be in the
    // loaded text and still not show up in this list.
    dic.SetRange('a', 0, 'z', 255);
    std::string w;
    bool a = false, b = false, c = false;
    while (dic.GetNextWord(w, a, b, c))
        out.push_back(w);
    return out;
}

// Reads one range to its end. Marked words are included, since GetNextWord reports marks instead
// of skipping. The dictionary keeps this range and stands at its end afterwards; the tests on
// position and range build on that.
Words Enumerate(Dictionary& dic, char first, std::uint8_t minLen, char last, std::uint8_t maxLen)
{
    Words out;
    dic.SetRange(first, minLen, last, maxLen);
    std::string w;
    bool a = false, b = false, c = false;
    while (dic.GetNextWord(w, a, b, c))
        out.push_back(w);
    return out;
}

// The store's invariants: strictly ascending a..z words, each letter's block holding exactly
// the words of that letter.
void ExpectSoundStore(const Dictionary& dic)
{
    // An entry can be decoded only with the word before it, so the walk has to start at entry 0
    // and carry each decoded word along. The ASSERTs leave this helper, not the calling test,
    // which goes on with its next line.
    std::string prev;
    const auto& slots = dic.LetterIndex();
    for (std::size_t i = 0; i < dic.EntryCount(); ++i) {
        const std::string word = Dictionary::DecodeEntry(prev, dic.Entry(i)).Word;
        ASSERT_FALSE(word.empty()) << "entry " << i;
        for (char c : word)
            ASSERT_TRUE(c >= 'a' && c <= 'z') << Visible(word);
        if (i > 0) {
            // Strictly less, so a repeated word fails here as well as one out of order.
            ASSERT_LT(prev, word) << "entry " << i;
        }
        // The two checks above make this index valid: the word has a first letter and it lies in
        // a..z. For z the upper bound below is slot 26, the end slot.
        const int letter = word[0] - 'a';
        // A letter's slot holds the index of its first entry, and the next slot is one past its
        // last. With cat, cats, cattle, dog, ear the slots of c, d and e are 0, 3 and 4, so
        // "cattle" at index 2 must satisfy 0 <= 2 < 3.
        ASSERT_GE(static_cast<std::int32_t>(i), slots[static_cast<std::size_t>(letter)]);
        ASSERT_LT(static_cast<std::int32_t>(i), slots[static_cast<std::size_t>(letter + 1)]);
        prev = word;
    }
    // For an empty store the loop checks nothing, and this line still demands an end slot of 0.
    EXPECT_EQ(slots[26], static_cast<std::int32_t>(dic.EntryCount()));
}

using testing::TempDir;


// In store order. Three words share "cat", so shared letters come into play, and the lengths 3, 4,
// 6, 3, 3 let a range pick by length as well as by initial letter.
const Words kFive = {"cat", "cats", "cattle", "dog", "ear"};

// kFive encoded by hand. "cats" takes 3 letters from "cat" and adds "s"; "cattle" takes 3 from
// "cats", its direct predecessor, and adds "tle"; "dog" and "ear" share nothing and are written
// out.
std::string FiveCompressed()
{
    return Join({E(0x80, "cat"), E(0x83, "s"), E(0x83, "tle"), E(0x80, "dog"), E(0x80, "ear")},
                "\r\n") + "\r\n";
}

// ---- Entries ---------------------------------------------------------------------------------

TEST(DicEntry, EncodeAndDecodeRoundTrip)
{
    // Longer than the 15 letters that four bits can count. The last row's words have 20 letters in
    // common, but the entry shares "abcdefghijklmno" and repeats "pqrst" in its tail.
    const std::string twenty = "abcdefghijklmnopqrst";
    struct Case {
        const char* name;
        std::string prev, word;
        bool a, b, c;
        std::string entry;
    } cases[] = {
        {"first word", "", "cat", false, false, false, E(0x80, "cat")},
        {"extension", "cat", "cats", false, false, false, E(0x83, "s")},
        {"shares with a shorter word", "cats", "cattle", false, false, false, E(0x83, "tle")},
        {"new initial letter", "cattle", "dog", false, false, false, E(0x80, "dog")},
        {"mark A", "", "ear", true, false, false, E(0xC0, "ear")},
        {"mark B", "", "ear", false, true, false, E(0xA0, "ear")},
        {"mark C", "", "ear", false, false, true, E(0x90, "ear")},
        {"all marks with shared letters", "eat", "ear", true, true, true, E(0xF2, "r")},
        {"shared length capped at 15", twenty + "a", twenty + "b", false, false, false,
         E(0x8F, "pqrstb")},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const std::string entry = Dictionary::EncodeEntry(c.prev, c.word, c.a, c.b, c.c);
        EXPECT_EQ(Visible(entry), Visible(c.entry));
        // Decoding needs the same previous word that encoding was given; with another one the
        // shared letters would come out differently.
        const DecodedEntry d = Dictionary::DecodeEntry(c.prev, entry);
        EXPECT_EQ(d.Word, c.word);
        EXPECT_EQ(d.MarkA, c.a);
        EXPECT_EQ(d.MarkB, c.b);
        EXPECT_EQ(d.MarkC, c.c);
    }
}

TEST(DicEntry, DecodeToleratesBrokenEntries)
{
    // A shared length beyond the previous word takes all of it; an empty entry is no word.
    EXPECT_EQ(Dictionary::DecodeEntry("ca", E(0x85, "t")).Word, "cat");
    // With no tail the word is just the shared part, here the first 2 letters of "cat". The loader
    // is stricter and leaves out such a line, as the malformed-entry cases show.
    EXPECT_EQ(Dictionary::DecodeEntry("cat", E(0x82, "")).Word, "ca");
    // There is no header byte to read, so neither letters of the previous word nor marks may be
    // taken over.
    const DecodedEntry empty = Dictionary::DecodeEntry("cat", "");
    EXPECT_EQ(empty.Word, "");
    EXPECT_FALSE(empty.MarkA || empty.MarkB || empty.MarkC);
}

TEST(DicEntry, ExtractWordCutsRunsOfLowerCaseLetters)
{
    struct Case {
        const char* line;
        Words words;
    } cases[] = {
        {"don't", {"don", "t"}},
        {"cat a", {"cat", "a"}},
        {"a", {"a"}},
        {"cat,", {"cat"}},
        {"na\xC3\xAFve", {"na", "ve"}},   // an accented letter splits the word
        {"Cat", {"at"}},                   // the caller folds the case first
        {" ,-12 ", {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.line);
        Words got;
        const std::string line = c.line;
        // Positions count from 1, and ExtractWord moves the position itself. In "don't" the first
        // call returns "don" and sets 5, the second returns "t" and sets 7, which is past the 5
        // characters and ends the loop. A position of 0 ends it too.
        int pos = 1;
        while (pos > 0 && pos <= static_cast<int>(line.size())) {
            std::string w = Dictionary::ExtractWord(line, pos);
            // A rest without letters yields an empty string, as the whole line " ,-12 " does; that
            // is not counted as a word.
            if (!w.empty())
                got.push_back(w);
        }
        EXPECT_EQ(got, c.words);
    }
}

TEST(DicEntry, ExtractWordPositions)
{
    int pos = 1;
    EXPECT_EQ(Dictionary::ExtractWord("cat a", pos), "cat");
    EXPECT_EQ(pos, 5);   // two past the run: over the blank that ended it
    EXPECT_EQ(Dictionary::ExtractWord("cat a", pos), "a");
    // The run ended at the end of the line, with no separator after it, yet the position still
    // goes two past it: the letter is at 5, so 7.
    EXPECT_EQ(pos, 7);
    pos = 3;
    EXPECT_EQ(Dictionary::ExtractWord("ab  ", pos), "");
    EXPECT_EQ(pos, 0);   // nothing left
    pos = 0;
    // Position 0 means finished, and a further call keeps it there even though the line has
    // letters.
    EXPECT_EQ(Dictionary::ExtractWord("cat", pos), "");
    EXPECT_EQ(pos, 0);
    pos = 2;
    EXPECT_EQ(Dictionary::ExtractWord("", pos), "");
    EXPECT_EQ(pos, 2);   // an empty line leaves the position alone
}

// ---- Loading ---------------------------------------------------------------------------------

TEST(DicLoad, PlainListIsFoldedSortedAndDeduplicated)
{
    const std::string twenty = "abcdefghijklmnopqrst";
    struct Case {
        const char* name;
        // Raw file bytes. Where a hex escape is followed by a letter that is also a hex digit, the
        // literal is split in two, or the "d" of "dog" would be read into the escape.
        std::string contents;
        // The expected words in store order, which is not the order of the text: "cat a" gives "a"
        // before "cat".
        Words words;
    } cases[] = {
        {"case folded, repeat dropped", "Cat\ncat\nCATS", {"cat", "cats"}},
        {"apostrophe splits", "don't", {"don", "t"}},
        {"one-letter line", "a\n", {"a"}},
        {"several words on a line", "cat a", {"a", "cat"}},
        {"any separators", "12 dog-cat,\tCAT;emu", {"cat", "dog", "emu"}},
        {"accented letter splits", "caf\xC3\xA9 na\xC3\xAFve", {"caf", "na", "ve"}},
        {"line ends CR LF and LF", "cat\r\ndog\near\r\n", {"cat", "dog", "ear"}},
        {"a lone CR is dropped and its neighbours join", "cat\rdog\r ear", {"catdog", "ear"}},
        {"CRs before byte 26 at a line start", "cat\n\r\r\x1a" "dog", {"cat"}},
        {"first line empty", "\ncat", {"cat"}},
        {"empty file", "", {}},
        {"no letters", "123 456\n", {}},
        {"byte 26 at a line start ends the file", "cat\n\x1a" "dog\nemu", {"cat"}},
        {"byte 26 inside a line ends the line", "cat\x1a" "dog\nemu", {"cat", "emu"}},
        {"long word twice stored once", twenty + "\n" + twenty, {twenty}},
        {"word before its extensions", "cattle cats cat", {"cat", "cats", "cattle"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ScriptedPrompter prompter;
        Dictionary dic(prompter, "/tmp");
        dic.LoadDicBuffer(c.contents);
        EXPECT_EQ(AllWords(dic), c.words);
        // Separators, empty lines and repeats in a plain list do not count as skipped entries. In
        // a compressed file empty lines and repeats do.
        EXPECT_EQ(dic.SkippedEntries(), 0u);
        ExpectSoundStore(dic);
        // Loading from a buffer is silent, even when the text holds no word at all.
        EXPECT_TRUE(prompter.Log.empty());
    }
}

TEST(DicLoad, PlainListEncodesAgainstThePreviousWord)
{
    ScriptedPrompter prompter;
    Dictionary dic(prompter, "/tmp");
    // Folding gives cat, cat, cats. The repeat goes, and "cats" is stored as 3 shared letters plus
    // "s".
    dic.LoadDicBuffer("Cat\ncat\nCATS");
    EXPECT_EQ(StoreEntries(dic), (Words{E(0x80, "cat"), E(0x83, "s")}));

    const std::string twenty = "abcdefghijklmnopqrst";
    // A second load on the same object replaces the first list. The two words share 20 letters,
    // the header can say 15, so the tail starts again at "p".
    dic.LoadDicBuffer(twenty + "a " + twenty + "b");
    EXPECT_EQ(StoreEntries(dic), (Words{E(0x80, twenty + "a"), E(0x8F, "pqrstb")}));
    EXPECT_EQ(AllWords(dic), (Words{twenty + "a", twenty + "b"}));
}

TEST(DicLoad, LetterIndexAndLongestWord)
{
    ScriptedPrompter prompter;
    Dictionary dic(prompter, "/tmp");
    // Before the first load no index has been built for this store.
    EXPECT_TRUE(dic.IndexStale());
    // Sorted this is cattle, cot, dig, dog: c takes entries 0 and 1, d takes 2 and 3. The longest
    // word is "cattle" with 6 letters.
    dic.LoadDicBuffer("dog cot cattle dig");
    EXPECT_FALSE(dic.IndexStale());
    EXPECT_EQ(dic.MaxWordLen(), 6);
    const auto& slots = dic.LetterIndex();
    // A letter without words has an empty block that starts where the next one does, so a and b
    // have the same slot as c.
    for (int s = 0; s <= 2; ++s)
        EXPECT_EQ(slots[static_cast<std::size_t>(s)], 0) << "slot " << s;   // a, b, c
    EXPECT_EQ(slots[3], 2);                                                  // d
    for (int s = 4; s <= 26; ++s)
        EXPECT_EQ(slots[static_cast<std::size_t>(s)], 4) << "slot " << s;   // e..z and end

    // Loading an empty text must also reset the index and the longest length left by the words
    // before.
    dic.LoadDicBuffer("");
    for (std::int32_t slot : dic.LetterIndex())
        EXPECT_EQ(slot, 0);
    EXPECT_EQ(dic.MaxWordLen(), 0);
}

TEST(DicLoad, CompressedFileIsTakenOverUnchanged)
{
    // A compressed file comes with its order and its marks: mark A on "cats", mark C on "dog",
    // mark B on "ear". The three cases differ in their line ends alone. A lone CR ends a line
    // here, whereas in a plain list it is dropped and joins its neighbours.
    const Words lines = {E(0x80, "cat"), E(0xC3, "s"), E(0x83, "tle"), E(0x80, "cow"),
                         E(0x90, "dog"), E(0xA0, "ear")};
    struct Case {
        const char* name;
        std::string contents;
    } cases[] = {
        {"CR LF", Join(lines, "\r\n") + "\r\n"},
        {"LF, no final line end", Join(lines, "\n")},
        {"CR", Join(lines, "\r")},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ScriptedPrompter prompter;
        Dictionary dic(prompter, "/tmp");
        dic.LoadDicBuffer(c.contents);
        // "cow" after "cattle" shares "c" but is stored with SharedLen 0: kept as written.
        EXPECT_EQ(StoreEntries(dic), lines);
        // An entry that shares fewer letters than it could is valid and is not counted as skipped.
        EXPECT_EQ(dic.SkippedEntries(), 0u);
        ExpectSoundStore(dic);
    }
}

TEST(DicLoad, LeadingHighByteMeansCompressed)
{
    ScriptedPrompter prompter;
    Dictionary dic(prompter, "/tmp");
    // A byte-order mark makes a compressed file: the plain words after it are no entries.
    dic.LoadDicBuffer("\xEF\xBB\xBF" "cat\ndog\n");
    // The first line starts with a high byte but continues with bytes that are no letters, and
    // "dog" lacks the format bit, so neither line gives a word.
    EXPECT_EQ(AllWords(dic), Words{});
    EXPECT_FALSE(dic.IsValidWord("dog"));
    // With a line end after the mark, the mark is a bad line of its own. "cat" shares no letters
    // with it and loads normally.
    dic.LoadDicBuffer("\xEF\xBB\xBF\r\n" + E(0x80, "cat") + "\r\n");
    EXPECT_EQ(AllWords(dic), Words{"cat"});
}

TEST(DicLoad, MalformedCompressedEntriesAreLeftOut)
{
    struct Case {
        const char* name;
        // One string per line of the file. The test joins them with CR LF, so an empty string
        // becomes an empty line.
        Words lines;
        Words words;
        // Counts each line that gave no new word, whatever the reason: empty, bad letters, no
        // format bit, wrong order or a repeat. A shared length that is too large also drops the
        // line here, although DecodeEntry alone would make "cat" of 0x85 "t" after "ca".
        std::size_t skipped;
    } cases[] = {
        {"empty lines", {E(0x80, "cat"), "", "", E(0x80, "dog")}, {"cat", "dog"}, 2},
        {"header byte alone", {E(0x80, "cat"), E(0x83, ""), E(0x83, "s")}, {"cat", "cats"}, 1},
        {"upper-case letter", {E(0x80, "cat"), E(0x80, "dOg"), E(0x80, "emu")}, {"cat", "emu"}, 1},
        {"digit and high byte", {E(0x80, "c4t"), E(0x80, "d\xFF"), E(0x80, "emu")}, {"emu"}, 2},
        {"initial letter outside a..z", {E(0x80, "{ab"), E(0x80, "\x60" "b"), E(0x80, "cat")},
         {"cat"}, 2},
        {"line without the format bit", {E(0x80, "cat"), "dog", E(0x80, "emu")}, {"cat", "emu"}, 1},
        {"out of order", {E(0x80, "dog"), E(0x80, "cat"), E(0x80, "emu")}, {"dog", "emu"}, 1},
        {"repeated word", {E(0x80, "cat"), E(0x80, "cat"), E(0x83, "s")}, {"cat", "cats"}, 1},
        {"shared length beyond the previous word", {E(0x80, "ca"), E(0x85, "t"), E(0x80, "dog")},
         {"ca", "dog"}, 1},
        {"first entry shares letters", {E(0x83, "cat"), E(0x80, "dog")}, {"dog"}, 1},
        // The next line decodes from the broken word it was written after, not from "cat".
        {"line after a broken one", {E(0x80, "cat"), E(0x80, "d\xFF"), E(0x82, "z")}, {"cat"}, 2},
        {"valid line after a dropped one", {E(0x80, "cats"), E(0x82, ""), E(0x82, "tx")},
         {"cats", "catx"}, 1},
        // "cbx" shares "cb" with the dropped "cb{", and only "c" with "cats": stored re-encoded.
        {"line sharing letters with a dropped one", {E(0x80, "cats"), E(0x81, "b{"), E(0x82, "x")},
         {"cats", "cbx"}, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ScriptedPrompter prompter;
        Dictionary dic(prompter, "/tmp");
        dic.LoadDicBuffer(Join(c.lines, "\r\n") + "\r\n");
        EXPECT_EQ(AllWords(dic), c.words);
        EXPECT_EQ(dic.SkippedEntries(), c.skipped);
        // Leaving lines out must not break the store: what remains has to be decodable in
        // sequence, ascending and indexed by letter.
        ExpectSoundStore(dic);
        // Enumeration and lookup are checked separately, since a word can come up in a full walk
        // and still be missed by a search that starts from the letter index.
        for (const std::string& w : c.words)
            EXPECT_TRUE(dic.IsValidWord(w)) << w;
    }
}

TEST(DicLoad, MissingFileEmptiesTheStoreAndSaysSo)
{
    TempDir dir;
    // A regular file. The second path treats it as a folder, which the system refuses with a
    // different error than an absent file; both are reported as not found.
    dir.Write("file", "x");
    for (const std::string& name : {dir.Path("absent.dic"), dir.Path("file/under.dic")}) {
        SCOPED_TRACE(name);
        ScriptedPrompter prompter;
        Dictionary dic(prompter, dir.Dir());
        // Gives the store something to lose, so that the empty results below come from the failed
        // load.
        dic.LoadDicBuffer("cat dog ear");
        const auto slotsBefore = dic.LetterIndex();
        dic.LoadDicFile(name);
        EXPECT_EQ(prompter.Informs, Words{"Dictionary file " + name + " not found"});
        EXPECT_EQ(dic.EntryCount(), 0u);
        EXPECT_EQ(dic.LetterIndex(), slotsBefore);   // describes the old list, but nothing is read
        EXPECT_FALSE(dic.IsValidWord("dog"));
        EXPECT_EQ(Enumerate(dic, 'a', 0, 'z', 255), Words{});
        // The slot of d kept from the old list is 1 while the store now has 0 entries. Enumeration
        // has to heed the entry count and not just the slots.
        EXPECT_EQ(Enumerate(dic, 'd', 3, 'd', 3), Words{});
    }
}

TEST(DicLoad, UnreadableFileReportsTheSystemError)
{
    // Permission bits do not stop root, so the error this test waits for would not occur.
    if (::geteuid() == 0)
        GTEST_SKIP() << "root reads every file";
    TempDir dir;
    const std::string path = dir.Write("locked.dic", "cat dog");
    fs::permissions(path, fs::perms::none);
    ScriptedPrompter prompter;
    Dictionary dic(prompter, dir.Dir());
    dic.LoadDicBuffer("emu");
    dic.LoadDicFile(path);
    // The message has two parts parted by a carriage return: what failed with which file, then the
    // system's cause.
    EXPECT_EQ(prompter.Informs, Words{"Dictionary file " + path + " could not be read\rPermission denied"});
    EXPECT_EQ(dic.EntryCount(), 0u);
    // The busy cursor has to be off again after a failed read too.
    EXPECT_FALSE(prompter.Busy);
}

// A path that names something other than a readable file of words is refused at once, with
// the file and the cause in the message; the old words are gone, nothing blocks or fills memory.
TEST(DicLoad, UnusableFileIsRefusedWithItsCause)
{
    TempDir dir;
    fs::create_directory(dir.Path("folder.dic"));
    // A named pipe that nobody writes to.
    ASSERT_EQ(::mkfifo(dir.Path("fifo.dic").c_str(), 0600), 0);
    // Each link names the other, relative to the folder they are in, so resolving either one never
    // reaches a file.
    fs::create_symlink("loop2.dic", dir.Path("loop1.dic"));
    fs::create_symlink("loop1.dic", dir.Path("loop2.dic"));
    {
        // Creates an empty file and closes it at once, because resize_file needs a file that
        // exists.
        std::ofstream(dir.Path("huge.dic"));
        // 256 * 2^20 + 1 = 268,435,457 bytes, one more than the limit, so the case sits right at
        // the boundary.
        fs::resize_file(dir.Path("huge.dic"), (std::uintmax_t{256} << 20) + 1);   // sparse
    }
    // As an editor saves "Unicode": with its byte-order mark (which would pass for a
    // compressed file), and without it, little and big endian.
    dir.Write("utf16.txt", std::string("\xFF\xFEt\0u\0b\0\n\0", 10));
    dir.Write("utf16le.txt", std::string("t\0u\0b\0\n\0", 8));
    dir.Write("utf16be.txt", std::string("\0t\0u\0b\0\n", 8));
    // NULs throughout, unlike UTF-16, where NUL bytes alternate with letters. This gets its own
    // message about a damaged file.
    dir.Write("zeros.txt", std::string(512, '\0'));
    const std::string utf16 =
        "The file is not in a supported encoding (it looks like UTF-16); save it as UTF-8 or ASCII text";
    const struct {
        std::string name;
        std::string cause;
    } cases[] = {
        {"folder.dic", "Is a directory"},
        {"fifo.dic", "Not a regular file: it is a FIFO (named pipe)"},
        {"loop1.dic", "Too many levels of symbolic links"},
        {"huge.dic", "File too large (over 256 MiB)"},
        {"utf16.txt", utf16},
        {"utf16le.txt", utf16},
        {"utf16be.txt", utf16},
        {"zeros.txt", "The file is damaged: it begins with NUL bytes where its text should be, as a crash or a "
                      "full disk can leave a file. Restore it from a copy, or remove it."},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        ScriptedPrompter prompter;
        Dictionary dic(prompter, dir.Dir());
        dic.LoadDicBuffer("emu");
        ::alarm(10);   // a FIFO opened for reading would wait for a writer for ever
        // If this call blocked, the alarm signal would end the whole test process after ten
        // seconds; the call after it cancels the alarm once the load has returned.
        dic.LoadDicFile(dir.Path(c.name));
        ::alarm(0);
        EXPECT_EQ(prompter.Informs,
                  Words{"Dictionary file " + dir.Path(c.name) + " could not be read\r" + c.cause});
        // "emu" was loaded before, so a count of 0 shows that a refused file also clears the old
        // list.
        EXPECT_EQ(dic.EntryCount(), 0u);
        EXPECT_FALSE(prompter.Busy);
    }
}

// A list that loads but has no word a grid can take says so: every search would find nothing.
TEST(DicLoad, AListWithoutWordsOfThreeToFiveLettersIsWarnedAbout)
{
    // The warning depends on unmarked words of 3 to 5 letters. In the third case "cat" has the
    // right length but carries mark A (0xC0), and the other two words have 2 and 9 letters, so it
    // is warned about like a list of unsuitable lengths.
    const struct {
        const char* name;
        std::string text;
        bool warned;
    } cases[] = {
        {"empty: the list it is, as before", "", false},
        {"short and long words only", "a at be quokka wombats\n", true},
        {"its 3-letter words marked", "\x80" "ab\r\n\xC0" "cat\r\n\x80" "dromedary\r\n", true},
        {"a word of 3", "a cat\n", false},
        {"a word of 5", "at quack\n", false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        TempDir dir;
        const std::string path = dir.Write("list.txt", c.text);
        ScriptedPrompter prompter;
        Dictionary dic(prompter, dir.Dir());
        // The warning does not turn the load into a failure: the result is ok in the warned cases
        // as well.
        EXPECT_TRUE(dic.LoadDicFile(path).ok);
        EXPECT_EQ(prompter.Informs,
                  c.warned ? Words{"Dictionary file " + path +
                                   " holds no words of 3 to 5 letters, so no puzzle can be made or solved with it."}
                           : Words{});
    }
}

// Repeats are dropped while the list is read, more often than once when it holds more words
// than one round keeps: every distinct word still comes out once, in order.
TEST(DicLoad, PlainListWithManyRepeatsKeepsEveryDistinctWordOnce)
{
    // Three kinds of line in turn, a million of each, hold four million words but just three
    // distinct ones. Byte 26 inside the third kind ends that line, so "skipped" must not turn up
    // among the words.
    std::string text;
    for (int i = 0; i < 3'000'000; ++i)
        text += (i % 3 == 0) ? "a\n" : (i % 3 == 1) ? "Bc\r\n" : "a b\x1a skipped\n";
    ScriptedPrompter prompter;
    Dictionary dic(prompter, "/");
    dic.LoadDicBuffer(text);
    EXPECT_EQ(AllWords(dic), (Words{"a", "b", "bc"}));
    ExpectSoundStore(dic);
}

TEST(DicLoad, EmptyNameAsksWithTheDictionaryDialog)
{
    TempDir dir;
    const std::string file = dir.Write("words.txt", "cat dog");
    ScriptedPrompter prompter;
    Dictionary dic(prompter, dir.Dir());

    // The scripted answer for the next file dialog; nullopt stands for a cancel.
    prompter.FileAnswers = {std::nullopt};
    dic.LoadDicFile("");
    // The name is still empty after the cancel, hence the two blanks in a row.
    EXPECT_EQ(prompter.Informs, Words{"Dictionary file  not found"});
    // ASSERT rather than EXPECT, since the next line reads element 0.
    ASSERT_EQ(prompter.FileDialogs.size(), 1u);
    const FileDialogRequest& dialog = prompter.FileDialogs[0];
    EXPECT_EQ(dialog.title, "Select a dictionary");
    EXPECT_EQ(dialog.fileName, "");
    EXPECT_EQ(dialog.defaultExt, "*.dic");
    const std::vector<std::pair<std::string, std::string>> filters = {
        {"Dictionaries (*.dic)", "*.dic"}, {"Text files (*.txt)", "*.txt"}, {"Any file (*.*)", "*.*"}};
    EXPECT_EQ(dialog.filters, filters);

    // The same empty name, this time answered with a file, which is then loaded.
    prompter.FileAnswers = {file};
    dic.LoadDicFile("");
    EXPECT_TRUE(dic.IsValidWord("dog"));

    // After a cancel the dialog still holds the file chosen before, and that file is loaded.
    prompter.FileAnswers = {std::nullopt};
    // Empties the store so that finding "cat" below proves that the file was read again.
    dic.LoadDicBuffer("");
    dic.LoadDicFile("");
    EXPECT_EQ(prompter.FileDialogs.back().fileName, file);
    EXPECT_TRUE(dic.IsValidWord("cat"));
    // Still just the message from the first cancel; the second cancel had a file to fall back on
    // and reported nothing.
    EXPECT_EQ(prompter.Informs.size(), 1u);
    EXPECT_EQ(prompter.Unexpected, "");
}

TEST(DicLoad, EveryLoadReadsTheFileAndReplacesTheStore)
{
    TempDir dir;
    const std::string a = dir.Write("a.txt", "cat dog");
    // One plain and one compressed list on the same object: the format is found out anew at each
    // load and does not stick from the one before.
    const std::string b = dir.Write("b.dic", FiveCompressed());
    ScriptedPrompter prompter;
    Dictionary dic(prompter, dir.Dir());
    dic.LoadDicFile(a);
    EXPECT_EQ(AllWords(dic), (Words{"cat", "dog"}));
    dic.LoadDicFile(b);
    EXPECT_EQ(AllWords(dic), kFive);
    // New contents under a path that was loaded a moment ago. A list remembered by its name would
    // still give the five old words.
    dir.Write("b.dic", E(0x80, "emu") + "\r\n");
    dic.LoadDicFile(b);
    EXPECT_EQ(AllWords(dic), Words{"emu"});
    EXPECT_TRUE(prompter.Log.empty());
}

// Records the busy cursor as it is switched.
class CursorPrompter : public ScriptedPrompter {
public:
    // The values in call order. The final state alone could not show that the cursor was switched
    // on in between.
    std::vector<bool> Switches;
    void setBusyCursor(bool busy) override
    {
        Switches.push_back(busy);
        // Passed on to the base class, so that this prompter otherwise behaves like the scripted
        // one.
        ScriptedPrompter::setBusyCursor(busy);
    }
};

TEST(DicLoad, BusyCursorIsShownAndPutBack)
{
    TempDir dir;
    const std::string file = dir.Write("words.txt", "cat");
    for (bool before : {false, true}) {
        SCOPED_TRACE(before);
        CursorPrompter prompter;
        // With true the caller is already showing the busy cursor before the load begins.
        prompter.Busy = before;
        Dictionary dic(prompter, dir.Dir());
        dic.LoadDicFile(file);
        // The second switch restores the earlier state instead of simply turning the cursor off:
        // {true, false} when it was off, {true, true} when it was on.
        EXPECT_EQ(prompter.Switches, (std::vector<bool>{true, before}));
        dic.LoadDicFile(dir.Path("absent"));   // nothing to read: the cursor is left alone
        // Still the two switches of the first load.
        EXPECT_EQ(prompter.Switches.size(), 2u);
    }
}

// A list read from an open descriptor (standard input) loads as the same bytes in a file do:
// the first byte tells compressed from plain; a descriptor that can't be read says why.
TEST(DicLoad, StreamLoadsAsAFileDoes)
{
    // Both texts hold the words of kFive, the plain one in another order and with a capital, so
    // one expected list serves for both.
    for (const std::string& bytes : {FiveCompressed(), std::string("Ear dog\ncattle cats cat\n")}) {
        SCOPED_TRACE(Visible(bytes));
        int fds[2];
        ASSERT_EQ(::pipe(fds), 0);
        // The few bytes fit into the pipe's buffer, so the write finishes although nobody reads
        // yet. The write end is then closed, without which the loader would wait for more input
        // instead of seeing the end.
        ASSERT_EQ(::write(fds[1], bytes.data(), bytes.size()), static_cast<ssize_t>(bytes.size()));
        ::close(fds[1]);
        ScriptedPrompter prompter;
        // The program folder does not exist, which shows that loading from a descriptor needs
        // nothing from it.
        Dictionary dic(prompter, "/nonexistent/");
        // The second argument is the name used in messages; the bytes come from the descriptor.
        EXPECT_TRUE(dic.LoadDicStream(fds[0], "-").ok);
        ::close(fds[0]);
        EXPECT_EQ(dic.AllWords(), kFive);
        EXPECT_TRUE(prompter.Informs.empty());
        EXPECT_FALSE(prompter.Busy);
    }
    TempDir dir;
    // A folder can be opened for reading, but reading bytes from it fails, which gives a
    // descriptor with a predictable error.
    const int folder = ::open(dir.Dir().c_str(), O_RDONLY | O_DIRECTORY);
    ASSERT_GE(folder, 0);
    ScriptedPrompter prompter;
    Dictionary dic(prompter, dir.Dir());
    dic.LoadDicBuffer("emu");
    const DicLoadResult result = dic.LoadDicStream(folder, "-");
    ::close(folder);
    EXPECT_FALSE(result.ok);
    EXPECT_EQ(prompter.Informs, Words{"Dictionary file - could not be read\rIs a directory"});
    // As with files, a failed load leaves no old words behind.
    EXPECT_EQ(dic.EntryCount(), 0u);
}

// ---- Enumeration and lookup ------------------------------------------------------------------

TEST(DicEnum, RangesOfInitialLetterAndLength)
{
    struct Case {
        const char* name;
        char first;
        std::uint8_t minLen;
        char last;
        std::uint8_t maxLen;
        Words words;
    } cases[] = {
        {"a..z, 3 letters", 'a', 3, 'z', 3, {"cat", "dog", "ear"}},
        {"c..c, 4 to 6 letters", 'c', 4, 'c', 6, {"cats", "cattle"}},
        {"d..c", 'd', 1, 'c', 255, {}},
        {"upper case like lower case", 'A', 3, 'Z', 3, {"cat", "dog", "ear"}},
        {"mixed case", 'C', 4, 'c', 6, {"cats", "cattle"}},
        {"digit first", '1', 3, 'z', 3, {}},
        {"digit last", 'a', 3, '9', 3, {}},
        {"shortest above longest", 'a', 5, 'z', 4, {}},
        {"letter without words", 'b', 0, 'b', 255, {}},
        {"up to the last letter with words", 'a', 0, 'd', 255, {"cat", "cats", "cattle", "dog"}},
        {"from a later letter to z", 'e', 0, 'z', 255, {"ear"}},
        {"everything", 'a', 0, 'z', 255, kFive},
    };
    // One dictionary serves all the cases, so each range also has to start correctly from wherever
    // the case before left the position.
    ScriptedPrompter prompter;
    Dictionary dic(prompter, "/tmp");
    dic.LoadDicBuffer(FiveCompressed());
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(Enumerate(dic, c.first, c.minLen, c.last, c.maxLen), c.words);
        // Once at its end the enumeration stays there.
        std::string w = "unchanged";
        bool a = false, b = false, m = false;
        // Both calls must return false and leave the word alone, so a caller can't take an old
        // value for a new word.
        EXPECT_FALSE(dic.GetNextWord(w, a, b, m));
        EXPECT_FALSE(dic.NextWholeWord(w));
        EXPECT_EQ(w, "unchanged");
    }
}

TEST(DicEnum, NothingBeforeTheFirstRange)
{
    ScriptedPrompter prompter;
    Dictionary dic(prompter, "/tmp");
    dic.LoadDicBuffer(FiveCompressed());
    std::string w;
    bool a = false, b = false, c = false;
    // Loading a list sets no range, so there is nothing to enumerate until SetRange is called.
    EXPECT_FALSE(dic.GetNextWord(w, a, b, c));
    EXPECT_FALSE(dic.NextWholeWord(w));

    // A non-letter range ends the enumeration and keeps the range that was set.
    dic.SetRange('a', 3, 'z', 3);
    // Moves into the range first, so that the position checked below is one that the next call has
    // changed.
    ASSERT_TRUE(dic.GetNextWord(w, a, b, c));
    dic.SetRange('a', 1, '#', 9);
    // 5 is the entry count, one past the last entry, which is where an enumeration counts as
    // ended.
    EXPECT_EQ(dic.CurIndex(), 5);
    // The refused call asked for lengths 1 to 9; the old 3 to 3 has to survive along with the
    // letters.
    EXPECT_EQ(dic.RangeFirst(), 'a');
    EXPECT_EQ(dic.RangeLast(), 'z');
    EXPECT_EQ(dic.RangeMinLen(), 3);
    EXPECT_EQ(dic.RangeMaxLen(), 3);
    EXPECT_FALSE(dic.GetNextWord(w, a, b, c));
}

TEST(DicEnum, MarkedEntriesAreReportedAndSkippedAsWholeWords)
{
    ScriptedPrompter prompter;
    Dictionary dic(prompter, "/tmp");
    // The list has one word for each mark: 0xC3 is mark A with 3 shared letters, 0xA3 mark B with
    // 3, 0x90 mark C with none.
    dic.LoadDicBuffer(Join({E(0x80, "cat"), E(0xC3, "s"), E(0xA3, "tle"), E(0x90, "dog"),
                            E(0x80, "ear")}, "\r\n"));
    struct Seen {
        std::string word;
        bool a, b, c;
        bool operator==(const Seen&) const = default;
    };
    std::vector<Seen> seen;
    dic.SetRange('a', 0, 'z', 255);
    std::string w;
    bool a = false, b = false, c = false;
    while (dic.GetNextWord(w, a, b, c))
        seen.push_back({w, a, b, c});
    const std::vector<Seen> expected = {{"cat", false, false, false},
                                        {"cats", true, false, false},
                                        {"cattle", false, true, false},
                                        {"dog", false, false, true},
                                        {"ear", false, false, false}};
    EXPECT_TRUE(seen == expected);

    Words whole;
    dic.SetRange('a', 0, 'z', 255);
    // Any one of the three marks makes this walk pass over a word, while GetNextWord above
    // returned it with its flags.
    while (dic.NextWholeWord(w))
        whole.push_back(w);
    EXPECT_EQ(whole, (Words{"cat", "ear"}));
    // A mark does not make a word invalid. It keeps the word out of the whole-word lists, but the
    // word check still accepts it.
    for (const char* marked : {"cats", "cattle", "dog"})
        EXPECT_TRUE(dic.IsValidWord(marked)) << marked;
    // These words come back in capitals, unlike those of the enumeration. "dog" has 3 letters too
    // but is marked.
    EXPECT_EQ(dic.WholeWordsOfLength(3), (Words{"CAT", "EAR"}));
    EXPECT_EQ(dic.WholeWordsOfLength(6), Words{});
    // Lengths outside 0 to 255 give an empty list. Cut down to eight bits, -1 would become 255 and
    // 256 would become 0, and a different length would be searched.
    EXPECT_EQ(dic.WholeWordsOfLength(-1), Words{});
    EXPECT_EQ(dic.WholeWordsOfLength(256), Words{});
}

TEST(DicLookup, IsValidWord)
{
    struct Case {
        const char* word;
        bool valid;
    } cases[] = {
        {"cat", true},      {"CAT", true},     {"Cattle", true}, {"ear", true},
        {"emu", true},      // carries mark A
        {"", false},        {"ca t", false},   {"c4t", false},   {"ca", false},   // a prefix
        {"cattles", false}, // one letter longer than the longest word
        {"dogs", false},    {"eat", false},    {"a", false},     {"zzz", false},
        {"caf\xC3\xA9", false},
    };
    ScriptedPrompter prompter;
    Dictionary dic(prompter, "/tmp");
    EXPECT_FALSE(dic.IsValidWord("cat"));   // nothing loaded yet
    // Adds one entry after "ear": 0xC1 is mark A with one shared letter, so "e" + "mu" gives "emu"
    // in its proper place at the end.
    dic.LoadDicBuffer(FiveCompressed() + E(0xC1, "mu") + "\r\n");
    // The premise of the "cattles" case, which has 7 letters.
    ASSERT_EQ(dic.MaxWordLen(), 6);
    for (const Case& c : cases)
        EXPECT_EQ(dic.IsValidWord(c.word), c.valid) << c.word;
}

TEST(DicLookup, WordsOf255LettersAtMost)
{
    const std::string w255(255, 'q');
    const std::string w256(256, 'q');
    // 299 times r and one s, 300 letters, with an initial of its own so that it does not mix with
    // the q words.
    const std::string w300 = std::string(299, 'r') + "s";
    ScriptedPrompter prompter;
    Dictionary dic(prompter, "/tmp");
    dic.LoadDicBuffer("cat " + w255 + " " + w256 + " " + w300);
    // The longest length is counted beyond 255, although such words can be neither enumerated nor
    // looked up. So 256 letters are refused below even though 256 is less than this value.
    EXPECT_EQ(dic.MaxWordLen(), 300);
    EXPECT_EQ(AllWords(dic), (Words{"cat", w255}));
    EXPECT_TRUE(dic.IsValidWord(w255));
    EXPECT_FALSE(dic.IsValidWord(w256));
    EXPECT_FALSE(dic.IsValidWord(w300));
}

TEST(DicLookup, WordCheckKeepsTheRangeButMovesThePosition)
{
    ScriptedPrompter prompter;
    Dictionary dic(prompter, "/tmp");
    // Sorted, the indexes are cat 0, cats 1, cattle 2, dog 3, eagle 4, ear 5, otter 6.
    dic.LoadDicBuffer("cat cats cattle dog eagle ear otter");
    Words fives = Enumerate(dic, 'a', 5, 'z', 5);
    ASSERT_EQ(fives, (Words{"eagle", "otter"}));
    const std::int32_t atEnd = dic.CurIndex();

    EXPECT_FALSE(dic.IsValidWord("c4t"));   // refused without a search
    EXPECT_EQ(dic.CurIndex(), atEnd);

    // A lookup uses the same position as the enumeration. After it, a walk that was under way no
    // longer stands where it did, so a caller that mixes the two has to set the range again.
    EXPECT_TRUE(dic.IsValidWord("dog"));
    EXPECT_EQ(dic.RangeFirst(), 'a');
    EXPECT_EQ(dic.RangeLast(), 'z');
    EXPECT_EQ(dic.RangeMinLen(), 5);
    EXPECT_EQ(dic.RangeMaxLen(), 5);
    EXPECT_EQ(dic.CurIndex(), 3);   // stopped at "dog"
}

// ---- Marks and saving ------------------------------------------------------------------------

TEST(DicSave, MarkedStoreRoundTripsThroughACompressedFile)
{
    TempDir dir;
    ScriptedPrompter prompter;
    Dictionary dic(prompter, dir.Dir());
    dic.LoadDicBuffer("Ear cattle dog cats cat");
    // Returns how many words were newly marked: "dog" and "cats" make 2, "zebra" is not in the
    // list and the second "dog" adds nothing.
    EXPECT_EQ(dic.MarkWordsA({"dog", "cats", "zebra", "dog"}), 2u);
    // "cats" is the one word of 4 letters, and it is now marked.
    EXPECT_EQ(dic.WholeWordsOfLength(4), Words{});
    EXPECT_EQ(dic.WholeWordsOfLength(3), (Words{"CAT", "EAR"}));
    EXPECT_TRUE(dic.IsValidWord("dog"));

    const std::string path = dir.Path("out.dic");
    std::string error;
    ASSERT_TRUE(dic.SaveCompressed(path, error)) << error;
    // Mark A adds 0x40 to the header and leaves the shared length alone: 0x83 becomes 0xC3 for
    // "cats", 0x80 becomes 0xC0 for "dog". "cattle" still shares its 3 letters with the marked
    // word before it.
    const std::string expected = Join({E(0x80, "cat"), E(0xC3, "s"), E(0x83, "tle"),
                                       E(0xC0, "dog"), E(0x80, "ear")}, "\r\n") + "\r\n";
    EXPECT_EQ(Visible(testing::ReadFileText(path)), Visible(expected));

    Dictionary again(prompter, dir.Dir());
    again.LoadDicFile(path);
    // Compares raw entries, so the marks and the encoding must survive the file and not just the
    // words.
    EXPECT_EQ(StoreEntries(again), StoreEntries(dic));
    EXPECT_TRUE(prompter.Log.empty());

    // Missing folders are not created; the save fails and fills in the error text.
    EXPECT_FALSE(dic.SaveCompressed(dir.Path("no/such/folder/out.dic"), error));
    EXPECT_FALSE(error.empty());
}

// ---- Medium and Large through Dic.ini ----------------------------------------------------------

struct DicKind {
    const char* name;
    // Pointers to member functions let one test body run for both lists. They are called as
    // (dic.*k.load)(), where the first parentheses are needed because the call binds tighter than
    // .* does.
    DicLoadResult (Dictionary::*load)();
    const std::string& (Dictionary::*path)() const;
    // The key in section Files of Dic.ini under which the chosen path is kept.
    const char* key;
    // Looked for in the program folder when Dic.ini names no file.
    const char* defaultFile;
    const char* title;
};

const DicKind kKinds[] = {
    {"Medium", &Dictionary::LoadMediumDic, &Dictionary::MediumDicPath, "Medium Dictionary", "General.Dic",
     "Select Medium dictionary"},
    {"Large", &Dictionary::LoadLargeDic, &Dictionary::LargeDicPath, "Large Dictionary", "Full.Dic",
     "Select Large dictionary"},
};

// The default "<absent>" tells a missing key from one with an empty value. The folder has to end
// with a separator, since the file name is appended directly.
std::string IniValue(const std::string& exeDir, const std::string& key)
{
    return IniFile(exeDir + "Dic.ini").ReadString("Files", key, "<absent>");
}

// A failed write ends this helper and fails the test, but the caller's next lines still run.
void WriteIni(const std::string& exeDir, const std::string& key, const std::string& value)
{
    std::string error;
    ASSERT_TRUE(IniFile(exeDir + "Dic.ini").WriteString("Files", key, value, error)) << error;
}

TEST(DicIni, DefaultFileLoadsWithoutAskingAndWritesNothing)
{
    for (const DicKind& k : kKinds) {
        SCOPED_TRACE(k.name);
        TempDir dir;
        dir.Write(k.defaultFile, FiveCompressed());
        ScriptedPrompter prompter;
        Dictionary dic(prompter, dir.Dir());
        (dic.*k.load)();
        // An empty log means neither a dialog nor a message.
        EXPECT_TRUE(prompter.Log.empty());
        EXPECT_EQ((dic.*k.path)(), dir.Path(k.defaultFile));
        EXPECT_TRUE(dic.IsValidWord("cattle"));
        EXPECT_FALSE(fs::exists(dir.Path("Dic.ini")));
    }
}

TEST(DicIni, FileChosenElsewhereIsRememberedForTheNextStart)
{
    for (const DicKind& k : kKinds) {
        SCOPED_TRACE(k.name);
        TempDir dir;
        // A second folder, so the chosen file lies outside the program folder and can be found
        // again through the stored path alone.
        TempDir other;
        const std::string chosen = other.Write("mine.txt", "quokka wombat koala");
        ScriptedPrompter prompter;
        prompter.FileAnswers = {chosen};
        Dictionary dic(prompter, dir.Dir());
        (dic.*k.load)();
        ASSERT_EQ(prompter.FileDialogs.size(), 1u);
        EXPECT_EQ(prompter.FileDialogs[0].title, k.title);
        EXPECT_EQ(prompter.FileDialogs[0].initialDir, dir.Dir());
        EXPECT_TRUE(dic.IsValidWord("wombat"));
        EXPECT_EQ((dic.*k.path)(), chosen);
        EXPECT_EQ(IniFile(dir.Path("Dic.ini")).SectionNames(), Words{"Files"});
        EXPECT_EQ(IniValue(dir.Dir(), k.key), chosen);

        // A new prompter and a new dictionary share nothing with the first pair except the folder,
        // so Dic.ini is what carries the choice over.
        ScriptedPrompter nextStart;
        Dictionary next(nextStart, dir.Dir());
        (next.*k.load)();
        EXPECT_TRUE(nextStart.Log.empty());
        EXPECT_TRUE(next.IsValidWord("quokka"));
    }
}

TEST(DicIni, CancelLeavesAnEmptyDictionaryAndNoDicIni)
{
    for (const DicKind& k : kKinds) {
        SCOPED_TRACE(k.name);
        TempDir dir;
        ScriptedPrompter prompter;
        prompter.FileAnswers = {std::nullopt};
        Dictionary dic(prompter, dir.Dir());
        dic.LoadDicBuffer("cat");
        (dic.*k.load)();
        // Nothing was chosen, so the message names the default path that was tried.
        EXPECT_EQ(prompter.Informs,
                  Words{"Dictionary file " + dir.Path(k.defaultFile) + " not found"});
        EXPECT_FALSE(fs::exists(dir.Path("Dic.ini")));
        // A cancelled choice does not bring back the list loaded before; the store stays empty.
        EXPECT_FALSE(dic.IsValidWord("cat"));
        EXPECT_EQ(Enumerate(dic, 'a', 0, 'z', 255), Words{});
        EXPECT_EQ(prompter.Unexpected, "");
    }
}

TEST(DicIni, ConfiguredFileThatIsGoneIsAskedForAgain)
{
    for (const DicKind& k : kKinds) {
        SCOPED_TRACE(k.name);
        TempDir dir;
        WriteIni(dir.Dir(), k.key, dir.Path("deleted.dic"));
        const std::string chosen = dir.Write("new.dic", FiveCompressed());
        ScriptedPrompter prompter;
        prompter.FileAnswers = {chosen};
        Dictionary dic(prompter, dir.Dir());
        (dic.*k.load)();
        EXPECT_EQ(prompter.FileDialogs.size(), 1u);
        // The new choice replaces the stale path, so the next start does not ask again.
        EXPECT_EQ(IniValue(dir.Dir(), k.key), chosen);
        EXPECT_TRUE(dic.IsValidWord("dog"));
    }
}

TEST(DicIni, EmptyConfiguredPathAsksTwice)
{
    for (const DicKind& k : kKinds) {
        SCOPED_TRACE(k.name);
        TempDir dir;
        WriteIni(dir.Dir(), k.key, "");
        ScriptedPrompter prompter;
        // Two cancels: one for the question which list to use, one for the load that then gets an
        // empty name.
        prompter.FileAnswers = {std::nullopt, std::nullopt};
        Dictionary dic(prompter, dir.Dir());
        (dic.*k.load)();
        ASSERT_EQ(prompter.FileDialogs.size(), 2u);
        // The second dialog keeps the title of this list, unlike an empty name given to
        // LoadDicFile directly, where the title is "Select a dictionary".
        EXPECT_EQ(prompter.FileDialogs[1].title, k.title);
        EXPECT_EQ(prompter.Informs, Words{"Dictionary file  not found"});

        // A file chosen earlier in the run is still held by the dialog: it is loaded, and
        // Dic.ini keeps its empty value.
        const std::string earlier = dir.Write("earlier.txt", "earlier words");
        // A path to a missing file brings up one dialog, and its answer leaves the chosen file in
        // the dialog for the part below.
        WriteIni(dir.Dir(), k.key, dir.Path("deleted.dic"));
        prompter.FileAnswers = {earlier};
        (dic.*k.load)();
        WriteIni(dir.Dir(), k.key, "");
        prompter.FileAnswers = {std::nullopt, std::nullopt};
        // Clears the words just loaded, so that "earlier" can be valid again only through a new
        // load.
        dic.LoadDicBuffer("");
        (dic.*k.load)();
        // 2 dialogs from the first load, 1 from the second and 2 from the third.
        EXPECT_EQ(prompter.FileDialogs.size(), 5u);
        EXPECT_EQ(prompter.FileDialogs.back().fileName, earlier);
        EXPECT_TRUE(dic.IsValidWord("earlier"));
        EXPECT_EQ(IniValue(dir.Dir(), k.key), "");
        EXPECT_EQ(prompter.Informs.size(), 1u);
    }
}

TEST(DicIni, FailedWriteEndsTheOperationBeforeLoading)
{
    for (const DicKind& k : kKinds) {
        SCOPED_TRACE(k.name);
        TempDir dir;
        // A folder by that name makes both reading and writing of Dic.ini fail.
        fs::create_directory(dir.Path("Dic.ini"));   // no file can be written in its place
        const std::string chosen = dir.Write("new.txt", "wombat");
        ScriptedPrompter prompter;
        prompter.FileAnswers = {chosen};
        Dictionary dic(prompter, dir.Dir());
        dic.LoadDicBuffer("cat");
        (dic.*k.load)();
        // Each message names Dic.ini and says why.
        const std::string ini = dir.Path("Dic.ini");
        // In the order of the steps: the settings are read first, then the dialog supplies a file,
        // then storing that choice fails.
        EXPECT_EQ(prompter.Informs, (Words{"Could not read " + ini + "\rIs a directory",
                                           "Could not write " + ini + "\rIs a directory"}));
        // The operation stops before the store is touched, so the old list stays usable. That
        // differs from a list file that can't be read, which empties the store.
        EXPECT_TRUE(dic.IsValidWord("cat"));
        EXPECT_FALSE(dic.IsValidWord("wombat"));
    }
}

// A Dic.ini that is a FIFO used to block the start for ever; it is refused at once, named, and
// the default list is loaded.
TEST(DicIni, DicIniThatIsNoFileIsReportedAndNotWaitedFor)
{
    TempDir dir;
    dir.Write("General.Dic", "cat dog");
    ASSERT_EQ(::mkfifo(dir.Path("Dic.ini").c_str(), 0600), 0);
    ScriptedPrompter prompter;
    Dictionary dic(prompter, dir.Dir());
    ::alarm(10);
    dic.LoadMediumDic();
    ::alarm(0);
    // The refused settings are reported once, and the load then goes on as if nothing were
    // configured.
    EXPECT_EQ(prompter.Informs, Words{"Could not read " + dir.Path("Dic.ini") +
                                      "\rNot a regular file: it is a FIFO (named pipe)"});
    EXPECT_TRUE(dic.IsValidWord("dog"));
}

// A hand-edited path of ten million characters is quoted shortened, not whole, with the cause.
TEST(DicIni, AHugeConfiguredPathIsShortenedInTheMessage)
{
    TempDir dir;
    const std::string path = dir.Dir() + std::string(10'000'000, 'x');
    // Written as raw text, as an editor would, and not through IniFile.
    dir.Write("Dic.ini", "[Files]\nMedium Dictionary=" + path + "\n");
    ScriptedPrompter prompter;
    prompter.FileAnswers = {std::nullopt};
    Dictionary dic(prompter, dir.Dir());
    dic.LoadMediumDic();
    // 260 characters of the path and three dots are kept. The cause is the system's own error for
    // an overlong name, not "not found".
    EXPECT_EQ(prompter.Informs,
              Words{"Dictionary file " + path.substr(0, 260) + "... could not be read\rFile name too long"});
}

TEST(DicIni, SwitchingBackReadsTheFileAgain)
{
    TempDir dir;
    dir.Write("General.Dic", "cat dog");
    dir.Write("Full.Dic", "cat dog emu");
    ScriptedPrompter prompter;
    Dictionary dic(prompter, dir.Dir());
    dic.LoadMediumDic();
    EXPECT_FALSE(dic.IsValidWord("emu"));
    dic.LoadLargeDic();
    EXPECT_TRUE(dic.IsValidWord("emu"));
    // Changed while the other list is loaded. A copy kept from the first Medium load would still
    // hold "cat" and "dog".
    dir.Write("General.Dic", "yak");
    dic.LoadMediumDic();
    EXPECT_EQ(AllWords(dic), Words{"yak"});
    EXPECT_TRUE(prompter.Log.empty());
}

// A load's result says what the prompter was told: not ok exactly when something was reported,
// with the first report as its message, so that a caller without a window (quadlex-cli) need
// not watch the prompter. Dic.ini that can't be read is a failure even though a list loads.
TEST(DicLoadResult, IsNotOkExactlyWhenAProblemWasReported)
{
    // One row is a folder to prepare, a load to run on it and the outcome. The result's ok and the
    // presence of "dog" are kept apart, because an unreadable Dic.ini with a good default list
    // gives not ok and yet a loaded dictionary.
    struct Case {
        const char* name;
        std::function<void(const TempDir&)> setUp;
        std::function<DicLoadResult(Dictionary&, const TempDir&)> load;
        // A name inside the test's folder, which exists only once the row runs; it is made a full
        // path there.
        std::optional<std::string> fileAnswer;   // the file dialog's answer, if it is shown
        bool ok;
        bool loaded;   // "dog" is a word afterwards
    };
    // Returns a loader for the given name. The pointer is captured by value, and string literals
    // live as long as the program, so the returned function can be kept in the table.
    const auto file = [](const char* name) {
        return [name](Dictionary& dic, const TempDir& dir) { return dic.LoadDicFile(dir.Path(name)); };
    };
    const auto medium = [](Dictionary& dic, const TempDir&) { return dic.LoadMediumDic(); };
    // Dic.ini can be read and names no list, so the dialog comes up; storing the answer then
    // fails, and the chosen list is not loaded.
    const auto readOnlyIni = [](const TempDir& dir) {
        dir.Write("Dic.ini", "[Files]\n");
        fs::permissions(dir.Path("Dic.ini"), fs::perms::owner_read);
        dir.Write("chosen.txt", "dog");
    };
    const Case cases[] = {
        {"a word list", [](const TempDir& d) { d.Write("a.txt", "cat dog"); }, file("a.txt"), {}, true, true},
        {"a missing file", [](const TempDir&) {}, file("absent.dic"), {}, false, false},
        {"a folder", [](const TempDir& d) { fs::create_directory(d.Path("f.dic")); }, file("f.dic"), {}, false, false},
        {"the default Medium list", [](const TempDir& d) { d.Write("General.Dic", "dog"); }, medium, {}, true, true},
        {"Medium chosen in the dialog", [](const TempDir& d) { d.Write("chosen.txt", "dog"); }, medium,
         "chosen.txt", true, true},
        {"Medium not found, dialog cancelled", [](const TempDir&) {}, medium, std::nullopt, false, false},
        {"Dic.ini unreadable, default loaded",
         [](const TempDir& d) {
             fs::create_directory(d.Path("Dic.ini"));
             d.Write("General.Dic", "dog");
         },
         medium, {}, false, true},
        {"Dic.ini unreadable and not written",
         [](const TempDir& d) {
             fs::create_directory(d.Path("Dic.ini"));
             d.Write("chosen.txt", "dog");
         },
         medium, "chosen.txt", false, false},
        {"Dic.ini read-only", readOnlyIni, medium, "chosen.txt", false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TempDir dir;
        c.setUp(dir);
        ScriptedPrompter prompter;
        // A row without an answer gets a cancel. Rows that show no dialog leave it unused.
        prompter.FileAnswers = {c.fileAnswer ? std::optional(dir.Path(*c.fileAnswer)) : std::nullopt};
        Dictionary dic(prompter, dir.Dir());
        const DicLoadResult result = c.load(dic, dir);
        EXPECT_EQ(result.ok, c.ok);
        EXPECT_EQ(result.ok, prompter.Informs.empty());
        // The first report counts when there are several, as in the row where Dic.ini can be
        // neither read nor written.
        EXPECT_EQ(result.message, prompter.Informs.empty() ? "" : prompter.Informs.front());
        EXPECT_EQ(dic.IsValidWord("dog"), c.loaded);
    }
}

TEST(DicSetup, ExeDirEndsWithASeparator)
{
    ScriptedPrompter prompter;
    // The separator is added when missing and not doubled when present, so file names can be
    // appended to the folder as it is.
    EXPECT_EQ(Dictionary(prompter, "/opt/quadlex").ExeDir(), "/opt/quadlex/");
    EXPECT_EQ(Dictionary(prompter, "/opt/quadlex/").ExeDir(), "/opt/quadlex/");
    // With no folder given, the dictionary takes the one of the running program, which is why this
    // test's own binary must be found there.
    const std::string running = Dictionary(prompter).ExeDir();
    EXPECT_EQ(running, ExecutableDir());
    EXPECT_TRUE(fs::exists(running + "dictionary_test")) << running;
}

// ---- The shipped word lists --------------------------------------------------------------------

// The source list's words and our additions (without their "#" notes).
Words OffensiveWords(const std::string& data)
{
    std::string text;
    for (const char* name : {"offensive-words.txt", "offensive-additions.txt"}) {
        std::ifstream in(data + name);
        EXPECT_TRUE(in) << name;
        for (std::string line; std::getline(in, line);)
            if (!line.starts_with("#"))
                text += line + "\n";
    }
    ScriptedPrompter prompter;
    Dictionary offensive(prompter, "/tmp");
    // The plain-list loader folds the case, splits, sorts and removes words that stand in both
    // files.
    offensive.LoadDicBuffer(text);
    return AllWords(offensive);
}

TEST(DicShipped, ListsLoadCleanlyWithOffensiveWordsMarked)
{
    const std::string data = std::string(QUADLEX_SOURCE_DIR) + "/data/";
    ScriptedPrompter prompter;
    const Words listed = OffensiveWords(data);
    // Stops the test if the lists came out nearly empty, since the comparison of marks below would
    // then prove little.
    ASSERT_GT(listed.size(), 275u);

    // Filled in the first round and compared in the second, so General.Dic has to stay ahead of
    // Full.Dic in the loop.
    Words medium;
    for (const char* name : {"General.Dic", "Full.Dic"}) {
        SCOPED_TRACE(name);
        Dictionary dic(prompter, "/tmp");
        dic.LoadDicFile(data + name);
        EXPECT_EQ(dic.SkippedEntries(), 0u);
        ExpectSoundStore(dic);
        // Takes the dictionary's own words as well, so the set of forms is worked out anew for
        // each list.
        const Words withForms = WithInflections(listed, dic.AllWords());
        const std::set<std::string> marks(withForms.begin(), withForms.end());
        Words all;
        std::size_t markedSeen = 0;
        dic.SetRange('a', 0, 'z', 255);
        std::string w;
        bool a = false, b = false, c = false;
        while (dic.GetNextWord(w, a, b, c)) {
            // Checks both directions: a word in the set must carry mark A, and a word outside it
            // must not.
            EXPECT_EQ(a, marks.count(w) == 1) << w;
            EXPECT_FALSE(b || c) << w;
            markedSeen += a ? 1 : 0;
            all.push_back(w);
        }
        // Without this, a list in which no word was expected to be marked and none was would pass.
        EXPECT_GT(markedSeen, 0u);
        EXPECT_GT(all.size(), 50000u);
        // std::includes needs both ranges sorted; enumeration order is ascending, so no sorting is
        // needed here.
        if (medium.empty())
            medium = all;
        else   // the Medium words are a part of the Large ones
            EXPECT_TRUE(std::includes(all.begin(), all.end(), medium.begin(), medium.end()));
    }
    EXPECT_TRUE(prompter.Log.empty());
}

}  // namespace
}  // namespace quadlex
