// Fuzzes the INI layer and the puzzle load checks on arbitrary file contents.
//
// Input: the file's bytes, optionally followed by "\x01" section "\x02" key "\x02" value, the
// write to make, and more writes after "\x03" each. Checked on every input:
//  - a write changes exactly the written key as SimpleIni reads the file back, every other key
//    of every section keeps its value, sections keep their order (a new one comes last), and a
//    refused write leaves the file's bytes as they were; no other line changes a byte;
//  - all the writes made in one IniFile::Update leave the same bytes as made one by one, or
//    (when one of them is refused) leave the file as it was;
//  - every section that the load checks accept is a consistent puzzle (size 3 to 5, strings of
//    the size's length, pool and hints adding up, letters only), and it reads back unchanged
//    after being written with WritePuzzleSection.
#define SI_NO_CONVERSION
#define SI_IMPLEMENTATION
#include "FuzzSupport.h"

#include <cstdint>
#include <string>
#include <vector>

#include "core/common/Text.h"
#include "core/store/IniFile.h"
#include "core/store/PuzzleFile.h"

using namespace quadlex;
using fuzz::Fold;
using fuzz::Model;
using fuzz::Parse;
using fuzz::ReadAll;
using fuzz::WriteAll;

namespace {

const std::string& FilePath()
{
    static const std::string path = (fuzz::ScratchDir("fuzz") / "PuzzleFile.ini").string();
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

using Op = IniSectionWrite;

void CheckBatch(const std::string& text, const std::vector<Op>& ops)
{
    const std::string& path = FilePath();
    WriteAll(path, text);
    IniFile batch(path);
    std::string error;
    const bool ok = batch.Update([&](const IniFile&) { return ops; }, error);
    const std::string together = ReadAll(path);
    if (!ok) {
        CHECK(together == text);
        return;
    }
    WriteAll(path, text);
    for (const Op& op : ops) {
        IniFile one(path);
        CHECK(one.WriteStrings(op.section, op.entries, error));
    }
    CHECK(ReadAll(path) == together);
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
        PuzzleRecord r;
        const Message reason = ReadPuzzleSection(file, name, r);
        CHECK(PuzzleLoadError(name, reason).Filled().find("Error in puzzle " + Shorten(name)) == 0);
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
            PuzzleRecord back;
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

    std::vector<Op> ops;
    std::string rest = split == std::string::npos ? std::string() : input.substr(split + 1);
    do {
        const size_t next = rest.find('\x03');
        const std::string op = rest.substr(0, next);
        const size_t a = op.find('\x02');
        const size_t b = a == std::string::npos ? a : op.find('\x02', a + 1);
        ops.push_back({op.substr(0, a),
                       {{a == std::string::npos ? "Size" : op.substr(a + 1, b - a - 1),
                         b == std::string::npos ? "" : op.substr(b + 1)}}});
        rest = next == std::string::npos ? std::string() : rest.substr(next + 1);
        if (next == std::string::npos)
            break;
    } while (ops.size() < 8);
    if (split == std::string::npos)
        ops = {{"Default", {{"Size", "3"}}}};
    CheckWrite(text, ops[0].section, ops[0].entries[0].first, ops[0].entries[0].second);
    CheckBatch(text, ops);
    CheckPuzzles(text);
    return 0;
}
