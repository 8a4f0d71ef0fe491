// SimpleIni reads the file; writes are made by splicing the one changed line into the file's own
// text. SimpleIni's Save rebuilds the whole file from its model, which drops blank lines, lines
// without '=', comments after the last key, spacing around '=' and CR LF line ends, and merges
// repeated sections. A puzzle file is edited by hand, so a save must change nothing but the key it
// writes. The locator below follows SimpleIni's parsing rules character for character, so the
// line it changes is the one SimpleIni reads (the fuzzer checks this).
#define SI_NO_CONVERSION
#define SI_IMPLEMENTATION
#include <SimpleIni.h>

#include "puzzle/IniFile.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <charconv>
#include <cstring>
#include <filesystem>
#include <system_error>

namespace quadlex {

// SimpleIni folds ASCII letters only.
bool SameIniName(const std::string& a, const std::string& b)
{
    if (a.size() != b.size())
        return false;
    for (size_t i = 0; i < a.size(); ++i) {
        auto fold = [](char c) { return (c >= 'A' && c <= 'Z') ? char(c - 'A' + 'a') : c; };
        if (fold(a[i]) != fold(b[i]))
            return false;
    }
    return true;
}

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

Layout Scan(const std::string& text)
{
    Layout l;
    if (text.compare(0, 3, "\xEF\xBB\xBF") == 0)
        l.begin = 3;
    l.end = text.find('\0', l.begin);
    if (l.end == std::string::npos)
        l.end = text.size();
    l.sections.push_back({"", l.begin});

    const size_t end = l.end;
    auto toLineEnd = [&](size_t p) {
        while (p < end && !IsNewLine(text[p]))
            ++p;
        return p;
    };
    auto trimmed = [&](size_t from, size_t to) {
        while (to > from && IsSpace(text[to - 1]))
            --to;
        return text.substr(from, to - from);
    };

    size_t p = l.begin;
    while (p < end) {
        while (p < end && IsSpace(text[p]))
            ++p;
        if (p >= end)
            break;
        if (IsComment(text[p])) {
            p = toLineEnd(p);
            continue;
        }
        if (text[p] == '[') {
            const size_t open = p;
            ++p;
            while (p < end && IsSpace(text[p]))   // line breaks included, as SimpleIni does
                ++p;
            if (p >= end) {
                size_t lineStart = open;
                while (lineStart > l.begin && !IsNewLine(text[lineStart - 1]))
                    --lineStart;
                l.openHeaderLine = lineStart;
                break;
            }
            size_t nameBegin = p;
            while (p < end && text[p] != ']' && !IsNewLine(text[p]))
                ++p;
            if (p >= end)
                continue;
            if (text[p] != ']') {
                // An unfinished header: SimpleIni files the keys below it under a name that
                // runs into the next lines (so it holds a line break). No name matches it.
                l.sections.push_back({"\n", p});
                continue;
            }
            std::string name = trimmed(nameBegin, p);
            p = toLineEnd(p + 1);
            l.sections.push_back({std::move(name), p});
            continue;
        }
        size_t keyBegin = p;
        while (p < end && text[p] != '=' && !IsNewLine(text[p]))
            ++p;
        if (p >= end || text[p] != '=')
            continue;   // a line without '=' is no entry
        if (p == keyBegin) {
            p = toLineEnd(p);
            continue;   // nor is one with an empty key
        }
        std::string name = trimmed(keyBegin, p);
        ++p;
        while (p < end && IsBlank(text[p]))
            ++p;
        size_t valueBegin = p;
        p = toLineEnd(p);
        l.keys.push_back({l.sections.size() - 1, std::move(name), valueBegin, p});
    }
    return l;
}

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

// What the file would lose or misread, or empty when the name can be stored as given.
std::string CheckName(const std::string& name, const char* what, bool isKey)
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
    return std::string(what) + " \"" + name + "\" cannot be stored in an INI file";
}

std::string CheckValue(const std::string& value)
{
    if (value.find_first_of(std::string("\r\n\0", 3)) == std::string::npos &&
        (value.empty() || (!IsBlank(value.front()) && !IsBlank(value.back()))))
        return {};
    return "A value with a line break or with leading or trailing blanks cannot be stored in an "
           "INI file";
}

std::string ErrnoText(int err) { return std::strerror(err); }

