// make-dic, words and check: building a dictionary file and looking into one.
#include <charconv>
#include <iostream>
#include <string>
#include <vector>

#include "cli/CliPrompter.h"
#include "cli/Commands.h"
#include "dictionary/UDict.h"

namespace quadlex::cli {

namespace {

// The core reports a missing or unreadable file through the prompter, which has printed it.

// Options of the form "--name VALUE" and the remaining arguments, in order. False (and the
// message printed) for an unknown option or one without its value.
struct Parsed {
    std::string dict;
    std::string size;
    std::string markA;
    bool hasDict = false;
    bool hasSize = false;
    bool hasMarkA = false;
    std::vector<std::string> rest;
};

bool Parse(const Args& args, const std::vector<std::string>& allowed, Parsed& out)
{
    for (std::size_t i = 0; i < args.size(); ++i) {
        const std::string& a = args[i];
        if (a.size() < 2 || a.compare(0, 2, "--") != 0) {
            out.rest.push_back(a);
            continue;
        }
        bool known = false;
        for (const std::string& name : allowed)
            known = known || a == name;
        if (!known) {
            Fail("unknown option '" + a + "' (see --help)");
            return false;
        }
        if (i + 1 >= args.size()) {
            Fail(a + " needs a value");
            return false;
        }
        const std::string& value = args[++i];
        if (a == "--dict") {
            out.dict = value;
            out.hasDict = true;
        } else if (a == "--size") {
            out.size = value;
            out.hasSize = true;
        } else {
            out.markA = value;
            out.hasMarkA = true;
        }
    }
    return true;
}

bool NeedFile(const std::string& what, const std::string& path)
{
    if (!path.empty())
        return true;
    Fail(what + " must not be empty");
    return false;
}

}  // namespace

int MakeDic(const Args& args)
{
    Parsed p;
    if (!Parse(args, {"--mark-a"}, p))
        return 2;
    if (p.rest.size() != 2)
        return Fail("make-dic needs IN and OUT (see --help)");
    const std::string& in = p.rest[0];
    const std::string& out = p.rest[1];
    if (!NeedFile("IN", in) || !NeedFile("OUT", out) || (p.hasMarkA && !NeedFile("--mark-a", p.markA)))
        return 2;

    CliPrompter prompter;
    TDic dic(prompter);
    if (!LoadDictionary(dic, prompter, in))
        return 2;
    const std::size_t skipped = dic.SkippedEntries();

    std::size_t marked = 0;
    if (p.hasMarkA) {
        TDic list(prompter);
        if (!LoadDictionary(list, prompter, p.markA))
            return 2;
        marked = dic.MarkWordsA(list.AllWords());
    }

    std::string error;
    if (!dic.SaveCompressed(out, error))
        return Fail(out + ": " + error);
    std::cout << out << ": " << dic.EntryCount() << " words";
    if (p.hasMarkA)
        std::cout << ", " << marked << " marked A";
    if (skipped > 0)
        std::cout << ", " << skipped << " lines of " << in << " left out";
    std::cout << '\n';
    return 0;
}

int Words(const Args& args)
{
    Parsed p;
    if (!Parse(args, {"--dict", "--size"}, p))
        return 2;
    if (!p.rest.empty())
        return Fail("unexpected argument '" + p.rest[0] + "' (see --help)");
    if (!p.hasDict || !p.hasSize)
        return Fail("words needs --dict FILE and --size N");
    int size = 0;
    const char* first = p.size.data();
    const char* last = first + p.size.size();
    const auto [end, ec] = std::from_chars(first, last, size);
    if (ec != std::errc() || end != last || size < 1 || size > 255)
        return Fail("--size must be a whole number from 1 to 255, not '" + p.size + "'");
    if (!NeedFile("--dict", p.dict))
        return 2;

    CliPrompter prompter;
    TDic dic(prompter);
    if (!LoadDictionary(dic, prompter, p.dict))
        return 2;
    std::string out;
    for (const std::string& w : dic.WholeWordsOfLength(size)) {
        out += w;
        out += '\n';
    }
    std::cout << out;
    return 0;
}

int Check(const Args& args)
{
    Parsed p;
    if (!Parse(args, {"--dict"}, p))
        return 2;
    if (!p.hasDict)
        return Fail("check needs --dict FILE");
    if (p.rest.empty())
        return Fail("check needs at least one WORD");
    if (!NeedFile("--dict", p.dict))
        return 2;

    CliPrompter prompter;
    TDic dic(prompter);
    if (!LoadDictionary(dic, prompter, p.dict))
        return 2;
    for (const std::string& w : p.rest)
        std::cout << w << (dic.IsValidWord(w) ? " yes" : " no") << '\n';
    return 0;
}

}  // namespace quadlex::cli
