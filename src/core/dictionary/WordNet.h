#pragma once
// The meanings of English words from WordNet's own database files (Debian's wordnet-base:
// index.noun/verb/adj/adv, data.*, and the exception lists *.exc in one folder), read where they
// lie: a word is found by binary search in the sorted index files and its glosses by seeking to
// the synset offsets in the data files, so nothing is loaded up front and an absent or damaged
// database costs nothing but its own answers. Inflected forms ("MICE", "TAXES", "RAN") find
// their base forms as WordNet's morphology does: the exception list of each part of speech
// first, else its rules of detachment, keeping only forms the index holds.
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace quadlex {

enum class PartOfSpeech { Noun, Verb, Adjective, Adverb };

// "noun", "verb", "adjective", "adverb".
const char* PartOfSpeechName(PartOfSpeech pos);

// One base form of a word in one part of speech, with the glosses of its senses, most common
// sense first.
struct WordMeaning {
    std::string lemma;   // lower case as WordNet indexes it, words of a phrase split by blanks
    PartOfSpeech pos = PartOfSpeech::Noun;
    std::vector<std::string> glosses;

    friend bool operator==(const WordMeaning&, const WordMeaning&) = default;
};

// A database that is there but can't be read as WordNet's: the file at fault, and whether its
// lines end in CR LF (a copy converted for another system moves every line off its offset).
struct WordNetFault {
    std::string file;   // "index.noun", "data.verb", ...
    bool crLf = false;

    friend bool operator==(const WordNetFault&, const WordNetFault&) = default;
};

// One sense of a base form: its gloss (definition, then any examples in double quotes, parted
// by "; "), the words of its synset as the data file spells them (a proper name keeps its
// capitals; blanks between the words of a phrase), and whether WordNet's tagged corpus holds
// the base form in this sense (the index's tagged senses come first, sense 1 on).
struct WordSense {
    std::string gloss;
    std::vector<std::string> words;
    bool tagged = false;
    friend bool operator==(const WordSense&, const WordSense&) = default;
};

struct WordSenses {
    std::string lemma;   // as in WordMeaning
    PartOfSpeech pos = PartOfSpeech::Noun;
    std::vector<WordSense> senses;
};

class WordNet {
public:
    // Where the database is looked for: $WNSEARCHDIR when it is set and not empty (WordNet's
    // own variable), else Debian's /usr/share/wordnet.
    static std::string DataFolder();

    // Opens the index and data files in `folder`; an exception list that is missing only means
    // no exceptions for its part of speech.
    explicit WordNet(const std::string& folder = DataFolder());
    ~WordNet();
    WordNet(const WordNet&) = delete;
    WordNet& operator=(const WordNet&) = delete;

    const std::string& Folder() const { return m_folder; }
    // All eight index and data files are there and are regular files.
    bool Available() const { return m_available; }
    // What the first entry of each index and the first synset of each data file showed wrong
    // when they were opened; nothing when they look as WordNet writes them.
    const std::optional<WordNetFault>& Fault() const { return m_fault; }

    // The base forms of `word` (any case; blanks stand for WordNet's underscores) that the index
    // of `pos` holds, in the index's spelling: the word itself, then the forms its exception
    // list gives or, when it has none, the forms the rules of detachment make.
    std::vector<std::string> BaseForms(std::string_view word, PartOfSpeech pos) const;

    // Every base form of `word` in every part of speech (nouns, verbs, adjectives, adverbs) with
    // its glosses. A sense whose data line is missing or does not match its offset is left out.
    // Empty: WordNet doesn't know the word (or is not available). When `fault` is given and
    // an index holds a form of the word none of whose senses can be read, it says where the
    // database is damaged (so that the word is not called unknown).
    std::vector<WordMeaning> Define(std::string_view word, std::optional<WordNetFault>* fault = nullptr) const;
    // The same base forms with the whole of each sense.
    std::vector<WordSenses> Senses(std::string_view word, std::optional<WordNetFault>* fault = nullptr) const;

    class LineFile;

private:
    static bool SenseAt(const LineFile& data, std::uint64_t offset, WordSense& sense);
    std::optional<WordNetFault> CheckFiles() const;

    std::string m_folder;
    bool m_available = false;
    std::optional<WordNetFault> m_fault;
    std::unique_ptr<LineFile> m_index[4];
    std::unique_ptr<LineFile> m_data[4];
    std::unique_ptr<LineFile> m_exceptions[4];
};

}  // namespace quadlex
