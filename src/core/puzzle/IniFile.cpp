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

#include <dirent.h>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <charconv>
#include <cstring>
#include <filesystem>
#include <map>
#include <optional>
#include <system_error>
#include <unordered_map>

#include "common/FileIO.h"
#include "common/Text.h"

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
    return std::string(what) + " \"" + Shorten(name) + "\" cannot be stored in an INI file";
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

// SimpleIni reads bytes up to the first NUL, so a UTF-16 file reads as an empty one. Without
// its byte-order mark, UTF-16 text shows a NUL in its first character.
std::string EncodingProblem(const std::string& text)
{
    const bool mark = text.compare(0, 2, "\xFF\xFE") == 0 || text.compare(0, 2, "\xFE\xFF") == 0;
    const bool wide = text.size() >= 2 && (text[0] == '\0' || text[1] == '\0');
    if (!mark && !wide)
        return {};
    return "The file is not in a supported encoding (it looks like UTF-16); save it as UTF-8 or "
           "ASCII text";
}

// The file as it is now, or false with the reason it can't be taken. A missing file is empty.
bool ReadIniText(const std::string& path, std::string& text, std::string& error)
{
    switch (ReadRegularFile(path, kMaxIniFileSize, text, error)) {
    case ReadOutcome::Missing:
    case ReadOutcome::Read:
        break;
    case ReadOutcome::Failed:
        return false;
    }
    error = EncodingProblem(text);
    if (error.empty())
        return true;
    text.clear();
    return false;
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
    ReadIniText(m_path, m_impl->text, m_impl->readError);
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

std::string Fold(const std::string& s)
{
    std::string out = s;
    for (char& c : out)
        if (c >= 'A' && c <= 'Z')
            c = static_cast<char>(c - 'A' + 'a');
    return out;
}

std::string KeyId(const std::string& section, const std::string& key)
{
    return Fold(section) + '\0' + Fold(key);   // neither name can hold a NUL
}

// `text` with every key of `writes` set, exactly as writing them one by one in order would
// leave it, in one scan of the text (a batch of a hundred thousand puzzles stays linear):
// - a key that the file holds in its section gets the new value in place (the last of
//   repeated keys, the one SimpleIni reads);
// - a new key of a section that the file holds goes after the last key of the section's first
//   block (comments and blank lines below it belong to what follows), or right under its header;
// - a new section goes at the end of what SimpleIni reads, but before an unfinished header
//   line there, which would swallow it, with a blank line before it.
std::string Spliced(const std::string& text, const std::vector<IniSectionWrite>& writes)
{
    const Layout l = Scan(text);
    const std::string nl = LineBreakOf(text);

    std::unordered_map<std::string, size_t> firstBlock;   // folded section name -> section
    for (size_t s = 1; s < l.sections.size(); ++s)
        firstBlock.emplace(Fold(l.sections[s].name), s);
    std::unordered_map<std::string, size_t> lastKey;      // KeyId -> key
    std::vector<size_t> insertAt(l.sections.size());
    for (size_t s = 1; s < l.sections.size(); ++s)
        insertAt[s] = l.sections[s].headerEnd;
    for (size_t k = 0; k < l.keys.size(); ++k) {
        const Layout::Key& key = l.keys[k];
        if (key.section == 0)
            continue;
        lastKey[KeyId(l.sections[key.section].name, key.name)] = k;
        insertAt[key.section] = key.lineEnd;
    }

    using Entry = std::pair<std::string, std::string>;
    std::vector<std::optional<std::string>> replaced(l.keys.size());
    std::map<size_t, std::vector<Entry>> added;   // section -> new keys, in write order
    struct NewSection {
        std::string name;
        std::vector<Entry> keys;
    };
    std::vector<NewSection> newSections;
    std::unordered_map<std::string, size_t> newSectionOf;   // folded name -> newSections index
    std::unordered_map<std::string, std::string*> addedValue;   // KeyId -> its value slot

    for (const IniSectionWrite& w : writes) {
        const std::string folded = Fold(w.section);
        for (const auto& [key, value] : w.entries) {
            const std::string id = KeyId(w.section, key);
            if (auto it = lastKey.find(id); it != lastKey.end()) {
                replaced[it->second] = value;
            } else if (addedValue.count(id) == 0) {
                std::vector<Entry>* list = nullptr;
                if (auto s = firstBlock.find(folded); s != firstBlock.end()) {
                    list = &added[s->second];
                } else {
                    auto [n, fresh] = newSectionOf.emplace(folded, newSections.size());
                    if (fresh)
                        newSections.push_back({w.section, {}});
                    list = &newSections[n->second].keys;
                }
                // The slot is set once every list has stopped growing; a later write of the
                // same key is applied then.
                list->emplace_back(key, value);
                addedValue[id] = nullptr;
            }
        }
    }
    // Point the value slots at the settled lists, then apply the later values again in order.
    if (!addedValue.empty()) {
        for (auto& [s, list] : added)
            for (Entry& e : list)
                addedValue[KeyId(l.sections[s].name, e.first)] = &e.second;
        for (NewSection& ns : newSections)
            for (Entry& e : ns.keys)
                addedValue[KeyId(ns.name, e.first)] = &e.second;
        for (const IniSectionWrite& w : writes)
            for (const auto& [key, value] : w.entries)
                if (auto a = addedValue.find(KeyId(w.section, key)); a != addedValue.end())
                    *a->second = value;
    }

    // The edits by position; where two meet, a value goes in before the key line after it, and
    // new keys before new sections.
    struct Edit {
        size_t at;
        int order;      // 0 value, 1 new keys, 2 new sections
        size_t index;   // key, or section
    };
    std::vector<Edit> edits;
    for (size_t k = 0; k < l.keys.size(); ++k)
        if (replaced[k])
            edits.push_back({l.keys[k].valueBegin, 0, k});
    for (const auto& [s, list] : added)
        edits.push_back({insertAt[s], 1, s});
    const size_t end = std::min(l.end, l.openHeaderLine);
    if (!newSections.empty())
        edits.push_back({end, 2, 0});
    std::sort(edits.begin(), edits.end(), [](const Edit& a, const Edit& b) {
        return a.at != b.at ? a.at < b.at : a.order < b.order;
    });

    std::string out;
    size_t reserve = text.size();
    for (const NewSection& ns : newSections) {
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
            out += *replaced[e.index];
            copied = l.keys[e.index].lineEnd;
        } else if (e.order == 1) {
            for (const Entry& kv : added[e.index])
                out.append(nl).append(kv.first).append("=").append(kv.second);
        } else {
            // A blank line between sections: the first new one looks at what stands before it,
            // the later ones follow a key line of their own.
            std::string lead;
            if (end > l.begin) {
                if (!EndsWithLineBreak(out, l.begin, out.size()))
                    lead += nl;
                const std::string tail = out.substr(std::max(l.begin, out.size() - std::min(out.size(), 2 * nl.size()))) + lead;
                if (tail.size() < 2 * nl.size() ||
                    tail.compare(tail.size() - 2 * nl.size(), 2 * nl.size(), nl + nl) != 0)
                    lead += nl;
            }
            for (const NewSection& ns : newSections) {
                out.append(lead).append("[").append(ns.name).append("]").append(nl);
                for (const Entry& kv : ns.keys)
                    out.append(kv.first).append("=").append(kv.second).append(nl);
                lead = nl;
            }
        }
    }
    out.append(text, copied, std::string::npos);
    return out;
}

