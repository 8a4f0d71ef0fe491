// define: the meanings of words from WordNet's database.
#include <chrono>
#include <iostream>
#include <string>
#include <vector>

#include "cli/Commands.h"
#include "cli/Json.h"
#include "cli/Options.h"
#include "core/dictionary/WordNet.h"
#include "core/store/FileIO.h"

namespace quadlex::cli {

namespace {

std::string TextMeanings(const std::string& word, const std::vector<WordMeaning>& meanings)
{
    std::string out = word + '\n';
    if (meanings.empty())
        out += "  not in WordNet\n";
    for (const WordMeaning& m : meanings) {
        out += "  " + m.lemma + " (" + PartOfSpeechName(m.pos) + ")\n";
        for (std::size_t i = 0; i < m.glosses.size(); ++i)
            out += "    " + std::to_string(i + 1) + ". " + m.glosses[i] + '\n';
    }
    return out;
}

std::string JsonMeanings(const std::string& word, const std::vector<WordMeaning>& meanings)
{
    std::vector<std::string> list;
    for (const WordMeaning& m : meanings) {
        std::vector<std::string> glosses;
        for (const std::string& g : m.glosses)
            glosses.push_back(JsonString(g));
        list.push_back(JsonLine()
                           .Text("lemma", m.lemma)
                           .Text("pos", PartOfSpeechName(m.pos))
                           .Raw("glosses", JsonArray(glosses))
                           .Object());
    }
    return JsonLine().Text("word", word).Raw("meanings", JsonArray(list)).Line();
}

}  // namespace

int Define(const Options& o)
{
    if (o.rest.empty())
        return Fail("define needs at least one WORD");
    const auto start = std::chrono::steady_clock::now();
    const WordNet wordnet;
    if (!wordnet.Available())
        return Fail("no WordNet data in " + QuotedPath(wordnet.Folder()) +
                    " (install it with: apt install wordnet-base, or set WNSEARCHDIR)");

    bool allKnown = true;
    const bool json = o.Flag("--json");
    std::string out;
    for (const std::string& word : o.rest) {
        const std::vector<WordMeaning> meanings = wordnet.Define(word);
        allKnown = allKnown && !meanings.empty();
        out += json ? JsonMeanings(word, meanings) : TextMeanings(word, meanings);
    }
    std::cout << out;
    const auto spent = std::chrono::steady_clock::now() - start;
    if (o.Flag("--time") && json)
        std::cout << JsonLine().Ms(spent).Line();
    else if (o.Flag("--time"))
        PrintMs(spent);
    return allKnown ? 0 : 1;
}

}  // namespace quadlex::cli
