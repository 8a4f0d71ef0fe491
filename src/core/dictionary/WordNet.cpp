#include "core/dictionary/WordNet.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <charconv>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <utility>

#include "core/common/Text.h"

namespace quadlex {

// One open file of lines, read by byte position. The index and exception files are sorted by
// their first field in byte order; the licence lines at the top of an index start with blanks,
// so their first field is empty and sorts before every word, which keeps the search sound
// without skipping them.
class WordNet::LineFile {
public:
    // Null when `path` is missing or is no regular file (a FIFO would block the reader).
    static std::unique_ptr<LineFile> Open(const std::string& path)
    {
        const int fd = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
        if (fd < 0)
            return nullptr;
        struct stat st {};
        if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
            ::close(fd);
            return nullptr;
        }
        return std::unique_ptr<LineFile>(new LineFile(fd, st.st_size));
    }
    ~LineFile() { ::close(m_fd); }
    LineFile(const LineFile&) = delete;
    LineFile& operator=(const LineFile&) = delete;

    // The line that starts at `pos`, without its newline (the last line may lack one), and the
    // position after it. False past the end, on a read error, or for a line too long to be
    // WordNet's (a damaged file).
    bool LineAt(std::uint64_t pos, std::string& line, std::uint64_t& next) const
    {
        line.clear();
        return Read(pos, &line, next);
    }

    // The lines whose first field is `key`, in file order.
    std::vector<std::string> Find(std::string_view key) const
    {
        std::vector<std::string> found;
        if (key.empty() || key.find_first_of(" \n") != std::string_view::npos)
            return found;
        // Every line that starts before `lo` sorts below `key`; every line that starts at or
        // after `hi` sorts at or above it. `lo` is always the start of a line.
        std::uint64_t lo = 0;
        std::uint64_t hi = m_size;
        std::string line;
        std::uint64_t next = 0;
        while (lo < hi) {
            const std::uint64_t mid = lo + (hi - lo) / 2;
            const std::uint64_t start = LineStartFrom(mid);
            if (start >= hi) {
                hi = mid;
                continue;
            }
            if (!LineAt(start, line, next))
                return found;
            if (FirstField(line) < key)
                lo = next;
            else
                hi = mid;
        }
        while (LineAt(lo, line, next) && FirstField(line) == key) {
            found.push_back(line);
            lo = next;
        }
        return found;
    }

private:
    // Far above the longest line of WordNet 3.0 (13 kB in data.noun).
    static constexpr std::size_t kMaxLine = 1 << 20;

    LineFile(int fd, off_t size) : m_fd(fd), m_size(static_cast<std::uint64_t>(size)) {}

    static std::string_view FirstField(std::string_view line) { return line.substr(0, line.find(' ')); }

    // The first line start at or after `pos`.
    std::uint64_t LineStartFrom(std::uint64_t pos) const
    {
        std::uint64_t next = m_size;
        if (pos == 0)
            return 0;
        return Read(pos - 1, nullptr, next) ? next : m_size;
    }

    // Reads from `pos` to the next newline, into `line` unless it is null.
    bool Read(std::uint64_t pos, std::string* line, std::uint64_t& next) const
    {
        if (pos >= m_size)
            return false;
        char buffer[1024];
        std::size_t length = 0;
        while (pos < m_size) {
            const auto want = static_cast<std::size_t>(std::min<std::uint64_t>(sizeof buffer, m_size - pos));
            const ssize_t got = ::pread(m_fd, buffer, want, static_cast<off_t>(pos));
            if (got < 0 && errno == EINTR)
                continue;
            if (got <= 0)
                return false;   // a read error, or the file shrank under us
            const auto* newline = static_cast<const char*>(std::memchr(buffer, '\n', static_cast<std::size_t>(got)));
            const auto take = newline ? static_cast<std::size_t>(newline - buffer) : static_cast<std::size_t>(got);
            length += take;
            if (line) {
                if (length > kMaxLine)
                    return false;
                line->append(buffer, take);
            }
            pos += take;
            if (newline) {
                next = pos + 1;
                return true;
            }
        }
        next = pos;
        return true;
    }

    int m_fd;
    std::uint64_t m_size;
};