// The whole file, or false with errno's text. A missing file is not an error: it is empty.
bool ReadWholeFile(const std::string& path, std::string& out, std::string& error)
{
    out.clear();
    int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) {
        if (errno == ENOENT)
            return true;
        error = ErrnoText(errno);
        return false;
    }
    char buf[65536];
    for (;;) {
        ssize_t n = ::read(fd, buf, sizeof buf);
        if (n < 0) {
            if (errno == EINTR)
                continue;
            error = ErrnoText(errno);
            ::close(fd);
            out.clear();
            return false;
        }
        if (n == 0)
            break;
        out.append(buf, static_cast<size_t>(n));
    }
    ::close(fd);
    return true;
}

}  // namespace

struct IniFile::Impl {
    std::string text;        // the file as read (or as last written)
    std::string readError;   // the file exists but could not be read: never overwrite it
    CSimpleIniA ini;

    Impl() : ini(/*utf8*/ false, /*multiKey*/ false, /*multiLine*/ false) { ini.SetSpaces(false); }

    void Parse()
    {
        ini.Reset();
        ini.LoadData(text.data(), text.size());
    }
};

IniFile::IniFile(std::string path) : m_path(std::move(path)), m_impl(std::make_unique<Impl>())
{
    if (!ReadWholeFile(m_path, m_impl->text, m_impl->readError))
        m_impl->text.clear();
    m_impl->Parse();
}

IniFile::~IniFile() = default;

const std::string& IniFile::ReadError() const { return m_impl->readError; }

std::vector<std::string> IniFile::SectionNames() const
{
    CSimpleIniA::TNamesDepend sections;
    m_impl->ini.GetAllSections(sections);
    sections.sort(CSimpleIniA::Entry::LoadOrder());
    std::vector<std::string> names;
    for (const auto& s : sections) {
        std::string name = s.pItem;
        // Keys above the first header belong to no section, nor do those below an unfinished
        // header line ("[Name" without ']'), which SimpleIni files under a name with a line
        // break in it.
        if (!name.empty() && name.find_first_of("\r\n") == std::string::npos)
            names.push_back(std::move(name));
    }
    return names;
}

bool IniFile::HasKey(const std::string& section, const std::string& key) const
{
    return m_impl->ini.GetValue(section.c_str(), key.c_str(), nullptr) != nullptr;
}

std::string IniFile::ReadString(const std::string& section, const std::string& key,
                                const std::string& def) const
{
    const char* v = m_impl->ini.GetValue(section.c_str(), key.c_str(), nullptr);
    return v ? std::string(v) : def;
}

int IniFile::ReadInteger(const std::string& section, const std::string& key, int def) const
{
    const char* v = m_impl->ini.GetValue(section.c_str(), key.c_str(), nullptr);
    if (!v)
        return def;
    std::string s(v);
    const char* first = s.data();
    const char* last = s.data() + s.size();
    if (last - first > 1 && *first == '+' && first[1] >= '0' && first[1] <= '9')
        ++first;
    int value = 0;
    auto [ptr, ec] = std::from_chars(first, last, value);
    if (ec != std::errc() || ptr != last || first == last)
        return def;
    return value;
}

bool IniFile::ReadBool(const std::string& section, const std::string& key, bool def) const
{
    return ReadInteger(section, key, def ? 1 : 0) != 0;
}

namespace {

// `text` with `key` set to `value` in `section`.
std::string Spliced(const std::string& text, const std::string& section, const std::string& key,
                    const std::string& value)
{
    const Layout l = Scan(text);
    const std::string nl = LineBreakOf(text);

    // An existing key: SimpleIni reads the last of repeated keys, so that is the one replaced.
    const Layout::Key* existing = nullptr;
    for (const auto& k : l.keys)
        if (k.section != 0 && SameIniName(l.sections[k.section].name, section) &&
            SameIniName(k.name, key))
            existing = &k;
    if (existing)
        return text.substr(0, existing->valueBegin) + value + text.substr(existing->lineEnd);

    // A new key goes after the last key of the section's first block (comments and blank lines
    // below it belong to what follows), or right under the header.
    size_t at = std::string::npos;
    for (size_t s = 1; s < l.sections.size() && at == std::string::npos; ++s)
        if (SameIniName(l.sections[s].name, section)) {
            at = l.sections[s].headerEnd;
            for (const auto& k : l.keys)
                if (k.section == s)
                    at = k.lineEnd;
        }
    if (at != std::string::npos)
        return text.substr(0, at) + nl + key + "=" + value + text.substr(at);

    // A new section goes at the end of what SimpleIni reads, but before an unfinished header
    // line there, which would swallow it.
    const size_t end = std::min(l.end, l.openHeaderLine);
    std::string lead;
    if (end > l.begin) {
        if (!EndsWithLineBreak(text, l.begin, end))
            lead += nl;
        std::string before = text.substr(l.begin, end - l.begin) + lead;
        if (before.size() < 2 * nl.size() ||
            before.compare(before.size() - 2 * nl.size(), 2 * nl.size(), nl + nl) != 0)
            lead += nl;   // a blank line between sections
    }
    return text.substr(0, end) + lead + "[" + section + "]" + nl + key + "=" + value + nl +
           text.substr(end);
}

}  // namespace

