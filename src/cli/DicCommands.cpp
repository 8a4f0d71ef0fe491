// make-dic, words and check: building a dictionary file and looking into one.
#include <unistd.h>

#include <iostream>
#include <string>
#include <vector>

#include "cli/CliPrompter.h"
#include "cli/Commands.h"
#include "cli/Options.h"
#include "core/common/Text.h"
#include "core/dictionary/Dictionary.h"
#include "core/dictionary/Inflections.h"

namespace quadlex::cli {

namespace {

bool NeedFile(const std::string& what, const std::string& path)
{
    return !path.empty() || Refuse(what + " must not be empty");
}

}  // namespace

bool LoadWordList(Dictionary& dic, const std::string& name)
{
    return (name == kStandardInput ? dic.LoadDicStream(STDIN_FILENO, name) : dic.LoadDicFile(name)).ok;
}

int MakeDic(const Options& p)
{
    if (p.rest.size() != 2)
        return Fail("make-dic needs IN and OUT (see --help)");
    const std::string& in = p.rest[0];
    const std::string& out = p.rest[1];
    const std::string* markA = p.Value("--mark-a");
    if (!NeedFile("IN", in) || !NeedFile("OUT", out) || (markA && !NeedFile("--mark-a", *markA)))
        return 2;
    if (markA && in == kStandardInput && *markA == kStandardInput)
        return Fail("only one word list can come from standard input");

    CliPrompter prompter;
    Dictionary dic(prompter);
    if (!LoadWordList(dic, in))
        return 2;
    const std::size_t skipped = dic.SkippedEntries();

    std::size_t marked = 0;
    if (markA) {
        Dictionary list(prompter);
        if (!LoadWordList(list, *markA))
            return 2;
        marked = dic.MarkWordsA(WithInflections(list.AllWords(), dic.AllWords()));
    }

    std::string error;
    if (!dic.SaveCompressed(out, error))
        return Fail(out + ": " + error);
    std::cout << out << ": " << dic.EntryCount() << " words";
    if (markA)
        std::cout << ", " << marked << " marked A";
    if (skipped > 0)
        std::cout << ", " << skipped << " lines of " << in << " left out";
    std::cout << '\n';
    return 0;
}

int Words(const Options& p)
{
    if (!NoArguments(p))
        return 2;
    const std::string* dict = p.Value("--dict");
    const std::string* sizeText = p.Value("--size");
    if (!dict || !sizeText)
        return Fail("words needs --dict FILE and --size N");
    long long size = 0;
    if (!ParseWholeNumber(*sizeText, 1, 255, size))
        return Fail("--size must be a whole number from 1 to 255, not '" + Shorten(*sizeText) + "'");
    if (!NeedFile("--dict", *dict))
        return 2;

    CliPrompter prompter;
    Dictionary dic(prompter);
    if (!LoadWordList(dic, *dict))
        return 2;
    std::string out;
    for (const std::string& w : dic.WholeWordsOfLength(static_cast<int>(size))) {
        out += w;
        out += '\n';
    }
    std::cout << out;
    return 0;
}

int Check(const Options& p)
{
    const std::string* dict = p.Value("--dict");
    if (!dict)
        return Fail("check needs --dict FILE");
    if (p.rest.empty())
        return Fail("check needs at least one WORD");
    if (!NeedFile("--dict", *dict))
        return 2;

    CliPrompter prompter;
    Dictionary dic(prompter);
    if (!LoadWordList(dic, *dict))
        return 2;
    bool allValid = true;
    for (const std::string& w : p.rest) {
        const bool valid = dic.IsValidWord(w);
        allValid = allValid && valid;
        std::cout << w << (valid ? " yes" : " no") << '\n';
    }
    return allValid ? 0 : 1;
}

}  // namespace quadlex::cli
