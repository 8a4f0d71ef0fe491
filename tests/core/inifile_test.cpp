// The INI layer: reads through SimpleIni, writes that change only the line they write, and
// writes that either reach the disk whole or leave the file as it was.
#include <gtest/gtest.h>

#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <csignal>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "TempDir.h"
#include "core/store/AtomicFile.h"
#include "core/store/IniFile.h"

namespace fs = std::filesystem;
using quadlex::AtomicWriteFile;
using quadlex::IniFile;
using quadlex::IniSectionWrite;

namespace {

// GoogleTest builds a new fixture object for each test, so every test makes its own TempDir and
// works on paths under it. Tests plant files with Put, run IniFile on them, and then compare raw
// bytes through Get and the folder's listing through Entries, so a stray or missing file shows up
// as well as wrong text.
class IniFileTest : public ::testing::Test {
protected:
    quadlex::testing::TempDir temp;
    // Members are initialised in the order they are declared, so temp must stay above dir, which
    // is read from it.
    const fs::path dir = temp.Root();

    std::string PathOf(const std::string& name) const { return (dir / name).string(); }

    static void Put(const std::string& path, const std::string& text)
    {
        // Binary mode keeps CR LF and NUL bytes as they are given, and the string's own length
        // decides how much is written. The unnamed stream is closed at the end of this statement,
        // so the text is in the file before an IniFile opens it. An existing file is truncated
        // first.
        std::ofstream(path, std::ios::binary) << text;
    }
    static std::string Get(const std::string& path)
    {
        // A file that can't be opened gives an empty string, the same as an empty file, so a test
        // that must tell the two apart needs fs::exists or Entries.
        std::ifstream in(path, std::ios::binary);
        std::ostringstream s;
        s << in.rdbuf();
        return s.str();
    }
    std::vector<std::string> Entries() const
    {
        std::vector<std::string> names;
        for (const auto& e : fs::directory_iterator(dir))
            names.push_back(e.path().filename().string());
        // directory_iterator gives entries in no fixed order, so the names are sorted to make them
        // comparable with a literal list. Subfolders are listed but not entered, and a link
        // appears under its own name.
        std::sort(names.begin(), names.end());
        return names;
    }
};

TEST_F(IniFileTest, ReadsSectionsInFileOrderAndNamesWithoutCase)
{
    std::string path = PathOf("p.ini");
    Put(path,
        "Orphan=1\n"
        "[Zebra]\nSize=4\n"
        "[apple]\nSize=5\n"
        "[ Mango ]\nsize = 3 \nEmpty=\n"
        "[zebra]\nExtra=x\n"
        "[Unfinished\nSize=6\n");
    IniFile ini(path);
    // File order, not alphabetical; a repeated section is listed once, where it first stands;
    // keys above the first header are in no section.
    EXPECT_EQ(ini.SectionNames(), (std::vector<std::string>{"Zebra", "apple", "Mango"}));
    EXPECT_EQ(ini.ReadString("APPLE", "SIZE", "?"), "5");
    EXPECT_EQ(ini.ReadString("mango", "Size", "?"), "3");   // blanks around the value dropped
    EXPECT_EQ(ini.ReadString("Zebra", "Size", "?"), "4");   // not the unfinished header's
    EXPECT_EQ(ini.ReadString("zebra", "extra", "?"), "x");  // the repeated block joins the first
    // A key with nothing after its "=" counts as present: ReadString gives the empty value and not
    // the default, which is kept for keys or sections that aren't there.
    EXPECT_TRUE(ini.HasKey("Mango", "Empty"));
    EXPECT_EQ(ini.ReadString("Mango", "Empty", "def"), "");
    EXPECT_FALSE(ini.HasKey("Mango", "Missing"));
    EXPECT_EQ(ini.ReadString("Mango", "Missing", "def"), "def");
    EXPECT_EQ(ini.ReadString("Nowhere", "Size", "def"), "def");

    IniFile missing(PathOf("none.ini"));
    EXPECT_TRUE(missing.SectionNames().empty());
    EXPECT_EQ(missing.ReadInteger("A", "B", 7), 7);
    EXPECT_FALSE(fs::exists(PathOf("none.ini")));   // reading creates nothing
}

TEST_F(IniFileTest, IntegersAndBooleansFallBackToTheDefaultWhenNotDecimal)
{
    // The defaults are picked to show where a result came from. No row holds -99 as its text, so
    // -99 means the number was refused. A true boolean may be parsed or may be the default: "yes"
    // gives true just because it falls back, and "0" is the one row that must be parsed to come
    // out right.
    struct Case {
        const char* value;
        int integer;    // read with default -99
        bool boolean;   // read with default true
    };
    // The whole value has to be a decimal number once the blanks around it are gone: "  12  " is
    // 12, but "12abc" and "1.5" are refused and not cut down to 12 or 1. An empty value falls back
    // here too, unlike in ReadString, and 99999999999 falls back because it doesn't fit a 32-bit
    // int.
    const Case cases[] = {
        {"0", 0, false},         {"1", 1, true},        {"2", 2, true},
        {"-3", -3, true},        {"+5", 5, true},       {"  12  ", 12, true},
        {"", -99, true},         {"12abc", -99, true},  {"0x10", -99, true},
        {"1.5", -99, true},      {"yes", -99, true},    {"+-5", -99, true},
        {"99999999999", -99, true}, {"-", -99, true},
    };
    // Builds the key from the row's index, K0 for the first row and K13 for the last, by putting
    // one 'K' in front of the digits. The loop that writes the file and the loop that reads it
    // both use it, so row and key can't drift apart.
    auto KeyOf = [](size_t i) {
        std::string key = std::to_string(i);
        return key.insert(0, 1, 'K');   // (GCC 12 warns falsely on "K" + to_string)
    };
    std::string path = PathOf("n.ini");
    std::string text = "[N]\n";
    for (size_t i = 0; i < std::size(cases); ++i)
        text += KeyOf(i) + "=" + cases[i].value + "\n";
    Put(path, text);
    IniFile ini(path);
    for (size_t i = 0; i < std::size(cases); ++i) {
        SCOPED_TRACE(std::string("value \"") + cases[i].value + "\"");
        std::string key = KeyOf(i);
        EXPECT_EQ(ini.ReadInteger("N", key, -99), cases[i].integer);
        EXPECT_EQ(ini.ReadBool("N", key, true), cases[i].boolean);
    }
    EXPECT_FALSE(ini.ReadBool("N", "Absent", false));
}

// Each write changes exactly its own line (or adds one) and leaves every other byte alone:
// comments, blank lines, spacing, lines SimpleIni ignores, repeated sections and line ends.
TEST_F(IniFileTest, WritesChangeOnlyTheLineTheyWrite)
{
    // An empty before means that no file exists when the write starts. The texts before and after
    // are std::string because one row carries a NUL byte, at which a plain C string would end.
    struct Case {
        const char* name;
        std::string before;
        const char* section;
        const char* key;
        const char* value;
        std::string after;
    };
    const std::string handEdited =
        "; my puzzles\n"
        "\n"
        "[Default]\n"
        "Size = 3\n"
        "FillLetters=AAENRTUY\n"
        "not a key line\n"
        "\n"
        "; the hard one\n"
        "[Hard]\n"
        "Size=5\n"
        "; end of file\n";
    // A new key goes below the last key of the first block with its name, so Solution lands above
    // "not a key line" and M joins [A], not the later [a]. A new section gets one blank line in
    // front, unless one is there already. A replaced line keeps its key's spelling and the spacing
    // around "=". For the NUL row the lengths are passed by hand: 13 bytes before, and 22 after,
    // since "\n[C]\nK=2\n" adds 9.
    const Case cases[] = {
        {"new file", "", "Default", "Size", "3", "[Default]\nSize=3\n"},
        {"replace in place, spacing kept", handEdited, "default", "SIZE", "4",
         "; my puzzles\n\n[Default]\nSize = 4\nFillLetters=AAENRTUY\nnot a key line\n\n"
         "; the hard one\n[Hard]\nSize=5\n; end of file\n"},
        {"new key after the section's last key", handEdited, "Default", "Solution", "TUBERAANY",
         "; my puzzles\n\n[Default]\nSize = 3\nFillLetters=AAENRTUY\nSolution=TUBERAANY\n"
         "not a key line\n\n; the hard one\n[Hard]\nSize=5\n; end of file\n"},
        {"new key in the last section, before the trailing comment", handEdited, "Hard",
         "Unique", "1",
         "; my puzzles\n\n[Default]\nSize = 3\nFillLetters=AAENRTUY\nnot a key line\n\n"
         "; the hard one\n[Hard]\nSize=5\nUnique=1\n; end of file\n"},
        {"new section at the end", handEdited, "Easy", "Size", "3",
         handEdited + "\n[Easy]\nSize=3\n"},
        {"new section after a last line without line break", "[A]\nK=1", "B", "K", "2",
         "[A]\nK=1\n\n[B]\nK=2\n"},
        {"new section after a blank line adds no second one", "[A]\nK=1\n\n", "B", "K", "2",
         "[A]\nK=1\n\n[B]\nK=2\n"},
        {"new key under a header with no keys", "[A]\n[B]\nK=1\n", "A", "K", "0",
         "[A]\nK=0\n[B]\nK=1\n"},
        {"header without line break", "[A]", "A", "K", "1", "[A]\nK=1"},
        {"value emptied and trailing blanks dropped", "[A]\nK = old  \nL=2\n", "A", "K", "",
         "[A]\nK = \nL=2\n"},
        {"CR LF kept and used for new lines", "[A]\r\nK=1\r\n", "A", "L", "2",
         "[A]\r\nK=1\r\nL=2\r\n"},
        {"CR LF new section", "[A]\r\nK=1\r\n", "B", "K", "2", "[A]\r\nK=1\r\n\r\n[B]\r\nK=2\r\n"},
        {"repeated key: the one that is read is replaced", "[A]\nK=1\n[B]\n[a]\nK=2\n", "A", "K",
         "3", "[A]\nK=1\n[B]\n[a]\nK=3\n"},
        {"repeated section: a new key joins the first block", "[A]\nK=1\n[B]\n[a]\nL=2\n", "A",
         "M", "3", "[A]\nK=1\nM=3\n[B]\n[a]\nL=2\n"},
        {"UTF-8 signature kept", "\xEF\xBB\xBF[A]\nK=1\n", "A", "K", "2",
         "\xEF\xBB\xBF[A]\nK=2\n"},
        {"keys above the first header are no section's", "K=1\n", "A", "K", "2",
         "K=1\n\n[A]\nK=2\n"},
        {"an unfinished header at the end stays after a new section", "[A]\nK=1\n[\n\n", "B",
         "K", "2", "[A]\nK=1\n\n[B]\nK=2\n[\n\n"},
        {"a NUL byte ends what is read; a new section goes before it",
         std::string("[A]\nK=1\n\0[B]\n", 13), "C", "K", "2",
         std::string("[A]\nK=1\n\n[C]\nK=2\n\0[B]\n", 22)},
        {"keys under an unfinished header are no section's", "[A]\nK=1\n[B\nK=2\n", "A", "L",
         "3", "[A]\nK=1\nL=3\n[B\nK=2\n"},
        {"a section name that only shares a prefix", "[AB]\nK=1\n", "A", "K", "2",
         "[AB]\nK=1\n\n[A]\nK=2\n"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        std::string path = PathOf("w.ini");
        // The rows share one path, so what the last row wrote has to go first; otherwise the "new
        // file" row would find an old file. Removing a file that isn't there is no error.
        fs::remove(path);
        if (!c.before.empty())
            Put(path, c.before);
        // Taken from a separate reader before the write, as the base for the section order
        // expected afterwards. With no file the list is empty.
        std::vector<std::string> sectionsBefore = IniFile(path).SectionNames();

        IniFile ini(path);
        // The marker shows that a successful write leaves the caller's error string alone, so a
        // caller can't judge success by that string being empty.
        std::string error = "untouched";
        ASSERT_TRUE(ini.WriteString(c.section, c.key, c.value, error));
        EXPECT_EQ(error, "untouched");
        EXPECT_EQ(Get(path), c.after);
        // The object that wrote must show the new value itself, without being built again.
        EXPECT_EQ(ini.ReadString(c.section, c.key, "?"), c.value);

        IniFile reread(path);   // on disk, not only in memory
        EXPECT_EQ(reread.ReadString(c.section, c.key, "?"), c.value);
        // Sections keep their order; a new one comes last.
        const std::string section = c.section;
        // Compares names without case, as the reader does. The form of std::equal with both end
        // iterators also compares lengths, so "A" doesn't match "AB". The casts are needed because
        // std::tolower is undefined for negative char values.
        auto sameName = [&](const std::string& n) {
            return std::equal(n.begin(), n.end(), section.begin(), section.end(), [](char a, char b) {
                                  return std::tolower(static_cast<unsigned char>(a)) ==
                                         std::tolower(static_cast<unsigned char>(b));
                              });
        };
        // Works out the expected list: writing to "default" finds "Default" and adds nothing,
        // while "Easy" matches none and is appended.
        if (std::none_of(sectionsBefore.begin(), sectionsBefore.end(), sameName))
            sectionsBefore.push_back(c.section);
        std::vector<std::string> sectionsAfter = reread.SectionNames();
        EXPECT_EQ(sectionsAfter, sectionsBefore);
    }
}

TEST_F(IniFileTest, SuccessiveWritesBuildASectionInWriteOrder)
{
    std::string path = PathOf("p.ini");
    Put(path, "[Other]\nSize=4\n");
    IniFile ini(path);
    std::string error;
    ASSERT_TRUE(ini.WriteInteger("Default", "Size", 3, error));
    ASSERT_TRUE(ini.WriteString("Default", "FillLetters", "AAENRTUY", error));
    ASSERT_TRUE(ini.WriteBool("Default", "Unique", true, error));
    ASSERT_TRUE(ini.WriteBool("Default", "Other", false, error));
    ASSERT_TRUE(ini.WriteInteger("Default", "Highscore", -2, error));
    // Size already exists, so its line is changed where it stands: it stays first under [Default]
    // with the value 5 and isn't added a second time after Highscore.
    ASSERT_TRUE(ini.WriteInteger("Default", "Size", 5, error));
    EXPECT_EQ(Get(path),
              "[Other]\nSize=4\n\n[Default]\nSize=5\nFillLetters=AAENRTUY\nUnique=1\nOther=0\n"
              "Highscore=-2\n");
    EXPECT_EQ(Entries(), std::vector<std::string>{"p.ini"});   // no temporary file left
}

TEST_F(IniFileTest, SeveralKeysGoInOneWriteOrNotAtAll)
{
    std::string path = PathOf("p.ini");
    Put(path, "[A]\nK=1\n");
    IniFile ini(path);
    std::string error;
    // Keys within one call are matched without case too. The later "x" replaces the value of "X",
    // and the line keeps the first spelling and place, which gives X=3 above Y=2.
    ASSERT_TRUE(ini.WriteStrings("B", {{"X", "1"}, {"Y", "2"}, {"x", "3"}}, error)) << error;
    EXPECT_EQ(Get(path), "[A]\nK=1\n\n[B]\nX=3\nY=2\n");

    // Z could be stored by itself, but the line break in Y's value refuses the whole call. Z must
    // then be absent from the file and from the object's own view.
    EXPECT_FALSE(ini.WriteStrings("B", {{"Z", "4"}, {"Y", "bad\nvalue"}}, error));
    EXPECT_EQ(Get(path), "[A]\nK=1\n\n[B]\nX=3\nY=2\n");
    EXPECT_FALSE(ini.HasKey("B", "Z"));
}

TEST_F(IniFileTest, RefusesNamesAndValuesTheFileCannotHold)
{
    struct Case {
        const char* name;
        std::string section, key, value;
    };
    // These would break the line structure or read back as something else. "[k" would start a
    // header, ";k" would turn the line into a comment, and "a=b" would be split at its first "=".
    // Blanks at either end of a value are dropped on reading, so " v" would come back as "v".
    const Case cases[] = {
        {"empty section", "", "K", "v"},
        {"']' in section", "a]b", "K", "v"},
        {"line break in section", "a\nb", "K", "v"},
        {"carriage return in section", "a\rb", "K", "v"},
        {"leading blank in section", " a", "K", "v"},
        {"trailing blank in section", "a\t", "K", "v"},
        {"NUL in section", std::string("a\0b", 3), "K", "v"},
        {"empty key", "S", "", "v"},
        {"'=' in key", "S", "a=b", "v"},
        {"key read as a header", "S", "[k", "v"},
        {"key read as a comment", "S", ";k", "v"},
        {"trailing blank in key", "S", "k ", "v"},
        {"line break in value", "S", "K", "a\nb"},
        {"leading blank in value", "S", "K", " v"},
        {"trailing blank in value", "S", "K", "v "},
    };
    std::string path = PathOf("r.ini");
    // The key K exists already, so a bad value that got through would show as a changed line, and
    // a bad name as an added one.
    const std::string before = "[S]\nK=old\n";
    Put(path, before);
    IniFile ini(path);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        std::string error;
        EXPECT_FALSE(ini.WriteString(c.section, c.key, c.value, error));
        EXPECT_NE(error.find("cannot be stored"), std::string::npos) << error;
        EXPECT_EQ(Get(path), before);
    }
    EXPECT_EQ(ini.ReadString("S", "K", "?"), "old");
}

TEST_F(IniFileTest, AFailedWriteReportsTheSystemErrorAndChangesNothing)
{
    std::string error;

    // A file that doesn't exist may be opened and written, but its folder must be there: the write
    // doesn't create "missing" and passes on the system's message.
    IniFile noFolder(PathOf("missing/p.ini"));
    EXPECT_FALSE(noFolder.WriteString("A", "K", "1", error));
    EXPECT_EQ(error, "No such file or directory");

    Put(PathOf("file"), "x");
    IniFile underFile(PathOf("file/p.ini"));
    EXPECT_FALSE(underFile.WriteString("A", "K", "1", error));
    EXPECT_EQ(error, "Not a directory");

    // A path that exists but can't be read is never replaced by a file holding one key.
    fs::create_directories(dir / "folder.ini" / "inside");
    // The failed read is kept in ReadError, and the later write is refused with that same cause.
    // The subfolder "inside" shows that the folder's contents survive.
    IniFile folder(PathOf("folder.ini"));
    EXPECT_EQ(folder.ReadError(), "Is a directory");
    EXPECT_TRUE(folder.SectionNames().empty());
    EXPECT_FALSE(folder.WriteString("A", "K", "1", error));
    EXPECT_EQ(error, "Is a directory");
    EXPECT_TRUE(fs::is_directory(dir / "folder.ini" / "inside"));

    // None of the three refused writes may leave a temporary file or a new folder behind.
    EXPECT_EQ(Entries(), (std::vector<std::string>{"file", "folder.ini"}));
}

// The temporary file fills up part way (a file size limit stops root too): the old file stays
// whole, the in-memory view stays the file's, and no temporary file is left behind.
TEST_F(IniFileTest, AWriteThatFailsHalfWayLeavesTheFileIntact)
{
    std::string path = PathOf("p.ini");
    const std::string before = "[Keep]\nSize=3\nFillLetters=AAENRTUY\n";
    Put(path, before);
    IniFile ini(path);

    struct rlimit old {};
    ASSERT_EQ(::getrlimit(RLIMIT_FSIZE, &old), 0);
    // Going over the file size limit raises SIGXFSZ, which ends the process by default. With the
    // signal ignored, the write call fails with EFBIG instead, which is the "File too large"
    // checked below.
    auto oldHandler = std::signal(SIGXFSZ, SIG_IGN);
    struct rlimit small = old;
    // The old text is 35 bytes, so the limit is 39. The new text needs 54, with 19 more for
    // "Solution=TUBERAANY\n", so the write starts and then runs out part way. Only the soft limit
    // is lowered; the hard limit is copied from old, so the process may raise it again without
    // special rights.
    small.rlim_cur = before.size() + 4;
    ASSERT_EQ(::setrlimit(RLIMIT_FSIZE, &small), 0);
    std::string error;
    bool ok = ini.WriteString("Keep", "Solution", "TUBERAANY", error);
    ::setrlimit(RLIMIT_FSIZE, &old);
    // Limit and handler are put back before anything is checked, because they hold for the whole
    // process and would also affect files the test runner writes.
    std::signal(SIGXFSZ, oldHandler);

    EXPECT_FALSE(ok);
    EXPECT_EQ(error, "File too large");
    EXPECT_EQ(Get(path), before);
    EXPECT_FALSE(ini.HasKey("Keep", "Solution"));
    EXPECT_EQ(Entries(), std::vector<std::string>{"p.ini"});

    // The same object must still be usable after the failure: with the limit gone, the identical
    // write succeeds.
    ASSERT_TRUE(ini.WriteString("Keep", "Solution", "TUBERAANY", error)) << error;
    EXPECT_EQ(Get(path), before + "Solution=TUBERAANY\n");
}

TEST_F(IniFileTest, AReadOnlyFolderRefusesTheWrite)
{
    if (::geteuid() == 0)
        GTEST_SKIP() << "root writes into a read-only folder";
    std::string path = PathOf("p.ini");
    Put(path, "[A]\nK=1\n");
    // The folder can still be listed and entered, so p.ini is readable and the file itself stays
    // writable. What is taken away is creating names in the folder, which replacing a file through
    // a new one needs.
    fs::permissions(dir, fs::perms::owner_read | fs::perms::owner_exec);
    IniFile ini(path);
    std::string error;
    EXPECT_FALSE(ini.WriteString("A", "K", "2", error));
    EXPECT_EQ(error, "Permission denied: no new file can be made in the folder " + dir.string() +
                         ", so the file can't be replaced safely");
    EXPECT_EQ(Get(path), "[A]\nK=1\n");
}

TEST_F(IniFileTest, AtomicWriteKeepsPermissionsAndWritesThroughLinks)
{
    std::string real = PathOf("real.ini");
    Put(real, "old");
    // Set with chmod and not left to creation, so the umask can't change the mode that is compared
    // later.
    ASSERT_EQ(::chmod(real.c_str(), 0640), 0);
    // A relative target is resolved from the folder the link stands in, so this points to real.ini
    // beside it.
    fs::create_symlink("real.ini", dir / "link.ini");

    std::string error;
    ASSERT_TRUE(AtomicWriteFile(PathOf("link.ini"), "new", error)) << error;
    EXPECT_TRUE(fs::is_symlink(dir / "link.ini"));
    EXPECT_EQ(Get(real), "new");
    struct stat st {};
    ASSERT_EQ(::stat(real.c_str(), &st), 0);
    // The mask removes the file type bits from st_mode and keeps the permission, set-id and sticky
    // bits, so extra bits would fail the check too.
    EXPECT_EQ(st.st_mode & 07777, 0640u);
    EXPECT_EQ(Entries(), (std::vector<std::string>{"link.ini", "real.ini"}));
}

// Two writers of one file, each holding what it read earlier (a window keeps it while the save
// box is up): the second write splices into the file as it is then, so both puzzles stay.
TEST_F(IniFileTest, AWriteKeepsWhatAnotherWriterStoredSinceTheFileWasRead)
{
    std::string path = PathOf("p.ini");
    Put(path, "[Old]\nSize=3\n");
    IniFile first(path);
    // Both objects have now read a file that holds just [Old]. If second wrote back its own copy,
    // [One] would be lost.
    IniFile second(path);
    std::string error;
    ASSERT_TRUE(first.WriteStrings("One", {{"Size", "4"}}, error)) << error;
    ASSERT_TRUE(second.WriteStrings("Two", {{"Size", "5"}}, error)) << error;
    ASSERT_TRUE(second.WriteString("Old", "Size", "4", error)) << error;
    EXPECT_EQ(Get(path), "[Old]\nSize=4\n\n[One]\nSize=4\n\n[Two]\nSize=5\n");
    // After its writes, second also lists One, which it never wrote, so its view is taken from the
    // merged file and not from its earlier read.
    EXPECT_EQ(second.SectionNames(), (std::vector<std::string>{"Old", "One", "Two"}));

    // The same from processes writing at once, each its own section many times over.
    constexpr int kWriters = 4, kWrites = 25;
    std::vector<pid_t> children;
    for (int w = 0; w < kWriters; ++w) {
        // The writers are real processes because the updates must be kept apart between programs,
        // not just between objects in one.
        const pid_t pid = ::fork();
        ASSERT_GE(pid, 0);
        if (pid == 0) {
            for (int i = 0; i < kWrites; ++i) {
                IniFile mine(path);
                std::string e;
                std::string name = "W";
                // The factor 1000 keeps the names of the writers apart as long as kWrites stays at
                // 1000 or below: writer 0 makes W0 to W24 and writer 3 makes W3000 to W3024.
                name += std::to_string(w * 1000 + i);
                // Children leave through _exit, which runs no destructors or exit handlers. A
                // normal return would carry on with the test in the child and tear down the
                // fixture the parent still uses. The exit status is how a failed write reaches the
                // parent.
                if (!mine.WriteString(name, "K", "1", e))
                    ::_exit(1);
            }
            ::_exit(0);
        }
        children.push_back(pid);
    }
    for (pid_t pid : children) {
        int status = 0;
        ASSERT_EQ(::waitpid(pid, &status, 0), pid);
        EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
    }
    // Old, One and Two plus 4 * 25 new sections make 103. An update overwritten by another process
    // would make the count smaller, even if every child reported success.
    EXPECT_EQ(IniFile(path).SectionNames().size(), 3u + kWriters * kWrites);
}

// What the file is must not make a read hang or fill memory, and a file that can't be read is
// never replaced.
TEST_F(IniFileTest, AFileThatCantBeTakenIsRefusedWithTheCause)
{
    ASSERT_EQ(::mkfifo(PathOf("fifo.ini").c_str(), 0600), 0);
    // This device delivers zero bytes without end, so reading until the end of the file would
    // never finish.
    fs::create_symlink("/dev/zero", dir / "zero.ini");
    fs::create_symlink("loop2.ini", dir / "loop1.ini");
    fs::create_symlink("loop1.ini", dir / "loop2.ini");
    Put(PathOf("huge.ini"), "[A]\nK=1\n");
    // One byte over the limit of 64 MiB. Growing the file this way sets its size without writing
    // the data, so the test stays quick.
    fs::resize_file(dir / "huge.ini", (std::uintmax_t{64} << 20) + 1);   // sparse
    // The lengths are given by hand because these texts contain NUL bytes, at which the plain
    // constructor would stop.
    Put(PathOf("utf16.ini"), std::string("\xFF\xFE[\0A\0]\0\n\0", 10));
    Put(PathOf("utf16be.ini"), std::string("\0[\0A\0]\0\n", 8));
    // What a crash or a full disk can leave: the file's size, but nothing written into it.
    Put(PathOf("zeros.ini"), std::string(4096, '\0'));
    // Like utf16be.ini this begins with a NUL byte, but four stand in a row before the text
    // instead of one ahead of each character. It must be reported as damaged and not as UTF-16,
    // although readable keys follow.
    Put(PathOf("zeros-then-text.ini"), std::string("\0\0\0\0[A]\nK=1\n", 12));
    const std::string utf16 =
        "The file is not in a supported encoding (it looks like UTF-16); save it as UTF-8 or ASCII text";
    const std::string zeros = "The file is damaged: it begins with NUL bytes where its text should be, as a crash "
                              "or a full disk can leave a file. Restore it from a copy, or remove it.";
    const struct {
        const char* name;
        std::string cause;
    } cases[] = {
        {"fifo.ini", "Not a regular file: it is a FIFO (named pipe)"},
        {"zero.ini", "Not a regular file: it is a character device"},
        {"loop1.ini", "Too many levels of symbolic links"},
        {"huge.ini", "File too large (over 64 MiB)"},
        {"utf16.ini", utf16},
        {"utf16be.ini", utf16},
        {"zeros.ini", zeros},
        {"zeros-then-text.ini", zeros},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        ::alarm(10);   // a FIFO opened for reading would wait for a writer for ever
        // If the constructor did block, the alarm signal would end the test process after ten
        // seconds; the call with 0 cancels it once the constructor is back.
        IniFile ini(PathOf(c.name));
        ::alarm(0);
        EXPECT_EQ(ini.ReadError(), c.cause);
        EXPECT_TRUE(ini.SectionNames().empty());
        std::string error;
        EXPECT_FALSE(ini.WriteString("A", "K", "2", error));
        EXPECT_EQ(error, c.cause);
    }
    // The refused writes must leave the planted files as they were, checked here by size for the
    // sparse file and by content for the UTF-16 one.
    EXPECT_EQ(fs::file_size(dir / "huge.ini"), (std::uintmax_t{64} << 20) + 1);
    EXPECT_EQ(Get(PathOf("utf16be.ini")), std::string("\0[\0A\0]\0\n", 8));
}

// A read-only file in a folder that may be written is refused, not renamed over (root too).
TEST_F(IniFileTest, AReadOnlyFileIsRefusedNotReplaced)
{
    std::string path = PathOf("p.ini");
    Put(path, "[A]\nK=1\n");
    // Renaming over a file needs write permission on its folder and not on the file, so mode 0444
    // wouldn't stop the replacement by itself. The refusal has to come from looking at the file's
    // mode.
    ASSERT_EQ(::chmod(path.c_str(), 0444), 0);
    IniFile ini(path);
    std::string error;
    EXPECT_FALSE(ini.WriteString("A", "K", "2", error));
    EXPECT_EQ(error, "Permission denied: the file is read-only");
    EXPECT_EQ(Get(path), "[A]\nK=1\n");
    EXPECT_EQ(Entries(), std::vector<std::string>{"p.ini"});
}

// A link to a file that is not there yet is written through: the file appears where it points.
TEST_F(IniFileTest, ALinkToAFileNotMadeYetIsWrittenThrough)
{
    // The target's folder must exist beforehand, since a write makes the file but not its folder.
    fs::create_directory(dir / "real");
    fs::create_symlink("real/p.ini", dir / "link.ini");
    fs::create_symlink("link.ini", dir / "link2.ini");
    // The write has to follow two links, link2.ini to link.ini to real/p.ini, and leave both in
    // place. Replacing either one with a regular file would cut the chain.
    IniFile ini(PathOf("link2.ini"));
    std::string error;
    ASSERT_TRUE(ini.WriteString("A", "K", "1", error)) << error;
    EXPECT_TRUE(fs::is_symlink(dir / "link.ini"));
    EXPECT_TRUE(fs::is_symlink(dir / "link2.ini"));
    EXPECT_EQ(Get(PathOf("real/p.ini")), "[A]\nK=1\n");
}

// A save that was killed leaves its temporary file; the next save of that file removes it, and
// leaves alone what only looks alike.
TEST_F(IniFileTest, TemporaryFilesOfKilledWritersAreRemovedByTheNextWrite)
{
    std::string path = PathOf("p.ini");
    Put(path, "[A]\nK=1\n");
    // The first two names are p.ini.tmp followed by digits, a dash and digits, and are removed.
    // "p.ini.tmpnotes" lacks that ending, and "q.ini.tmp1-1" has it but belongs to another file,
    // so both stay.
    for (const char* name : {"p.ini.tmp123-0", "p.ini.tmp999999-17", "p.ini.tmpnotes", "q.ini.tmp1-1"})
        Put(PathOf(name), "left");
    IniFile ini(path);
    std::string error;
    ASSERT_TRUE(ini.WriteString("A", "K", "2", error)) << error;
    EXPECT_EQ(Entries(), (std::vector<std::string>{"p.ini", "p.ini.tmpnotes", "q.ini.tmp1-1"}));
}

TEST_F(IniFileTest, RootReplacingSomeoneElsesFileKeepsItsOwnerAndGroup)
{
    if (::geteuid() != 0)
        GTEST_SKIP() << "only root can give a file away";
    std::string path = PathOf("p.ini");
    Put(path, "[A]\nK=1\n");
    // A file newly made by root belongs to root, so replacing p.ini must hand the new file to this
    // owner and group. Any ids other than root's would show it.
    ASSERT_EQ(::chown(path.c_str(), 65534, 65534), 0);
    ASSERT_EQ(::chmod(path.c_str(), 0664), 0);
    IniFile ini(path);
    std::string error;
    ASSERT_TRUE(ini.WriteString("A", "K", "2", error)) << error;
    struct stat st {};
    ASSERT_EQ(::stat(path.c_str(), &st), 0);
    EXPECT_EQ(st.st_uid, 65534u);
    EXPECT_EQ(st.st_gid, 65534u);
    EXPECT_EQ(st.st_mode & 07777, 0664u);
}

// One write of many sections leaves the file exactly as writing its keys one by one would, so
// quadlex-cli can store a batch of puzzles in a single replacement.
TEST_F(IniFileTest, ABatchWriteEqualsItsKeysWrittenOneByOne)
{
    const std::string before = "; head\n[Keep]\nSize=3\n\n[Two]\nA=1\n[two]\nB=2\n; tail";
    // Sections and keys come back in other spellings on purpose. "b" finds B in the second [two]
    // block and changes it there, while the new C goes below A in the first block. NEW1 joins the
    // New1 made earlier in the same batch, where "fill" turns Fill=AB into Fill=CD. Extra is added
    // as x and then becomes y.
    const std::vector<IniSectionWrite> batch = {
        {"New1", {{"Size", "4"}, {"Fill", "AB"}}},
        {"Keep", {{"Size", "5"}, {"Extra", "x"}}},
        {"two", {{"b", "3"}, {"C", "4"}}},
        {"NEW1", {{"fill", "CD"}, {"More", "m"}}},
        {"New2", {{"K", ""}}},
        {"Keep", {{"extra", "y"}}},
    };
    std::string path = PathOf("batch.ini");
    Put(path, before);
    IniFile ini(path);
    std::string error;
    ASSERT_TRUE(ini.Update([&](const IniFile&) { return batch; }, error)) << error;

    std::string single = PathOf("single.ini");
    Put(single, before);
    for (const auto& w : batch)
        for (const auto& [key, value] : w.entries)
            ASSERT_TRUE(IniFile(single).WriteString(w.section, key, value, error)) << error;
    EXPECT_EQ(Get(path), Get(single));
    EXPECT_EQ(Get(path), "; head\n[Keep]\nSize=5\nExtra=y\n\n[Two]\nA=1\nC=4\n[two]\nB=3\n; tail\n\n"
                         "[New1]\nSize=4\nFill=CD\nMore=m\n\n[New2]\nK=\n");
    // The plan sees the file as it is when the write begins.
    Put(path, "[Other]\nK=1\n");
    // The file was replaced behind ini's back, and its own view still holds the batch. Seeing just
    // "Other" shows that Update reads the file again before it calls the plan.
    std::vector<std::string> seen;
    ASSERT_TRUE(ini.Update([&](const IniFile& now) {
        seen = now.SectionNames();
        // A plan with nothing to write counts as success and leaves the contents as they are.
        return std::vector<IniSectionWrite>{};
    }, error));
    EXPECT_EQ(seen, std::vector<std::string>{"Other"});
    EXPECT_EQ(Get(path), "[Other]\nK=1\n");
}

}  // namespace
