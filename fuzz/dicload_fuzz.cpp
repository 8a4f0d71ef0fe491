// libFuzzer target for the dictionary loader: any bytes, read as a compressed file or a plain
// word list, must give a sound store (strictly ascending a..z words, a letter index that
// matches them), an enumeration and a word check that agree with it, and for plain lists
// exactly the words of the line-by-line ExtractWord reading.
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>
#include <vector>

#include "core/dictionary/Dictionary.h"

namespace {

using quadlex::Dictionary;

class SilentPrompter : public quadlex::Prompter, public quadlex::FileChooser, public quadlex::BusyCursor {
public:
    void inform(const quadlex::Message&) override {}
    quadlex::Answer ask(const quadlex::Message&, quadlex::Buttons) override
    {
        return quadlex::Answer::Cancel;
    }
    std::optional<std::string> input(const quadlex::Message&, const quadlex::Message&, const std::string&) override
    {
        return std::nullopt;
    }
    std::optional<std::string> openFile(const quadlex::FileDialogRequest&) override
    {
        return std::nullopt;
    }
    void beep() override {}
    void setBusyCursor(bool) override {}
    bool busyCursor() const override { return false; }
};

void Check(bool ok, const char* what)
{
    if (!ok) {
        std::fprintf(stderr, "dicload_fuzz: %s\n", what);
        std::abort();
    }
}

// The plain list read the slow way: line by line, case folded, cut by ExtractWord.
std::vector<std::string> ReferencePlainWords(std::string_view data)
{
    std::vector<std::string> words;
    std::size_t pos = 0;
    while (pos < data.size()) {
        std::size_t lf = data.find('\n', pos);
        if (lf == std::string_view::npos)
            lf = data.size();
        std::string line;
        for (std::size_t i = pos; i < lf; ++i)
            if (data[i] != '\r')
                line += data[i];
        pos = lf + 1;
        if (!line.empty() && line[0] == 26)
            break;
        line = line.substr(0, line.find('\x1a'));
        for (char& c : line)
            if (c >= 'A' && c <= 'Z')
                c = static_cast<char>(c - 'A' + 'a');
        int p = 1;
        while (p > 0 && p <= static_cast<int>(line.size())) {
            std::string w = Dictionary::ExtractWord(line, p);
            if (!w.empty())
                words.push_back(w);
        }
    }
    std::sort(words.begin(), words.end());
    words.erase(std::unique(words.begin(), words.end()), words.end());
    return words;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const std::string input(reinterpret_cast<const char*>(data), size);
    SilentPrompter prompter;
    Dictionary dic(prompter, "/nonexistent/");
    dic.LoadDicBuffer(input);

    // The store decodes to strictly ascending a..z words inside their letter blocks.
    std::vector<std::string> words;
    std::string prev;
    std::size_t longest = 0;
    const auto& slots = dic.LetterIndex();
    for (std::size_t i = 0; i < dic.EntryCount(); ++i) {
        const std::string_view e = dic.Entry(i);
        Check(e.size() >= 2 && (static_cast<unsigned char>(e[0]) & 0x80) != 0, "entry shape");
        Check(static_cast<std::size_t>(e[0] & 15) <= prev.size(), "shared length");
        const std::string w = Dictionary::DecodeEntry(prev, e).Word;
        Check(std::all_of(w.begin(), w.end(), [](char c) { return c >= 'a' && c <= 'z'; }),
              "letters");
        Check(words.empty() || words.back() < w, "order");
        const auto letter = static_cast<std::size_t>(w[0] - 'a');
        Check(static_cast<std::int32_t>(i) >= slots[letter] &&
                  static_cast<std::int32_t>(i) < slots[letter + 1],
              "letter index");
        longest = std::max(longest, w.size());
        words.push_back(w);
        prev = w;
    }
    Check(slots[26] == static_cast<std::int32_t>(dic.EntryCount()), "end slot");
    Check(static_cast<std::size_t>(dic.MaxWordLen()) == longest, "longest word");

    if (input.empty() || (static_cast<unsigned char>(input[0]) & 0x80) == 0)
        Check(words == ReferencePlainWords(input), "plain list words");

    // A full enumeration gives every word of at most 255 letters, in order.
    const std::vector<std::string> listed = dic.AllWords();
    std::vector<std::string> expected;
    for (const std::string& word : words)
        if (word.size() <= 255)
            expected.push_back(word);
    Check(listed == expected, "enumeration");

    // The word check agrees with the list, for words and for near misses.
    std::size_t probes = 0;
    for (std::size_t i = 0; i < words.size() && probes < 64; i += 1 + words.size() / 16) {
        const std::string& word = words[i];
        for (const std::string& probe : {word, word + "a", word.substr(0, word.size() - 1)}) {
            const bool stored = std::binary_search(words.begin(), words.end(), probe);
            Check(dic.IsValidWord(probe) == (stored && probe.size() <= 255), "word check");
            ++probes;
        }
    }

    // The store written out as a compressed file reads back unchanged.
    std::string saved;
    for (std::size_t i = 0; i < dic.EntryCount(); ++i) {
        saved.append(dic.Entry(i));
        saved += "\r\n";
    }
    Dictionary again(prompter, "/nonexistent/");
    again.LoadDicBuffer(saved);
    Check(again.EntryCount() == dic.EntryCount() && again.SkippedEntries() == 0, "reload count");
    for (std::size_t i = 0; i < dic.EntryCount(); ++i)
        Check(again.Entry(i) == dic.Entry(i), "reload entries");
    return 0;
}