namespace {

constexpr PartOfSpeech kParts[] = {PartOfSpeech::Noun, PartOfSpeech::Verb, PartOfSpeech::Adjective,
                                   PartOfSpeech::Adverb};
constexpr const char* kFileSuffix[] = {"noun", "verb", "adj", "adv"};

struct Detachment {
    std::string_view suffix;
    std::string_view ending;
};

// WordNet's rules of detachment, in its order; adverbs have none.
constexpr Detachment kNounRules[] = {{"s", ""},     {"ses", "s"},   {"xes", "x"},   {"zes", "z"},
                                     {"ches", "ch"}, {"shes", "sh"}, {"men", "man"}, {"ies", "y"}};
constexpr Detachment kVerbRules[] = {{"s", ""},  {"ies", "y"}, {"es", "e"},  {"es", ""},
                                     {"ed", "e"}, {"ed", ""},   {"ing", "e"}, {"ing", ""}};
constexpr Detachment kAdjectiveRules[] = {{"er", ""}, {"est", ""}, {"er", "e"}, {"est", "e"}};

std::vector<Detachment> RulesOf(PartOfSpeech pos)
{
    switch (pos) {
    case PartOfSpeech::Noun: return {std::begin(kNounRules), std::end(kNounRules)};
    case PartOfSpeech::Verb: return {std::begin(kVerbRules), std::end(kVerbRules)};
    case PartOfSpeech::Adjective: return {std::begin(kAdjectiveRules), std::end(kAdjectiveRules)};
    case PartOfSpeech::Adverb: break;
    }
    return {};
}

std::size_t IndexOf(PartOfSpeech pos) { return static_cast<std::size_t>(pos); }

std::vector<std::string_view> Fields(std::string_view line)
{
    std::vector<std::string_view> fields;
    std::size_t at = 0;
    while (at < line.size()) {
        const std::size_t end = std::min(line.find(' ', at), line.size());
        if (end > at)
            fields.push_back(line.substr(at, end - at));
        at = end + 1;
    }
    return fields;
}

bool Number(std::string_view text, std::uint64_t& out)
{
    const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), out);
    return ec == std::errc() && end == text.data() + text.size();
}

// The synset offsets of an index line, sense 1 first: after the lemma, its part of speech,
// synset_cnt, p_cnt, p_cnt pointer symbols, sense_cnt and tagsense_cnt. Empty for a damaged line.
// `tagged` gets tagsense_cnt.
std::vector<std::uint64_t> SynsetOffsets(std::string_view line, std::uint64_t& tagged)
{
    const std::vector<std::string_view> f = Fields(line);
    std::uint64_t senses = 0;
    std::uint64_t pointers = 0;
    if (f.size() < 4 || !Number(f[2], senses) || !Number(f[3], pointers) || senses > f.size() ||
        pointers > f.size())
        return {};
    const std::uint64_t first = 4 + pointers + 2;
    if (f.size() < first + senses || !Number(f[first - 1], tagged))
        return {};
    std::vector<std::uint64_t> offsets;
    for (std::uint64_t i = first; i < first + senses; ++i) {
        std::uint64_t offset = 0;
        if (!Number(f[i], offset))
            return {};
        offsets.push_back(offset);
    }
    return offsets;
}

// The words of a data line: w_cnt (two hex digits) after offset, lex_filenum and ss_type, then
// each word with its lex_id; an adjective's word may end in its position, "(a)", "(p)", "(ip)".
std::vector<std::string> SynsetWords(std::string_view line)
{
    const std::vector<std::string_view> f = Fields(line.substr(0, line.find('|')));
    std::vector<std::string> words;
    unsigned count = 0;
    if (f.size() < 4 || std::from_chars(f[3].data(), f[3].data() + f[3].size(), count, 16).ec != std::errc())
        return words;
    for (std::size_t i = 0; i < count && 4 + 2 * i < f.size(); ++i) {
        std::string w(f[4 + 2 * i].substr(0, f[4 + 2 * i].find('(')));
        std::replace(w.begin(), w.end(), '_', ' ');
        words.push_back(std::move(w));
    }
    return words;
}

std::string Trimmed(std::string_view text)
{
    const std::size_t first = text.find_first_not_of(' ');
    if (first == std::string_view::npos)
        return {};
    return std::string(text.substr(first, text.find_last_not_of(' ') - first + 1));
}

void AddOnce(std::vector<std::string>& forms, std::string form)
{
    if (std::find(forms.begin(), forms.end(), form) == forms.end())
        forms.push_back(std::move(form));
}

// The word as the index spells it: lower case, with underscores between the words of a phrase.
std::string IndexKey(std::string_view word)
{
    std::string key = LowerCase(std::string(word));
    std::replace(key.begin(), key.end(), ' ', '_');
    return key;
}

}  // namespace

const char* PartOfSpeechName(PartOfSpeech pos)
{
    switch (pos) {
    case PartOfSpeech::Noun: return "noun";
    case PartOfSpeech::Verb: return "verb";
    case PartOfSpeech::Adjective: return "adjective";
    case PartOfSpeech::Adverb: break;
    }
    return "adverb";
}

std::string WordNet::DataFolder()
{
    const char* dir = std::getenv("WNSEARCHDIR");
    return dir && *dir ? dir : "/usr/share/wordnet";
}

WordNet::WordNet(const std::string& folder) : m_folder(folder)
{
    const std::string base = folder.empty() || folder.back() == '/' ? folder : folder + "/";
    m_available = true;
    for (std::size_t i = 0; i < 4; ++i) {
        m_index[i] = LineFile::Open(base + "index." + kFileSuffix[i]);
        m_data[i] = LineFile::Open(base + "data." + kFileSuffix[i]);
        m_exceptions[i] = LineFile::Open(base + kFileSuffix[i] + ".exc");
        m_available = m_available && m_index[i] && m_data[i];
    }
    if (m_available)
        m_fault = CheckFiles();
}

