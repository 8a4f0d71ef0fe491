// Writes are made by splicing the changed lines into the file's own text rather than by
// SimpleIni's Save, which rebuilds the whole file from its model: that drops blank lines, lines
// without '=', comments after the last key, spacing around '=' and CR LF line ends, and merges
// repeated sections. The locator below follows SimpleIni's parsing rules character for
// character, so the line it changes is the one SimpleIni reads (the fuzzer checks this).
#include "core/store/IniText.h"

#include <algorithm>
#include <map>
#include <optional>
#include <unordered_map>
#include <utility>

#include "core/common/Text.h"

namespace quadlex::initext {

namespace {

bool IsSpace(char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n'; }
bool IsBlank(char c) { return c == ' ' || c == '\t'; }
bool IsNewLine(char c) { return c == '\r' || c == '\n'; }
bool IsComment(char c) { return c == ';' || c == '#'; }

// Where each section header and each key line stands in the text, as SimpleIni parses it.
struct Layout {
    struct Section {
        std::string name;
        size_t headerEnd;   // end of the header line, before its line break
    };
    struct Key {
        size_t section;     // index into sections; 0 is the implicit one before any header
        std::string name;
        size_t valueBegin;  // after '=' and the blanks that follow it
        size_t lineEnd;     // before the line break
    };
    std::vector<Section> sections;
    std::vector<Key> keys;
    size_t begin = 0;       // after a UTF-8 signature
    size_t end = 0;         // SimpleIni stops at the first NUL byte
    // Start of the line of a '[' followed by nothing but blanks and line breaks up to the end:
    // SimpleIni would read a header appended after it as part of that one.
    size_t openHeaderLine = std::string::npos;
};

// One pass over the text; each step takes what starts at `p` and returns where the next one
// starts.
class Scanner {
public:
    explicit Scanner(const std::string& text) : m_text(text)
    {
        if (text.compare(0, 3, "\xEF\xBB\xBF") == 0)
            m_l.begin = 3;
        m_l.end = text.find('\0', m_l.begin);
        if (m_l.end == std::string::npos)
            m_l.end = text.size();
        m_l.sections.push_back({"", m_l.begin});
        m_end = m_l.end;
    }

    Layout Scan()
    {
        size_t p = m_l.begin;
        while (p < m_end) {
            while (p < m_end && IsSpace(m_text[p]))
                ++p;
            if (p >= m_end)
                break;
            if (IsComment(m_text[p]))
                p = ToLineEnd(p);
            else if (m_text[p] == '[')
                p = Header(p);
            else
                p = Key(p);
        }
        return std::move(m_l);
    }

private:
    size_t ToLineEnd(size_t p) const
    {
        while (p < m_end && !IsNewLine(m_text[p]))
            ++p;
        return p;
    }
    std::string Trimmed(size_t from, size_t to) const
    {
        while (to > from && IsSpace(m_text[to - 1]))
            --to;
        return m_text.substr(from, to - from);
    }

    size_t Header(size_t open)
    {
        size_t p = open + 1;
        while (p < m_end && IsSpace(m_text[p]))   // line breaks included, as SimpleIni does
            ++p;
        if (p >= m_end) {
            size_t lineStart = open;
            while (lineStart > m_l.begin && !IsNewLine(m_text[lineStart - 1]))
                --lineStart;
            m_l.openHeaderLine = lineStart;
            return m_end;
        }
        const size_t nameBegin = p;
        while (p < m_end && m_text[p] != ']' && !IsNewLine(m_text[p]))
            ++p;
        if (p >= m_end)
            return p;
        if (m_text[p] != ']') {
            // An unfinished header: SimpleIni files the keys below it under a name that
            // runs into the next lines (so it holds a line break). No name matches it.
            m_l.sections.push_back({"\n", p});
            return p;
        }
        std::string name = Trimmed(nameBegin, p);
        p = ToLineEnd(p + 1);
        m_l.sections.push_back({std::move(name), p});
        return p;
    }

    size_t Key(size_t keyBegin)
    {
        size_t p = keyBegin;
        while (p < m_end && m_text[p] != '=' && !IsNewLine(m_text[p]))
            ++p;
        if (p >= m_end || m_text[p] != '=')
            return p;   // a line without '=' is no entry
        if (p == keyBegin)
            return ToLineEnd(p);   // nor is one with an empty key
        std::string name = Trimmed(keyBegin, p);
        ++p;
        while (p < m_end && IsBlank(m_text[p]))
            ++p;
        const size_t valueBegin = p;
        p = ToLineEnd(p);
        m_l.keys.push_back({m_l.sections.size() - 1, std::move(name), valueBegin, p});
        return p;
    }

    const std::string& m_text;
    Layout m_l;
    size_t m_end = 0;
};

// New lines follow the file's own line ends.
std::string LineBreakOf(const std::string& text)
{
    size_t p = text.find_first_of("\r\n");
    if (p == std::string::npos || text[p] == '\n')
        return "\n";
    return (p + 1 < text.size() && text[p + 1] == '\n') ? "\r\n" : "\r";
}

bool EndsWithLineBreak(const std::string& text, size_t begin, size_t end)
{
    return end > begin && IsNewLine(text[end - 1]);
}

std::string KeyId(const std::string& section, const std::string& key)
{
    return LowerCase(section) + '\0' + LowerCase(key);   // neither name can hold a NUL
}

using Entry = std::pair<std::string, std::string>;
struct NewSection {
    std::string name;
    std::vector<Entry> keys;
};

// What a batch of writes does to the text: values replaced in place, keys added to sections
// the file holds, sections added at its end.
struct Changes {
    std::vector<std::optional<std::string>> replaced;   // by key of the layout
    std::map<size_t, std::vector<Entry>> added;         // section -> new keys, in write order
    std::vector<NewSection> newSections;
};

Changes Plan(const Layout& l, const std::vector<IniSectionWrite>& writes)
{
    std::unordered_map<std::string, size_t> firstBlock;   // folded section name -> section
    for (size_t s = 1; s < l.sections.size(); ++s)
        firstBlock.emplace(LowerCase(l.sections[s].name), s);
    std::unordered_map<std::string, size_t> lastKey;      // KeyId -> key
    for (size_t k = 0; k < l.keys.size(); ++k)
        if (l.keys[k].section != 0)
            lastKey[KeyId(l.sections[l.keys[k].section].name, l.keys[k].name)] = k;

    Changes c;
    c.replaced.resize(l.keys.size());
    std::unordered_map<std::string, size_t> newSectionOf;   // folded name -> newSections index
    // Where an added key stands, so that a later write of it sets its value there.
    struct Slot {
        bool inNewSection;
        size_t owner;   // section of the layout, or index into newSections
        size_t index;
    };
    std::unordered_map<std::string, Slot> addedAt;   // KeyId -> its slot
    const auto listOf = [&c](const Slot& s) -> std::vector<Entry>& {
        return s.inNewSection ? c.newSections[s.owner].keys : c.added[s.owner];
    };

    for (const IniSectionWrite& w : writes) {
        const std::string folded = LowerCase(w.section);
        for (const auto& [key, value] : w.entries) {
            const std::string id = KeyId(w.section, key);
            if (auto it = lastKey.find(id); it != lastKey.end()) {
                c.replaced[it->second] = value;
            } else if (auto a = addedAt.find(id); a != addedAt.end()) {
                listOf(a->second)[a->second.index].second = value;
            } else {
                Slot slot{false, 0, 0};
                if (auto s = firstBlock.find(folded); s != firstBlock.end()) {
                    slot.owner = s->second;
                } else {
                    auto [n, fresh] = newSectionOf.emplace(folded, c.newSections.size());
                    if (fresh)
                        c.newSections.push_back({w.section, {}});
                    slot = {true, n->second, 0};
                }
                std::vector<Entry>& list = listOf(slot);
                slot.index = list.size();
                list.emplace_back(key, value);
                addedAt.emplace(id, slot);
            }
        }
    }
    return c;
}

// The new sections, at `end` of what SimpleIni reads: a blank line between sections, the first
// new one looking at what stands before it, the later ones following a key line of their own.
void AppendNewSections(std::string& out, const Layout& l, size_t end,
                       const std::vector<NewSection>& sections, const std::string& nl)
{
    std::string lead;
    if (end > l.begin) {
        if (!EndsWithLineBreak(out, l.begin, out.size()))
            lead += nl;
        const std::string tail = out.substr(std::max(l.begin, out.size() - std::min(out.size(), 2 * nl.size()))) + lead;
        if (tail.size() < 2 * nl.size() ||
            tail.compare(tail.size() - 2 * nl.size(), 2 * nl.size(), nl + nl) != 0)
            lead += nl;
    }
    for (const NewSection& ns : sections) {
        out.append(lead).append("[").append(ns.name).append("]").append(nl);
        for (const Entry& kv : ns.keys)
            out.append(kv.first).append("=").append(kv.second).append(nl);
        lead = nl;
    }
}

}  // namespace

std::string Spliced(const std::string& text, const std::vector<IniSectionWrite>& writes)
{
    const Layout l = Scanner(text).Scan();
    const std::string nl = LineBreakOf(text);
    const Changes c = Plan(l, writes);

    // A section's new keys go after the last key of its first block, or under its header.
    std::vector<size_t> insertAt(l.sections.size());
    for (size_t s = 1; s < l.sections.size(); ++s)
        insertAt[s] = l.sections[s].headerEnd;
    for (const Layout::Key& key : l.keys)
        if (key.section != 0)
            insertAt[key.section] = key.lineEnd;

    // The edits by position; where two meet, a value goes in before the key line after it, and
    // new keys before new sections.
    struct Edit {
        size_t at;
        int order;      // 0 value, 1 new keys, 2 new sections
        size_t index;   // key, or section
    };
    std::vector<Edit> edits;
    for (size_t k = 0; k < l.keys.size(); ++k)
        if (c.replaced[k])
            edits.push_back({l.keys[k].valueBegin, 0, k});
    for (const auto& [s, list] : c.added)
        edits.push_back({insertAt[s], 1, s});
    const size_t end = std::min(l.end, l.openHeaderLine);
    if (!c.newSections.empty())
        edits.push_back({end, 2, 0});
    std::sort(edits.begin(), edits.end(), [](const Edit& a, const Edit& b) {
        return a.at != b.at ? a.at < b.at : a.order < b.order;
    });

    std::string out;
    size_t reserve = text.size();
    for (const NewSection& ns : c.newSections) {
        reserve += ns.name.size() + 4 + 2 * nl.size();
        for (const Entry& e : ns.keys)
            reserve += e.first.size() + e.second.size() + 1 + nl.size();
    }
    out.reserve(reserve);
    size_t copied = 0;
    for (const Edit& e : edits) {
        out.append(text, copied, e.at - copied);
        copied = e.at;
        if (e.order == 0) {
            out += *c.replaced[e.index];
            copied = l.keys[e.index].lineEnd;
        } else if (e.order == 1) {
            for (const Entry& kv : c.added.at(e.index))
                out.append(nl).append(kv.first).append("=").append(kv.second);
        } else {
            AppendNewSections(out, l, end, c.newSections, nl);
        }
    }
    out.append(text, copied, std::string::npos);
    return out;
}

std::string NameProblem(const std::string& name, const char* what, bool isKey)
{
    bool bad = name.empty() || IsBlank(name.front()) || IsBlank(name.back()) ||
               name.find_first_of(std::string("\r\n\0", 3)) != std::string::npos;
    if (isKey)
        bad = bad || name.find('=') != std::string::npos || name.front() == '[' ||
              IsComment(name.front());
    else
        bad = bad || name.find(']') != std::string::npos;
    if (!bad)
        return {};
    return std::string(what) + " \"" + Shorten(name) + "\" cannot be stored in an INI file";
}

std::string ValueProblem(const std::string& value)
{
    if (value.find_first_of(std::string("\r\n\0", 3)) == std::string::npos &&
        (value.empty() || (!IsBlank(value.front()) && !IsBlank(value.back()))))
        return {};
    return "A value with a line break or with leading or trailing blanks cannot be stored in an "
           "INI file";
}

}  // namespace quadlex::initext