// ---- Replacing the file ----------------------------------------------------------------------

constexpr int kMaxLinks = 40;   // as the kernel follows them

// The file that `path` names once every link is followed, whether it exists or not (a link to
// a file not made yet is written through: the file is created where the link points).
bool FollowLinks(const std::string& path, std::string& target, std::string& error)
{
    namespace fs = std::filesystem;
    fs::path p = path;
    for (int hops = 0; hops <= kMaxLinks; ++hops) {
        struct stat st {};
        if (::lstat(p.c_str(), &st) != 0) {
            if (errno != ENOENT) {
                error = ErrnoText(errno);
                return false;
            }
            target = p.string();
            return true;
        }
        if (!S_ISLNK(st.st_mode)) {
            target = p.string();
            return true;
        }
        std::error_code ec;
        const fs::path next = fs::read_symlink(p, ec);
        if (ec) {
            error = ec.message();
            return false;
        }
        p = next.is_absolute() ? next : p.parent_path() / next;
    }
    error = ErrnoText(ELOOP);
    return false;
}

std::string FolderOf(const std::string& file)
{
    const std::string dir = std::filesystem::path(file).parent_path().string();
    return dir.empty() ? "." : dir;
}

// A folder where the file can't be replaced: say which one and why.
std::string FolderProblem(const std::string& file, int err)
{
    std::string text = ErrnoText(err);
    if (err == EACCES || err == EPERM || err == EROFS)
        text += ": no new file can be made in the folder " + QuotedPath(FolderOf(file)) +
                ", so the file can't be replaced safely";
    return text;
}