namespace {

// The first line after the licence lines, which all start with a blank; false when the file
// has none.
bool FirstEntry(const WordNet::LineFile& file, std::string& line, std::uint64_t& at)
{
    std::uint64_t next = 0;
    for (at = 0; file.LineAt(at, line, next); at = next)
        if (!line.empty() && line[0] != ' ')
            return true;
    return false;
}

}  // namespace

std::optional<WordNetFault> WordNet::CheckFiles() const
{
    std::string line;
    std::uint64_t at = 0;
    std::uint64_t tagged = 0;
    for (std::size_t i = 0; i < 4; ++i) {
        const std::string index = std::string("index.") + kFileSuffix[i];
        if (FirstEntry(*m_index[i], line, at) && (line.back() == '\r' || SynsetOffsets(line, tagged).empty()))
            return WordNetFault{index, line.back() == '\r'};
        const std::string data = std::string("data.") + kFileSuffix[i];
        std::uint64_t own = 0;
        if (FirstEntry(*m_data[i], line, at) &&
            (line.back() == '\r' || !Number(std::string_view(line).substr(0, line.find(' ')), own) || own != at))
            return WordNetFault{data, line.back() == '\r'};
    }
    return std::nullopt;
}

WordNet::~WordNet() = default;

// The sense of the synset at `offset`. False when the line there is missing, has no gloss or
// does not start with that offset (a damaged index points elsewhere).
bool WordNet::SenseAt(const LineFile& data, std::uint64_t offset, WordSense& sense)
{
    std::string line;
    std::uint64_t next = 0;
    std::uint64_t own = 0;
    if (!data.LineAt(offset, line, next))
        return false;
    const std::size_t bar = line.find('|');
    if (bar == std::string::npos || !Number(std::string_view(line).substr(0, line.find(' ')), own) || own != offset)
        return false;
    sense.gloss = Trimmed(std::string_view(line).substr(bar + 1));
    sense.words = SynsetWords(line);
    return true;
}

std::vector<std::string> WordNet::BaseForms(std::string_view word, PartOfSpeech pos) const
{
    std::vector<std::string> forms;
    if (!m_available)
        return forms;
    const std::string key = IndexKey(word);
    const LineFile& index = *m_index[IndexOf(pos)];
    auto addIfIndexed = [&](std::string form) {
        if (!index.Find(form).empty())
            AddOnce(forms, std::move(form));
    };
    addIfIndexed(key);

    std::vector<std::string> exceptions;
    if (const LineFile* list = m_exceptions[IndexOf(pos)].get())
        exceptions = list->Find(key);
    for (const std::string& line : exceptions) {
        const std::vector<std::string_view> f = Fields(line);
        for (std::size_t i = 1; i < f.size(); ++i)
            addIfIndexed(std::string(f[i]));
    }
    if (!exceptions.empty())
        return forms;
    for (const Detachment& rule : RulesOf(pos)) {
        if (key.size() > rule.suffix.size() && key.ends_with(rule.suffix))
            addIfIndexed(key.substr(0, key.size() - rule.suffix.size()) + std::string(rule.ending));
    }
    return forms;
}

std::vector<WordSenses> WordNet::Senses(std::string_view word, std::optional<WordNetFault>* fault) const
{
    std::vector<WordSenses> found;
    if (!m_available)
        return found;
    for (PartOfSpeech pos : kParts) {
        const LineFile& index = *m_index[IndexOf(pos)];
        const LineFile& data = *m_data[IndexOf(pos)];
        for (const std::string& lemma : BaseForms(word, pos)) {
            WordSenses m{lemma, pos, {}};
            std::replace(m.lemma.begin(), m.lemma.end(), '_', ' ');
            const std::vector<std::string> lines = index.Find(lemma);
            std::uint64_t tagged = 0;
            const std::vector<std::uint64_t> offsets =
                lines.empty() ? std::vector<std::uint64_t>{} : SynsetOffsets(lines.front(), tagged);
            for (std::size_t i = 0; i < offsets.size(); ++i) {
                WordSense sense;
                sense.tagged = i < tagged;
                if (SenseAt(data, offsets[i], sense))
                    m.senses.push_back(std::move(sense));
            }
            if (!m.senses.empty())
                found.push_back(std::move(m));
            else if (fault && !lines.empty() && !*fault) {
                const bool crLf = lines.front().ends_with('\r');
                *fault = WordNetFault{std::string(offsets.empty() || crLf ? "index." : "data.") +
                                          kFileSuffix[IndexOf(pos)],
                                      crLf};
            }
        }
    }
    return found;
}

std::vector<WordMeaning> WordNet::Define(std::string_view word, std::optional<WordNetFault>* fault) const
{
    std::vector<WordMeaning> meanings;
    for (WordSenses& s : Senses(word, fault)) {
        WordMeaning m{std::move(s.lemma), s.pos, {}};
        for (WordSense& sense : s.senses)
            m.glosses.push_back(std::move(sense.gloss));
        meanings.push_back(std::move(m));
    }
    return meanings;
}

}  // namespace quadlex
