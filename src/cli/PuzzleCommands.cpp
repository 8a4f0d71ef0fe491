// quadlex-cli puzzles: checks every puzzle of a puzzle file the way loading does, so that a
// hand-edited file can be validated without the window.
#include <filesystem>
#include <iostream>

#include "cli/Commands.h"
#include "cli/Json.h"
#include "cli/Options.h"
#include "core/common/Prompter.h"
#include "core/common/Text.h"
#include "core/store/PuzzleFile.h"

namespace quadlex::cli {

// A read error is reported before the test for existence, so a file that is there but can't be
// read isn't called missing. With `ec` the test doesn't throw.
bool PuzzleFileReadable(const IniFile& file)
{
    const std::string& path = file.Path();
    if (!file.ReadError().empty())
        return Refuse("cannot read " + path + ": " + file.ReadError());
    std::error_code ec;
    return std::filesystem::exists(path, ec) || Refuse("no such file: " + path);
}

// Status 2 means the file couldn't be checked at all, 1 that at least one puzzle is bad, and 0
// that none is, which includes a file without sections.
int Puzzles(const Options& o)
{
    if (o.rest.size() != 1 || o.rest[0].empty())
        return Fail("usage: puzzles FILE");
    const std::string& path = o.rest[0];
    IniFile file(path);
    if (!PuzzleFileReadable(file))
        return 2;

    bool allOk = true;
    const bool json = o.Flag("--json");
    for (const std::string& name : file.SectionNames()) {
        // A new record for each section, so nothing of one puzzle carries over to the next.
        PuzzleRecord r;
        const Message reason = ReadPuzzleSection(file, name, r);
        // A bad puzzle doesn't end the loop: each section gets its line, and the failure shows in
        // the status.
        allOk = allOk && reason.empty();
        if (json) {
            JsonLine line;
            line.Text("name", name).Flag("ok", reason.empty());
            if (!reason.empty())
                line.Text("reason", DisplayText(reason.Filled()));
            std::cout << line.Line();
        } else if (reason.empty()) {
            std::cout << Shorten(name) << " ok\n";
        } else {
            std::cout << DisplayText(PuzzleLoadError(name, reason).Filled()) << '\n';
        }
    }
    return allOk ? 0 : 1;
}

}  // namespace quadlex::cli
