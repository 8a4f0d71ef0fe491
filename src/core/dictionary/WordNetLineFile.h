#pragma once
// WordNet's files as the reader opens them: one file of lines read by byte position, for
// WordNet.cpp only (the header names the class; its users hold it by pointer).
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdint>
#include <cstring>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "core/dictionary/WordNet.h"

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

}  // namespace quadlex