// Holds the folder of the file locked for as long as it lives. The folder rather than the file,
// whose inode each write replaces, or a lock file, which would be left lying beside it.
class WriteLock {
public:
    ~WriteLock()
    {
        if (m_fd >= 0)
            ::close(m_fd);   // closing drops the lock
    }
    bool Take(const std::string& target, std::string& error)
    {
        m_fd = ::open(FolderOf(target).c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
        if (m_fd < 0) {
            error = FolderProblem(target, errno);
            return false;
        }
        while (::flock(m_fd, LOCK_EX) != 0) {
            if (errno != EINTR) {
                error = ErrnoText(errno);
                return false;
            }
        }
        return true;
    }

private:
    int m_fd = -1;
};

// "<name>.tmp<pid>-<n>": the temporary files of this file's writers.
bool IsTemporaryOf(const std::string& entry, const std::string& name)
{
    if (entry.size() <= name.size() + 4 || entry.compare(0, name.size(), name) != 0 ||
        entry.compare(name.size(), 4, ".tmp") != 0)
        return false;
    const std::string rest = entry.substr(name.size() + 4);
    const size_t dash = rest.find('-');
    auto digits = [](const std::string& s) {
        return !s.empty() && std::all_of(s.begin(), s.end(), [](char c) { return c >= '0' && c <= '9'; });
    };
    return dash != std::string::npos && digits(rest.substr(0, dash)) && digits(rest.substr(dash + 1));
}

// Every writer of the file holds its lock while its temporary file exists, so under the lock
// any such file is one that a killed writer left.
void RemoveLeftovers(const std::string& target)
{
    const std::string dir = FolderOf(target);
    const std::string name = std::filesystem::path(target).filename().string();
    DIR* d = ::opendir(dir.c_str());
    if (!d)
        return;
    while (const dirent* e = ::readdir(d))
        if (IsTemporaryOf(e->d_name, name))
            ::unlinkat(::dirfd(d), e->d_name, 0);
    ::closedir(d);
}

// Replaces `target` (no link) by `contents`; the caller holds the lock.
bool ReplaceFile(const std::string& target, const std::string& contents, std::string& error)
{
    struct stat old {};
    const bool hadFile = ::stat(target.c_str(), &old) == 0;
    if (hadFile) {
        if (!S_ISREG(old.st_mode)) {
            std::string ignored;
            std::string reason;
            ReadRegularFile(target, 0, ignored, reason);
            error = reason.empty() ? ErrnoText(EINVAL) : reason;
            return false;
        }
        // Renaming over a read-only file would replace it without a word.
        if ((old.st_mode & 0222) == 0 || ::faccessat(AT_FDCWD, target.c_str(), W_OK, AT_EACCESS) != 0) {
            error = ErrnoText(EACCES) + std::string(": the file is read-only");
            return false;
        }
    }
    RemoveLeftovers(target);

    static std::atomic<unsigned> counter{0};
    std::string tmp;
    int fd = -1;
    for (int attempt = 0; fd < 0; ++attempt) {
        tmp = target + ".tmp" + std::to_string(::getpid()) + "-" + std::to_string(counter++);
        fd = ::open(tmp.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
        if (fd < 0 && (errno != EEXIST || attempt > 100)) {
            error = FolderProblem(target, errno);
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

    if (hadFile) {
        // Root saving someone else's file keeps it theirs; anyone else keeps what they may.
        if ((old.st_uid != ::geteuid() || old.st_gid != ::getegid()) &&
            ::fchown(fd, old.st_uid, old.st_gid) != 0)
            (void)::fchown(fd, static_cast<uid_t>(-1), old.st_gid);
        if (::fchmod(fd, old.st_mode & 07777) != 0)
            return fail(errno);
    }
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

    if (::rename(tmp.c_str(), target.c_str()) != 0)
        return fail(errno);
    // Make the rename itself durable; the new file is in place either way.
    int dfd = ::open(FolderOf(target).c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (dfd >= 0) {
        ::fsync(dfd);
        ::close(dfd);
    }
    return true;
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
    return Update([&](const IniFile&) { return std::vector<IniSectionWrite>{{section, entries}}; },
                  error);
}

bool IniFile::Update(const WritePlan& plan, std::string& error)
{
    if (!m_impl->readError.empty()) {
        error = m_impl->readError;
        return false;
    }
    std::string target;
    if (!FollowLinks(m_path, target, error))
        return false;
    WriteLock lock;
    if (!lock.Take(target, error))
        return false;

    // What other writers stored since this object read the file stays.
    std::string current;
    std::string readError;
    if (!ReadIniText(target, current, readError)) {
        error = readError;
        return false;
    }
    if (current != m_impl->text) {
        m_impl->text = std::move(current);
        m_impl->Parse();
    }
    const std::vector<IniSectionWrite> writes = plan(*this);
    bool any = false;
    for (const IniSectionWrite& w : writes)
        for (const auto& [key, value] : w.entries) {
            any = true;
            for (const std::string& problem :
                 {CheckName(w.section, "The section name", false), CheckName(key, "The key", true),
                  CheckValue(value)}) {
                if (!problem.empty()) {
                    error = problem;
                    return false;
                }
            }
        }
    if (!any)
        return true;
    std::string updated = Spliced(m_impl->text, writes);
    if (!ReplaceFile(target, updated, error))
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
    std::string target;
    if (!FollowLinks(path, target, error))
        return false;
    WriteLock lock;
    return lock.Take(target, error) && ReplaceFile(target, contents, error);
}

}  // namespace quadlex
