#include "core/store/AtomicFile.h"

#include <dirent.h>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <cstring>
#include <filesystem>
#include <system_error>

#include "core/store/FileIO.h"

namespace quadlex {

namespace {

constexpr int kMaxLinks = 40;   // as the kernel follows them

std::string ErrnoText(int err) { return std::strerror(err); }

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

// Whether the file that stands at `target` (described by `old`) may be replaced.
bool MayReplace(const std::string& target, const struct stat& old, std::string& error)
{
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
    return true;
}

// A new temporary file beside `target`, open for writing, or -1 with the reason.
int CreateTemporary(const std::string& target, std::string& tmp, std::string& error)
{
    static std::atomic<unsigned> counter{0};
    for (int attempt = 0;; ++attempt) {
        tmp = target + ".tmp" + std::to_string(::getpid()) + "-" + std::to_string(counter++);
        const int fd = ::open(tmp.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
        if (fd >= 0)
            return fd;
        if (errno != EEXIST || attempt > 100) {
            error = FolderProblem(target, errno);
            return -1;
        }
    }
}

// Writes all of `contents` to `fd` and flushes it to the disk; 0, or the errno of the failure.
int WriteAndSync(int fd, const std::string& contents)
{
    const char* p = contents.data();
    size_t left = contents.size();
    while (left > 0) {
        ssize_t n = ::write(fd, p, left);
        if (n < 0) {
            if (errno == EINTR)
                continue;
            return errno;
        }
        p += n;
        left -= static_cast<size_t>(n);
    }
    return ::fsync(fd) != 0 ? errno : 0;
}

}  // namespace

LockedFile::~LockedFile()
{
    if (m_fd >= 0)
        ::close(m_fd);   // closing drops the lock
}

bool LockedFile::Lock(const std::string& path, std::string& error)
{
    if (!FollowLinks(path, m_target, error))
        return false;
    m_fd = ::open(FolderOf(m_target).c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (m_fd < 0) {
        error = FolderProblem(m_target, errno);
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

bool LockedFile::Replace(const std::string& contents, std::string& error) const
{
    const std::string& target = m_target;
    struct stat old {};
    const bool hadFile = ::stat(target.c_str(), &old) == 0;
    if (hadFile && !MayReplace(target, old, error))
        return false;
    RemoveLeftovers(target);

    std::string tmp;
    int fd = CreateTemporary(target, tmp, error);
    if (fd < 0)
        return false;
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
            ::fchown(fd, old.st_uid, old.st_gid) != 0 &&
            ::fchown(fd, static_cast<uid_t>(-1), old.st_gid) != 0) {
            // Neither could be kept: the file is the writer's, as a new file would be.
        }
        if (::fchmod(fd, old.st_mode & 07777) != 0)
            return fail(errno);
    }
    if (const int err = WriteAndSync(fd, contents); err != 0)
        return fail(err);
    int rc = ::close(fd);
    fd = -1;
    if (rc != 0)
        return fail(errno);

    if (::rename(tmp.c_str(), target.c_str()) != 0)
        return fail(errno);
    // Make the rename itself durable through the folder the lock holds open; the new file is
    // in place either way.
    ::fsync(m_fd);
    return true;
}

bool AtomicWriteFile(const std::string& path, const std::string& contents, std::string& error)
{
    LockedFile file;
    return file.Lock(path, error) && file.Replace(contents, error);
}

}  // namespace quadlex
