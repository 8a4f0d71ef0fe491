// Fuzzes the INI layer and the puzzle load checks on arbitrary file contents.
//
// Input: the file's bytes, optionally followed by "\x01" section "\x02" key "\x02" value, the
// write to make. Checked on every input:
//  - a write changes exactly the written key as SimpleIni reads the file back, every other key
//    of every section keeps its value, sections keep their order (a new one comes last), and a
//    refused write leaves the file's bytes as they were; no other line changes a byte;
//  - every section that the load checks accept is a consistent puzzle (size 3 to 5, strings of
//    the size's length, pool and hints adding up, letters only), and it reads back unchanged
//    after being written with WritePuzzleSection.
#define SI_NO_CONVERSION
#define SI_IMPLEMENTATION
#include <SimpleIni.h>

#include <unistd.h>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "common/Text.h"
#include "puzzle/IniFile.h"
#include "puzzle/PuzzleFile.h"

using namespace quadlex;

namespace {

#define CHECK(cond)                                                             \
    do {                                                                        \
        if (!(cond)) {                                                          \
            std::fprintf(stderr, "check failed: %s (line %d)\n", #cond, __LINE__); \
            std::abort();                                                       \
        }                                                                       \
    } while (0)

std::string Fold(const std::string& s)
{
    std::string out = s;
    for (char& c : out)
        if (c >= 'A' && c <= 'Z')
            c = static_cast<char>(c - 'A' + 'a');
    return out;
}

// What SimpleIni makes of `text`: sections in load order, and every value by folded names.
struct Model {
    std::vector<std::string> sections;
    std::map<std::pair<std::string, std::string>, std::string> values;
};

Model Parse(const std::string& text)
{
    CSimpleIniA ini(false, false, false);
    ini.LoadData(text.data(), text.size());
    CSimpleIniA::TNamesDepend sections;
    ini.GetAllSections(sections);
    sections.sort(CSimpleIniA::Entry::LoadOrder());
    Model m;
    for (const auto& s : sections) {
        if (*s.pItem)
            m.sections.emplace_back(Fold(s.pItem));
        if (const auto* keys = ini.GetSection(s.pItem))
            for (const auto& kv : *keys)
                m.values[{Fold(s.pItem), Fold(kv.first.pItem)}] = kv.second;
    }
    return m;
}

std::string ReadAll(const std::string& path)
{
    std::ifstream in(path, std::ios::binary);
    std::ostringstream s;
    s << in.rdbuf();
    return s.str();
}

void WriteAll(const std::string& path, const std::string& text)
{
    std::ofstream(path, std::ios::binary | std::ios::trunc) << text;
}

const std::string& FilePath()
{
    static const std::string path = [] {
        std::filesystem::path dir = std::filesystem::exists("/dev/shm")
                                        ? std::filesystem::path("/dev/shm")
                                        : std::filesystem::temp_directory_path();
        dir /= "quadlex-fuzz-" + std::to_string(::getpid());
        std::filesystem::create_directories(dir);
        return (dir / "PuzzleFile.ini").string();
    }();
    return path;
}

bool IsLetter(char c) { return c >= 'A' && c <= 'Z'; }

void CheckWrite(const std::string& text, const std::string& section, const std::string& key,
                const std::string& value)
{
    const std::string& path = FilePath();
    WriteAll(path, text);
    const Model before = Parse(text);

    IniFile ini(path);
    std::string error;
    const bool ok = ini.WriteString(section, key, value, error);
    const std::string written = ReadAll(path);
    if (!ok) {
        CHECK(!error.empty());
        CHECK(written == text);
        return;
    }

    const Model after = Parse(written);
    Model expected = before;
    expected.values[{Fold(section), Fold(key)}] = value;
    bool known = false;
    for (const auto& s : before.sections)
        known = known || s == Fold(section);
    if (!known)
        expected.sections.push_back(Fold(section));
    CHECK(after.sections == expected.sections);
    CHECK(after.values == expected.values);
    CHECK(ini.ReadString(section, key, "\x01") == value);
    // Every other line keeps its bytes: outside the common head and tail, the old text lost at
    // most part of one line (the old value), never a line break.
    size_t head = 0;
    while (head < text.size() && head < written.size() && text[head] == written[head])
        ++head;
    size_t tail = 0;
    while (tail < text.size() - head && tail < written.size() - head &&
           text[text.size() - 1 - tail] == written[written.size() - 1 - tail])
        ++tail;
    CHECK(text.substr(head, text.size() - head - tail).find_first_of("\r\n") == std::string::npos);
}

void CheckPuzzles(const std::string& text)
{
    const std::string& path = FilePath();
    WriteAll(path, text);
    IniFile file(path);
    std::vector<std::string> names = file.SectionNames();
    if (names.size() > 16)
        names.resize(16);
    for (const auto& name : names) {
        TCaserec r;
        const std::string reason = ReadPuzzleSection(file, name, r);
        CHECK(PuzzleLoadError(name, reason).find("Error in puzzle " + Shorten(name)) == 0);
        if (!reason.empty())
            continue;
        CHECK(r.Size >= 3 && r.Size <= 5);
        CHECK(r.Dictionary == 0 || r.Dictionary == 1);
        const auto cells = static_cast<size_t>(r.Size * r.Size);
        CHECK(r.GridLetters.size() == cells);
        CHECK(r.InitialGrid == r.GridLetters);
        CHECK(r.FillLetters.size() + static_cast<size_t>(r.HintCount) == cells);
        CHECK(r.Solution.empty() || r.Solution.size() == cells);
        int hints = 0;
        for (char c : r.GridLetters) {
            CHECK(c == '.' || IsLetter(c));
            hints += IsLetter(c);
        }
        CHECK(hints == r.HintCount);
        for (char c : r.Solution)
            CHECK(IsLetter(c));

        // Written back under its own name, it reads back the same.
        IniFile out(path);
        std::string error;
        if (WritePuzzleSection(out, name, r, r.Size, error)) {
            IniFile again(path);
            TCaserec back;
            CHECK(ReadPuzzleSection(again, name, back).empty());
            CHECK(back == r);
        }
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, size_t size)
{
    const std::string input(reinterpret_cast<const char*>(data), size);
    const size_t split = input.find('\x01');
    const std::string text = input.substr(0, split);

    std::string section = "Default", key = "Size", value = "3";
    if (split != std::string::npos) {
        const std::string op = input.substr(split + 1);
        const size_t a = op.find('\x02');
        const size_t b = a == std::string::npos ? a : op.find('\x02', a + 1);
        section = op.substr(0, a);
        key = a == std::string::npos ? "Size" : op.substr(a + 1, b - a - 1);
        value = b == std::string::npos ? "" : op.substr(b + 1);
    }
    CheckWrite(text, section, key, value);
    CheckPuzzles(text);
    return 0;
}
