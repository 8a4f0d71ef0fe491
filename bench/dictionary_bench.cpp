// The dictionary's costs on the shipped Large list: loading it compressed and as a plain list
// against a bare std::getline loop over the same file, collecting every 5-letter word as the
// solver and generator do, and the word check on a mix of words and non-words.
#include <benchmark/benchmark.h>

#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "ScriptedPrompter.h"
#include "core/dictionary/Dictionary.h"

namespace {

using quadlex::Dictionary;
using quadlex::testing::ScriptedPrompter;

const std::string kFullDic = std::string(QUADLEX_SOURCE_DIR) + "/data/Full.Dic";

// The Large list's words as a plain list, one per line, in a temporary file.
const std::string& PlainLargeFile()
{
    static const std::string path = [] {
        ScriptedPrompter prompter;
        Dictionary dic(prompter, "/tmp");
        dic.LoadDicFile(kFullDic);
        const std::string p = (std::filesystem::temp_directory_path() /
                               ("quadlex-bench-plain-" + std::to_string(::getpid()) + ".txt"))
                                  .string();
        std::ofstream out(p, std::ios::binary);
        for (const std::string& w : dic.AllWords())
            out << w << "\r\n";
        return p;
    }();
    return path;
}

void BM_GetlineLargeLines(benchmark::State& state)
{
    for (auto _ : state) {
        std::ifstream in(kFullDic, std::ios::binary);
        std::vector<std::string> lines;
        std::string line;
        while (std::getline(in, line))
            lines.push_back(line);
        benchmark::DoNotOptimize(lines.data());
        state.counters["lines"] = static_cast<double>(lines.size());
    }
}
BENCHMARK(BM_GetlineLargeLines)->Unit(benchmark::kMillisecond);

void BM_LoadLargeCompressed(benchmark::State& state)
{
    ScriptedPrompter prompter;
    Dictionary dic(prompter, "/tmp");
    for (auto _ : state) {
        dic.LoadDicFile(kFullDic);
        benchmark::DoNotOptimize(dic.EntryCount());
    }
    if (dic.EntryCount() == 0 || !prompter.Log.empty())
        state.SkipWithError("Full.Dic did not load");
    state.counters["entries"] = static_cast<double>(dic.EntryCount());
}
BENCHMARK(BM_LoadLargeCompressed)->Unit(benchmark::kMillisecond);

void BM_LoadLargePlain(benchmark::State& state)
{
    const std::string& path = PlainLargeFile();
    ScriptedPrompter prompter;
    Dictionary dic(prompter, "/tmp");
    for (auto _ : state) {
        dic.LoadDicFile(path);
        benchmark::DoNotOptimize(dic.EntryCount());
    }
    if (dic.EntryCount() == 0 || !prompter.Log.empty())
        state.SkipWithError("the plain list did not load");
    state.counters["entries"] = static_cast<double>(dic.EntryCount());
}
BENCHMARK(BM_LoadLargePlain)->Unit(benchmark::kMillisecond);

// SetRange a..z with both lengths 5, then NextWholeWord to the end: the solver's pass.
void BM_EnumerateLargeFiveLetterWords(benchmark::State& state)
{
    ScriptedPrompter prompter;
    Dictionary dic(prompter, "/tmp");
    dic.LoadDicFile(kFullDic);
    std::size_t count = 0;
    for (auto _ : state) {
        count = 0;
        dic.SetRange('a', 5, 'z', 5);
        std::string w;
        while (dic.NextWholeWord(w))
            ++count;
        benchmark::DoNotOptimize(count);
    }
    if (count == 0)
        state.SkipWithError("no 5-letter words");
    state.counters["words"] = static_cast<double>(count);
}
BENCHMARK(BM_EnumerateLargeFiveLetterWords)->Unit(benchmark::kMicrosecond);

// The same pass collected into upper-case strings, as the search engines receive it.
void BM_WholeWordsOfLengthFive(benchmark::State& state)
{
    ScriptedPrompter prompter;
    Dictionary dic(prompter, "/tmp");
    dic.LoadDicFile(kFullDic);
    for (auto _ : state)
        benchmark::DoNotOptimize(dic.WholeWordsOfLength(5).size());
}
BENCHMARK(BM_WholeWordsOfLengthFive)->Unit(benchmark::kMicrosecond);

// Every 50th word of the list, each also with its last letter changed (mostly non-words), plus
// words with a blank or a digit and words longer than any stored one.
void BM_IsValidWordMix(benchmark::State& state)
{
    ScriptedPrompter prompter;
    Dictionary dic(prompter, "/tmp");
    dic.LoadDicFile(kFullDic);
    const std::vector<std::string> words = dic.AllWords();
    std::vector<std::string> mix;
    for (std::size_t i = 0; i < words.size(); i += 50) {
        mix.push_back(words[i]);
        std::string changed = words[i];
        changed.back() = changed.back() == 'z' ? 'a' : static_cast<char>(changed.back() + 1);
        mix.push_back(changed);
    }
    mix.insert(mix.end(), {"ca t", "c4t", std::string(40, 'e'), "QUARK", "Zebra"});
    std::size_t valid = 0;
    for (auto _ : state) {
        valid = 0;
        for (const std::string& w : mix)
            valid += dic.IsValidWord(w) ? 1 : 0;
        benchmark::DoNotOptimize(valid);
    }
    state.SetItemsProcessed(static_cast<std::int64_t>(state.iterations() * mix.size()));
    state.counters["valid"] = static_cast<double>(valid);
    state.counters["checked"] = static_cast<double>(mix.size());
}
BENCHMARK(BM_IsValidWordMix)->Unit(benchmark::kMillisecond);

}  // namespace
