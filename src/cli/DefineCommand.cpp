// define: the meanings of words from WordNet's database.
#include <chrono>
#include <iostream>
#include <optional>
#include <string>
#include <vector>

#include "cli/Commands.h"
#include "cli/Json.h"
#include "cli/Options.h"
#include "core/dictionary/WordNet.h"
#include "core/store/FileIO.h"

namespace quadlex::cli {

namespace {

// Define calls this at two points: before the loop for a fault found on opening the database, and
// after it for the first fault met while looking up a word. Only the crLf flag changes the
// wording; the folder and the file name come from the database and the fault.
std::string Damaged(const WordNet& wordnet, const WordNetFault& fault)
{
    return "the WordNet database in " + QuotedPath(wordnet.Folder()) + " is damaged: its file " + fault.file +
           (fault.crLf ? " has CR LF line ends" : " does not match its index") +
           " (reinstall it with: apt install --reinstall wordnet-base)";
}

// `damaged`: the word's entry is there but none of its senses can be read.
std::string TextMeanings(const std::string& word, const std::vector<WordMeaning>& meanings, bool damaged)
{
    std::string out = word + '\n';
    // No meanings can be an unknown word or an unreadable entry, and `damaged` tells them apart.
    // When some senses could be read it is ignored here, and Define alone reports the fault.
    if (meanings.empty())
        out += damaged ? "  its entry in WordNet is damaged\n" : "  not in WordNet\n";
    for (const WordMeaning& m : meanings) {
        out += "  " + m.lemma + " (" + PartOfSpeechName(m.pos) + ")\n";
        for (std::size_t i = 0; i < m.glosses.size(); ++i)
            out += "    " + std::to_string(i + 1) + ". " + m.glosses[i] + '\n';
    }
    return out;
}

// An unknown word still gets its line, with an empty meanings array. Damage isn't marked in the
// JSON, so a reader of it has to look at the exit status too.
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
    // Started before the database is opened, so the time of --time includes opening it as well as
    // the lookups and the printing.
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
    const bool json = o.Flag("--json");
    std::string out;
    for (const std::string& word : o.rest) {
        std::optional<WordNetFault> fault;
        const std::vector<WordMeaning> meanings = wordnet.Define(word, &fault);
        allKnown = allKnown && !meanings.empty();
        // Only the first fault is kept, since one message names one file. The loop goes on, so the
        // remaining words are still looked up.
        if (fault && !damage)
            damage = fault;
        out += json ? JsonMeanings(word, meanings) : TextMeanings(word, meanings, fault.has_value());
    }
    std::cout << out;
    const auto spent = std::chrono::steady_clock::now() - start;
    if (o.Flag("--time") && json)
        std::cout << JsonLine().Ms(spent).Line();
    else if (o.Flag("--time"))
        PrintMs(spent);
    // Damage outranks an unknown word, and the meanings are already on stdout by now. With one
    // word found and one unknown the status is 1; if either lookup also met a fault it is 2.
    if (damage)
        return Fail(Damaged(wordnet, *damage));
    return allKnown ? 0 : 1;
}

}  // namespace quadlex::cli
