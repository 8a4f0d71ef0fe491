// The INI layer: reads through SimpleIni, writes that change only the line they write, and
// writes that either reach the disk whole or leave the file as it was.
#include <gtest/gtest.h>

#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <csignal>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "puzzle/IniFile.h"

namespace fs = std::filesystem;
using quadlex::AtomicWriteFile;
using quadlex::IniFile;

namespace {

class IniFileTest : public ::testing::Test {
protected:
    fs::path dir;

    void SetUp() override
    {
        const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
        dir = fs::temp_directory_path() /
              ("quadlex-ini-" + std::to_string(::getpid()) + "-" + info->name());
        fs::remove_all(dir);
        fs::create_directories(dir);
    }
    void TearDown() override
    {
        std::error_code ec;
        fs::permissions(dir, fs::perms::owner_all, fs::perm_options::add, ec);
        fs::remove_all(dir, ec);
    }

    std::string PathOf(const std::string& name) const { return (dir / name).string(); }

    static void Put(const std::string& path, const std::string& text)
    {
        std::ofstream(path, std::ios::binary) << text;
    }
    static std::string Get(const std::string& path)
    {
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
    struct Case {
        const char* value;
        int integer;    // read with default -99
        bool boolean;   // read with default true
    };
    const Case cases[] = {
        {"0", 0, false},         {"1", 1, true},        {"2", 2, true},
        {"-3", -3, true},        {"+5", 5, true},       {"  12  ", 12, true},
        {"", -99, true},         {"12abc", -99, true},  {"0x10", -99, true},
        {"1.5", -99, true},      {"yes", -99, true},    {"+-5", -99, true},
        {"99999999999", -99, true}, {"-", -99, true},
    };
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
        fs::remove(path);
        if (!c.before.empty())
            Put(path, c.before);
        std::vector<std::string> sectionsBefore = IniFile(path).SectionNames();

        IniFile ini(path);
        std::string error = "untouched";
        ASSERT_TRUE(ini.WriteString(c.section, c.key, c.value, error));
        EXPECT_EQ(error, "untouched");
        EXPECT_EQ(Get(path), c.after);
        EXPECT_EQ(ini.ReadString(c.section, c.key, "?"), c.value);

        IniFile reread(path);   // on disk, not only in memory
        EXPECT_EQ(reread.ReadString(c.section, c.key, "?"), c.value);
        // Sections keep their order; a new one comes last.
        const std::string section = c.section;
        auto sameName = [&](const std::string& n) {
            return std::equal(n.begin(), n.end(), section.begin(), section.end(), [](char a, char b) {
                                  return std::tolower(static_cast<unsigned char>(a)) ==
                                         std::tolower(static_cast<unsigned char>(b));
                              });
        };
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
    ASSERT_TRUE(ini.WriteStrings("B", {{"X", "1"}, {"Y", "2"}, {"x", "3"}}, error)) << error;
    EXPECT_EQ(Get(path), "[A]\nK=1\n\n[B]\nX=3\nY=2\n");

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

    IniFile noFolder(PathOf("missing/p.ini"));
    EXPECT_FALSE(noFolder.WriteString("A", "K", "1", error));
    EXPECT_EQ(error, "No such file or directory");

    Put(PathOf("file"), "x");
    IniFile underFile(PathOf("file/p.ini"));
    EXPECT_FALSE(underFile.WriteString("A", "K", "1", error));
    EXPECT_EQ(error, "Not a directory");

    // A path that exists but can't be read is never replaced by a file holding one key.
    fs::create_directories(dir / "folder.ini" / "inside");
    IniFile folder(PathOf("folder.ini"));
    EXPECT_EQ(folder.ReadError(), "Is a directory");
    EXPECT_TRUE(folder.SectionNames().empty());
    EXPECT_FALSE(folder.WriteString("A", "K", "1", error));
    EXPECT_EQ(error, "Is a directory");
    EXPECT_TRUE(fs::is_directory(dir / "folder.ini" / "inside"));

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
    auto oldHandler = std::signal(SIGXFSZ, SIG_IGN);
    struct rlimit small = old;
    small.rlim_cur = before.size() + 4;
    ASSERT_EQ(::setrlimit(RLIMIT_FSIZE, &small), 0);
    std::string error;
    bool ok = ini.WriteString("Keep", "Solution", "TUBERAANY", error);
    ::setrlimit(RLIMIT_FSIZE, &old);
    std::signal(SIGXFSZ, oldHandler);

    EXPECT_FALSE(ok);
    EXPECT_EQ(error, "File too large");
    EXPECT_EQ(Get(path), before);
    EXPECT_FALSE(ini.HasKey("Keep", "Solution"));
    EXPECT_EQ(Entries(), std::vector<std::string>{"p.ini"});

    ASSERT_TRUE(ini.WriteString("Keep", "Solution", "TUBERAANY", error)) << error;
    EXPECT_EQ(Get(path), before + "Solution=TUBERAANY\n");
}

TEST_F(IniFileTest, AReadOnlyFolderRefusesTheWrite)
{
    if (::geteuid() == 0)
        GTEST_SKIP() << "root writes into a read-only folder";
    std::string path = PathOf("p.ini");
    Put(path, "[A]\nK=1\n");
    fs::permissions(dir, fs::perms::owner_read | fs::perms::owner_exec);
    IniFile ini(path);
    std::string error;
    EXPECT_FALSE(ini.WriteString("A", "K", "2", error));
    EXPECT_EQ(error, "Permission denied");
    EXPECT_EQ(Get(path), "[A]\nK=1\n");
}

TEST_F(IniFileTest, AtomicWriteKeepsPermissionsAndWritesThroughLinks)
{
    std::string real = PathOf("real.ini");
    Put(real, "old");
    ASSERT_EQ(::chmod(real.c_str(), 0640), 0);
    fs::create_symlink("real.ini", dir / "link.ini");

    std::string error;
    ASSERT_TRUE(AtomicWriteFile(PathOf("link.ini"), "new", error)) << error;
    EXPECT_TRUE(fs::is_symlink(dir / "link.ini"));
    EXPECT_EQ(Get(real), "new");
    struct stat st {};
    ASSERT_EQ(::stat(real.c_str(), &st), 0);
    EXPECT_EQ(st.st_mode & 07777, 0640u);
    EXPECT_EQ(Entries(), (std::vector<std::string>{"link.ini", "real.ini"}));
}

}  // namespace
