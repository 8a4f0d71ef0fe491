// quadlex-cli puzzles: checks every puzzle of a puzzle file the way loading does, so that a
// hand-edited file can be validated without the window.
#include <filesystem>
#include <iostream>

#include "cli/Commands.h"
#include "common/Prompter.h"
#include "puzzle/PuzzleFile.h"

namespace quadlex::cli {

int Puzzles(const Args& args)
{
    if (args.size() != 1 || args[0].empty() || args[0][0] == '-')
        return Fail("usage: puzzles FILE");
    const std::string& path = args[0];
    std::error_code ec;
    if (!std::filesystem::exists(path, ec))
        return Fail("no such file: " + path);
    IniFile file(path);
    if (!file.ReadError().empty())
        return Fail("cannot read " + path + ": " + file.ReadError());

    bool allOk = true;
    for (const std::string& name : file.SectionNames()) {
        TCaserec r;
        const std::string reason = ReadPuzzleSection(file, name, r);
        if (reason.empty()) {
            std::cout << name << " ok\n";
        } else {
            allOk = false;
            std::cout << DisplayText(PuzzleLoadError(name, reason)) << '\n';
        }
    }
    return allOk ? 0 : 1;
}

}  // namespace quadlex::cli
