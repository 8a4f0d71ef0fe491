// Reading goes through SimpleIni; writing splices the keys into the file's own text (see
// IniText) and replaces the file under its lock (see AtomicFile).
#define SI_NO_CONVERSION
#define SI_IMPLEMENTATION
#include <SimpleIni.h>

#include "core/store/IniFile.h"

#include <charconv>

#include "core/common/Text.h"
#include "core/store/AtomicFile.h"
#include "core/store/FileIO.h"
#include "core/store/IniText.h"

namespace quadlex {

// SimpleIni folds ASCII letters only.
bool SameIniName(const std::string& a, const std::string& b)
{
    if (a.size() != b.size())
        return false;
    for (size_t i = 0; i < a.size(); ++i)
        if (LowerCase(a[i]) != LowerCase(b[i]))
            return false;
    return true;
}

namespace {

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
    error = TextEncodingProblem(text);
    if (error.empty())
        return true;
    text.clear();
    return false;
}

// The first reason the writes can't be stored as given, or empty.
std::string WriteProblem(const std::vector<IniSectionWrite>& writes)
{
    for (const IniSectionWrite& w : writes)
        for (const auto& [key, value] : w.entries)
            for (const std::string& problem :
                 {initext::NameProblem(w.section, "The section name", false),
                  initext::NameProblem(key, "The key", true), initext::ValueProblem(value)})
                if (!problem.empty())
                    return problem;
    return {};
}

bool AnyKey(const std::vector<IniSectionWrite>& writes)
{
    for (const IniSectionWrite& w : writes)
        if (!w.entries.empty())
            return true;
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
    LockedFile lock;
    if (!lock.Lock(m_path, error))
        return false;

    // What other writers stored since this object read the file stays.
    std::string current;
    std::string readError;
    if (!ReadIniText(lock.Target(), current, readError)) {
        error = readError;
        return false;
    }
    if (current != m_impl->text) {
        m_impl->text = std::move(current);
        m_impl->Parse();
    }
    const std::vector<IniSectionWrite> writes = plan(*this);
    if (std::string problem = WriteProblem(writes); !problem.empty()) {
        error = std::move(problem);
        return false;
    }
    if (!AnyKey(writes))
        return true;
    std::string updated = initext::Spliced(m_impl->text, writes);
    if (!lock.Replace(updated, error))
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

}  // namespace quadlex
