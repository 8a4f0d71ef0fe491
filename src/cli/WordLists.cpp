// The word lists the commands read: a file, standard input, or a shipped list by its name.
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <optional>
#include <string>

#include "cli/Commands.h"
#include "core/common/Text.h"
#include "core/dictionary/Dictionary.h"
#include "core/store/Places.h"

namespace quadlex::cli {

namespace {

// 0 for the Medium list, 1 for the Large one, by the names a user knows them by.
std::optional<int> ShippedList(const std::string& name)
{
    const std::string lower = LowerCase(name);
    if (lower == "general.dic" || lower == "medium")
        return 0;
    if (lower == "full.dic" || lower == "large")
        return 1;
    return std::nullopt;
}

bool Exists(const std::string& path)
{
    std::error_code ec;
    return std::filesystem::exists(path, ec);
}

// The list, or why it is not to be used.
bool Loaded(const Dictionary& dic, const DicLoadResult& loaded, const std::string& name, bool mayBeEmpty)
{
    if (!loaded.ok)
        return false;
    if (mayBeEmpty || dic.EntryCount() > 0)
        return true;
    return Refuse(name == kStandardInput ? std::string("the word list on standard input is empty")
                                         : "the word list " + QuotedPath(name) + " is empty");
}

// The Medium (0) or the Large (1) list where the program finds it: Dic.ini's choice, or the
// shipped one beside the program or where it is installed.
bool LoadShipped(Dictionary& dic, int list)
{
    const DicLoadResult loaded = list == 1 ? dic.LoadLargeDic() : dic.LoadMediumDic();
    return Loaded(dic, loaded, list == 1 ? dic.LargeDicPath() : dic.MediumDicPath(), false);
}

}  // namespace

Places ProgramPlaces()
{
    return ResolvePlaces(XdgCandidates(ExecutableDir(), [](const char* name) { return std::getenv(name); }),
                         SystemProbe());
}

bool LoadWordList(Dictionary& dic, const std::string& name, bool mayBeEmpty)
{
    if (name.empty())
        return Refuse("--dict must not be empty");
    if (name == kStandardInput)
        return Loaded(dic, dic.LoadDicStream(STDIN_FILENO, name), name, mayBeEmpty);
    // A file of that name comes first: "--dict General.Dic" in bin/ is that file.
    if (const std::optional<int> shipped = ShippedList(name); shipped && !Exists(name))
        return LoadShipped(dic, *shipped);
    return Loaded(dic, dic.LoadDicFile(name), name, mayBeEmpty);
}

bool LoadCommandWords(const Options& o, Dictionary& dic)
{
    const std::string* dict = o.Value("--dict");
    return dict ? LoadWordList(dic, *dict) : LoadShipped(dic, 0);
}

bool SizeThreadsAndWords(const Options& o, Dictionary& dic, int& n, int& threads)
{
    return NoArguments(o) && ParseSize(o, n) && ParseThreads(o, threads) && LoadCommandWords(o, dic);
}

std::string WordListPath(const Dictionary& dic)
{
    return dic.LoadedPath().empty() ? kStandardInput : dic.LoadedPath();
}

int DictionaryIndexOf(const Options& o)
{
    const std::string* dict = o.Value("--dict");
    if (dict == nullptr)
        return 0;
    if (const std::optional<int> shipped = ShippedList(std::filesystem::path(*dict).filename().string()))
        return *shipped;
    return 0;
}

bool LoadPuzzleWords(const Options& o, Dictionary& dic, int dictionary)
{
    if (const std::string* dict = o.Value("--dict"))
        return LoadWordList(dic, *dict);
    return LoadShipped(dic, dictionary == 1 ? 1 : 0);
}

}  // namespace quadlex::cli
