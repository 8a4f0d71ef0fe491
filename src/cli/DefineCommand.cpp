// define: the meanings of words from WordNet's database.
#include <chrono>
#include <iostream>
#include <string>
#include <vector>

#include "cli/Commands.h"
#include "cli/Options.h"
#include "core/dictionary/WordNet.h"
#include "core/store/FileIO.h"

namespace quadlex::cli {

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
    std::string out;
    for (const std::string& word : o.rest) {
        out += word + '\n';
        const std::vector<WordMeaning> meanings = wordnet.Define(word);
        if (meanings.empty()) {
            allKnown = false;
            out += "  not in WordNet\n";
        }
        for (const WordMeaning& m : meanings) {
            out += "  " + m.lemma + " (" + PartOfSpeechName(m.pos) + ")\n";
            for (std::size_t i = 0; i < m.glosses.size(); ++i)
                out += "    " + std::to_string(i + 1) + ". " + m.glosses[i] + '\n';
        }
    }
    std::cout << out;
    if (o.Flag("--time"))
        PrintMs(std::chrono::steady_clock::now() - start);
    return allKnown ? 0 : 1;
}

}  // namespace quadlex::cli