bool IniFile::WriteString(const std::string& section, const std::string& key,
                          const std::string& value, std::string& error)
{
    return WriteStrings(section, {{key, value}}, error);
}

bool IniFile::WriteStrings(const std::string& section,
                           const std::vector<std::pair<std::string, std::string>>& entries,
                           std::string& error)
{
    if (!m_impl->readError.empty()) {
        error = m_impl->readError;
        return false;
    }
    std::string updated = m_impl->text;
    for (const auto& [key, value] : entries) {
        for (const std::string& problem :
             {CheckName(section, "The section name", false), CheckName(key, "The key", true),
              CheckValue(value)}) {
            if (!problem.empty()) {
                error = problem;
                return false;
            }
        }
        updated = Spliced(updated, section, key, value);
    }
    if (!AtomicWriteFile(m_path, updated, error))
        return false;
    m_impl->text = std::move(updated);
    m_impl->Parse();
    return true;
}

bool IniFile::WriteInteger(const std::string& section, const std::string& key, int value,
                           std::string& error)
{
    return WriteString(section, key, std::to_string(value), error);
}

bool IniFile::WriteBool(const std::string& section, const std::string& key, bool value,
                        std::string& error)
{
    return WriteString(section, key, value ? "1" : "0", error);
}

bool AtomicWriteFile(const std::string& path, const std::string& contents, std::string& error)
{
    namespace fs = std::filesystem;
    std::error_code ec;
    // Replace what a link points to, not the link.
    fs::path target = path;
    if (fs::is_symlink(target, ec)) {
        target = fs::canonical(target, ec);
        if (ec) {
            error = ec.message();
            return false;
        }
    }
    fs::path dir = target.parent_path();

    // The new file keeps the old one's permissions; a first one gets the usual 0666 less umask.
    struct stat old {};
    bool hadFile = ::stat(target.c_str(), &old) == 0;

    static std::atomic<unsigned> counter{0};
    std::string tmp;
    int fd = -1;
    for (int attempt = 0; fd < 0; ++attempt) {
        tmp = target.string() + ".tmp" + std::to_string(::getpid()) + "-" +
              std::to_string(counter++);
        fd = ::open(tmp.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
        if (fd < 0 && (errno != EEXIST || attempt > 100)) {
            error = ErrnoText(errno);
            return false;
        }
    }
    auto fail = [&](int err) {
        error = ErrnoText(err);
        if (fd >= 0)
            ::close(fd);
        ::unlink(tmp.c_str());
        return false;
    };

    if (hadFile && ::fchmod(fd, old.st_mode & 07777) != 0)
        return fail(errno);
    const char* p = contents.data();
    size_t left = contents.size();
    while (left > 0) {
        ssize_t n = ::write(fd, p, left);
        if (n < 0) {
            if (errno == EINTR)
                continue;
            return fail(errno);
        }
        p += n;
        left -= static_cast<size_t>(n);
    }
    if (::fsync(fd) != 0)
        return fail(errno);
    int rc = ::close(fd);
    fd = -1;
    if (rc != 0)
        return fail(errno);

    fs::rename(tmp, target, ec);
    if (ec) {
        error = ec.message();
        ::unlink(tmp.c_str());
        return false;
    }
    // Make the rename itself durable; the new file is in place either way.
    int dfd = ::open(dir.empty() ? "." : dir.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (dfd >= 0) {
        ::fsync(dfd);
        ::close(dfd);
    }
    return true;
}

}  // namespace quadlex
