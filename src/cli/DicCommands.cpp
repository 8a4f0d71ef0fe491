// make-dic, words and check: building a dictionary file and looking into one.
#include <iostream>
#include <string>
#include <vector>

#include "cli/CliPrompter.h"
#include "cli/Commands.h"
#include "cli/Json.h"
#include "cli/Options.h"
#include "core/common/Text.h"
#include "core/dictionary/Dictionary.h"
#include "core/dictionary/Inflections.h"

namespace quadlex::cli {

namespace {

// Looks at the text of the path only, not at whether the file exists. Refuse prints the message
// and returns false, which becomes the result.
bool NeedFile(const std::string& what, const std::string& path)
{
    return !path.empty() || Refuse(what + " must not be empty");
}

// Reads both paths from `rest` unchecked, so it relies on MakeDic having made sure that there are
// exactly two.
void PrintMade(const Options& p, const Dictionary& dic, std::size_t marked, std::size_t skipped)
{
    const std::string& in = p.rest[0];
    const std::string& out = p.rest[1];
    if (p.Flag("--json")) {
        // The JSON line has all its counts even when they are 0. The text line names the marked
        // words only with --mark-a and the left-out lines only when there are some, for example
        // "my.dic: 120 words, 30 marked A".
        std::cout << JsonLine()
                         .Text("file", out)
                         .Number("words", static_cast<std::int64_t>(dic.EntryCount()))
                         .Number("marked", static_cast<std::int64_t>(marked))
                         .Number("left_out", static_cast<std::int64_t>(skipped))
                         .Line();
        return;
    }
    std::cout << out << ": " << dic.EntryCount() << " words";
    if (p.Value("--mark-a"))
        std::cout << ", " << marked << " marked A";
    if (skipped > 0)
        std::cout << ", " << skipped << " lines of " << in << " left out";
    std::cout << '\n';
}

}  // namespace

int MakeDic(const Options& p)
{
    if (p.rest.size() != 2)
        return Fail("make-dic needs IN and OUT (see --help)");
    const std::string& in = p.rest[0];
    const std::string& out = p.rest[1];
    const std::string* markA = p.Value("--mark-a");
    if (!NeedFile("IN", in) || !NeedFile("OUT", out) || (markA && !NeedFile("--mark-a", *markA)))
        return 2;
    // Standard input can be read through only once, so the second list would find nothing left.
    if (markA && in == kStandardInput && *markA == kStandardInput)
        return Fail("only one word list can come from standard input");

    CliPrompter prompter;
    Dictionary dic(prompter, prompter, prompter, ProgramPlaces());
    // The true lets an empty list pass, so an IN without words doesn't stop the command here. The
    // same holds for the --mark-a list below.
    if (!LoadWordList(dic, in, true))
        return 2;
    const std::size_t skipped = dic.SkippedEntries();

    std::size_t marked = 0;
    if (markA) {
        // The list gets a dictionary of its own, so its words mark entries of `dic` without being
        // added to it. Lines skipped in it are not part of the count reported for IN.
        Dictionary list(prompter, prompter, prompter, ProgramPlaces());
        if (!LoadWordList(list, *markA, true))
            return 2;
        marked = dic.MarkWordsA(WithInflections(list.AllWords(), dic.AllWords()));
    }

    std::string error;
    // Saving comes after both lists are loaded and the marks are set: a list that can't be read
    // returns 2 before OUT is touched.
    if (!dic.SaveCompressed(out, error))
        return Fail(out + ": " + error);
    PrintMade(p, dic, marked, skipped);
    return 0;
}

int Words(const Options& p)
{
    int size = 0;
    if (!NoArguments(p) || !ParseSize(p, size))
        return 2;
    CliPrompter prompter;
    Dictionary dic(prompter, prompter, prompter, ProgramPlaces());
    if (!LoadCommandWords(p, dic))
        return 2;
    const bool json = p.Flag("--json");
    std::string out;
    // A size with no words prints nothing and still returns 0.
    for (const std::string& w : dic.WholeWordsOfLength(size))
        out += json ? JsonLine().Text("word", w).Line() : w + '\n';
    std::cout << out;
    return 0;
}

int Check(const Options& p)
{
    if (p.rest.empty())
        return Fail("check needs at least one WORD");
    CliPrompter prompter;
    Dictionary dic(prompter, prompter, prompter, ProgramPlaces());
    if (!LoadCommandWords(p, dic))
        return 2;
    bool allValid = true;
    for (const std::string& w : p.rest) {
        const bool valid = dic.IsValidWord(w);
        // One invalid word settles the status, but the loop goes on so that each word gets its
        // answer: a valid word followed by an invalid one prints yes, then no, and returns 1.
        allValid = allValid && valid;
        if (p.Flag("--json"))
            std::cout << JsonLine().Text("word", w).Flag("valid", valid).Line();
        else
            std::cout << w << (valid ? " yes" : " no") << '\n';
    }
    return allValid ? 0 : 1;
}

}  // namespace quadlex::cli
