// define: the meanings of words from WordNet's database.
#include <chrono>
#include <iostream>
#include <optional>
#include <string>
#include <vector>

#include "cli/Commands.h"
#include "cli/Options.h"
#include "core/dictionary/WordNet.h"
#include "core/store/FileIO.h"

namespace quadlex::cli {

namespace {

std::string Damaged(const WordNet& wordnet, const WordNetFault& fault)
{
    return "the WordNet database in " + QuotedPath(wordnet.Folder()) + " is damaged: its file " + fault.file +
           (fault.crLf ? " has CR LF line ends" : " does not match its index") +
           " (reinstall it with: apt install --reinstall wordnet-base)";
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
    // Every word would read as unknown.
    if (wordnet.Fault())
        return Fail(Damaged(wordnet, *wordnet.Fault()));

    bool allKnown = true;
    std::optional<WordNetFault> damage;
    std::string out;
    for (const std::string& word : o.rest) {
        out += word + '\n';
        std::optional<WordNetFault> fault;
        const std::vector<WordMeaning> meanings = wordnet.Define(word, &fault);
        if (meanings.empty()) {
            allKnown = false;
            out += fault ? "  its entry in WordNet is damaged\n" : "  not in WordNet\n";
            if (fault && !damage)
                damage = fault;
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
    if (damage)
        return Fail(Damaged(wordnet, *damage));
    return allKnown ? 0 : 1;
}

}  // namespace quadlex::cli
