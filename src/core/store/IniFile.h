#pragma once
// IniFile: one INI file opened for one operation. Section names are listed in file order;
// sections and keys compare without regard to case. A write replaces a key in place, appends a
// new key at the end of its section and a new section at the end of the file, leaves everything
// else untouched, and reaches the disk at once and atomically (temporary file in the same
// folder, flushed, then renamed over the old one), so a failed write never leaves a half-written
// file. A failed write returns false with the system's error text; the file is then unchanged.
//
// Several programs may write one file at once (two windows, a window and quadlex-cli): a write
// holds the file's lock (see AtomicFile.h) while it reads the file afresh, puts its own keys
// into the text it finds and replaces the file, so no writer drops another's keys.
#include <cstddef>
#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace quadlex {

// Keys to write in one section, in order.
struct IniSectionWrite {
    std::string section;
    std::vector<std::pair<std::string, std::string>> entries;
};

// Far above any real puzzle or configuration file; a larger one is refused, not read.
inline constexpr std::size_t kMaxIniFileSize = std::size_t{64} << 20;

class IniFile {
public:
    // Opens `path`; a missing or unreadable file reads as a file without sections.
    explicit IniFile(std::string path);
    ~IniFile();
    IniFile(const IniFile&) = delete;
    IniFile& operator=(const IniFile&) = delete;

    const std::string& Path() const { return m_path; }
    // Why the file, which is there, could not be read: the system's error text, or that it is
    // not a regular file, is too large or is not in a supported encoding. It then reads as
    // empty, and every write is refused so that it is never replaced. Empty otherwise.
    const std::string& ReadError() const;
    std::vector<std::string> SectionNames() const;   // in file order
    bool HasKey(const std::string& section, const std::string& key) const;
    std::string ReadString(const std::string& section, const std::string& key,
                           const std::string& def) const;
    // A value that is not a valid decimal integer reads as `def`.
    int ReadInteger(const std::string& section, const std::string& key, int def) const;
    // Any non-zero integer is true.
    bool ReadBool(const std::string& section, const std::string& key, bool def) const;

    bool WriteString(const std::string& section, const std::string& key, const std::string& value,
                     std::string& error);
    // Writes the keys in order, as WriteString would one by one, in a single replacement of
    // the file: all of them reach the disk, or none.
    bool WriteStrings(const std::string& section,
                      const std::vector<std::pair<std::string, std::string>>& entries,
                      std::string& error);
    // The general write: under the file's lock, reads the file as it is now (this object then
    // shows it), asks `plan` what to write into it and writes all of that in one replacement.
    // Nothing is written when `plan` returns no keys.
    using WritePlan = std::function<std::vector<IniSectionWrite>(const IniFile& current)>;
    bool Update(const WritePlan& plan, std::string& error);
    bool WriteInteger(const std::string& section, const std::string& key, int value,
                      std::string& error);
    bool WriteBool(const std::string& section, const std::string& key, bool value,
                   std::string& error);   // "1" or "0"

private:
    struct Impl;
    std::string m_path;
    std::unique_ptr<Impl> m_impl;
};

// Whether two section or key names are the same name to the INI layer (ASCII letters compare
// without regard to case).
bool SameIniName(const std::string& a, const std::string& b);

}  // namespace quadlex
