/*
 * Reads whole files into memory under a size limit and words the failures for the user.
 * ReadDataFile calls ReadRegularFile, which opens and checks the path and leaves the byte loop to
 * ReadStream. A failed read empties the contents and gives a reason, while a missing file is an
 * outcome of its own and leaves the error text alone.
 */
#include "core/store/FileIO.h"

#include <fcntl.h>
#include <poll.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <new>

#include "core/common/Message.h"
#include "core/common/Text.h"

namespace quadlex {

namespace {

std::string NotRegular(mode_t mode)
{
    if (S_ISDIR(mode))
        return std::strerror(EISDIR);
    const char* kind = S_ISFIFO(mode)  ? "a FIFO (named pipe)"
                       : S_ISCHR(mode) ? "a character device"
                       : S_ISBLK(mode) ? "a block device"
                       : S_ISSOCK(mode) ? "a socket"
                                        : "not a plain file";
    return std::string("Not a regular file: it is ") + kind;
}

std::string TooLarge(std::size_t maxSize)
{
    return std::string(std::strerror(EFBIG)) + " (over " + SizeText(maxSize) + ")";
}

}  // namespace

std::string QuotedPath(const std::string& path) { return Shorten(path, kQuotedPathLimit); }

// UTF-16 has its byte-order mark, or else shows its first character, mostly ASCII in the
// files read here, as one NUL byte and one that is not.
std::string TextEncodingProblem(const std::string& text)
{
    const bool mark = text.compare(0, 2, "\xFF\xFE") == 0 || text.compare(0, 2, "\xFE\xFF") == 0;
    // Exactly one NUL in the first two bytes: "A" is 41 00 in little-endian order, 00 41 in
    // big-endian. Two NULs don't match and fall to the damage check.
    const bool wide = text.size() >= 2 && (text[0] == '\0') != (text[1] == '\0');
    if (mark || wide)
        return quadlex::Message::Tr("The file is not in a supported encoding (it looks like UTF-16); save it as UTF-8 or "
               "ASCII text").Text();
    // Must come after the UTF-16 test, since big-endian ASCII text also begins with a NUL.
    if (!text.empty() && text[0] == '\0')
        return quadlex::Message::Tr("The file is damaged: it begins with NUL bytes where its text should be, as a crash or a "
               "full disk can leave a file. Restore it from a copy, or remove it.").Text();
    return {};
}

ReadOutcome ReadDataFile(const std::string& path, std::size_t maxSize,
                         const std::function<bool(const std::string& text, std::string& error)>& parse,
                         std::string& error)
{
    std::string text;
    const ReadOutcome read = ReadRegularFile(path, maxSize, text, error);
    if (read == ReadOutcome::Missing)
        return read;
    // The parser runs only on a complete read; its reason and a read failure's both get the path
    // put in front here, once.
    if (read == ReadOutcome::Failed || !parse(text, error)) {
        error = QuotedPath(path) + ": " + error;
        return ReadOutcome::Failed;
    }
    return ReadOutcome::Read;
}

std::string SizeText(std::size_t bytes)
{
    // Only whole mebibytes are shortened, so no size is rounded: 8388608 gives "8 MiB", 1572864
    // stays "1572864 bytes".
    if (bytes >= (std::size_t{1} << 20) && bytes % (std::size_t{1} << 20) == 0)
        return std::to_string(bytes >> 20) + " MiB";
    return std::to_string(bytes) + " bytes";
}

ReadOutcome ReadRegularFile(const std::string& path, std::size_t maxSize, std::string& contents,
                            std::string& error)
{
    contents.clear();
    // Without O_NONBLOCK, opening a FIFO waits for a writer that never comes.
    const int fd = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0) {
        // ENOTDIR means a parent in the path is no folder, so the file can't exist either.
        if (errno == ENOENT || errno == ENOTDIR)
            return ReadOutcome::Missing;
        error = std::strerror(errno);
        return ReadOutcome::Failed;
    }
    auto fail = [&](const std::string& why) {
        error = why;
        contents.clear();
        contents.shrink_to_fit();
        ::close(fd);
        return ReadOutcome::Failed;
    };
    struct stat st {};
    // Asks the open descriptor, not the path, so the file checked is the one read even if the path
    // is replaced meanwhile.
    if (::fstat(fd, &st) != 0)
        return fail(std::strerror(errno));
    if (!S_ISREG(st.st_mode))
        return fail(NotRegular(st.st_mode));
    // Refuses early, before memory is reserved; ReadStream applies the limit again to the bytes
    // that really arrive.
    if (static_cast<unsigned long long>(st.st_size) > maxSize)
        return fail(TooLarge(maxSize));
    try {
        // One byte more: a reader may end the text with a terminator of its own in place.
        contents.reserve(static_cast<std::size_t>(st.st_size) + 1);
    } catch (const std::bad_alloc&) {
        return fail(std::strerror(ENOMEM));
    }
    // Read to the end rather than trusting st_size: a file may grow while it is read.
    const ReadOutcome read = ReadStream(fd, maxSize, contents, error);
    ::close(fd);
    return read;
}

// Leaves `fd` open on every outcome; closing it is the caller's job.
ReadOutcome ReadStream(int fd, std::size_t maxSize, std::string& contents, std::string& error)
{
    auto fail = [&](const std::string& why) {
        error = why;
        contents.clear();
        contents.shrink_to_fit();
        return ReadOutcome::Failed;
    };
    contents.clear();
    try {
        char chunk[1 << 16];
        for (;;) {
            const ssize_t got = ::read(fd, chunk, sizeof chunk);
            if (got < 0) {
                if (errno == EINTR)
                    continue;
                // A standard input left non-blocking by another program: wait for its data.
                if (errno == EAGAIN || errno == EWOULDBLOCK) {
                    pollfd ready{fd, POLLIN, 0};
                    // Waits without a timeout, then reads again. If poll itself fails, other than
                    // by a signal, its errno is the one reported below.
                    if (::poll(&ready, 1, -1) >= 0 || errno == EINTR)
                        continue;
                }
                return fail(std::strerror(errno));
            }
            if (got == 0)
                break;
            // Checked before appending, so the contents never pass the limit: with a limit of 10
            // and 8 bytes held, 2 more fit and 3 fail.
            if (contents.size() + static_cast<std::size_t>(got) > maxSize)
                return fail(TooLarge(maxSize));
            contents.append(chunk, static_cast<std::size_t>(got));
        }
    } catch (const std::bad_alloc&) {
        return fail(std::strerror(ENOMEM));
    }
    return ReadOutcome::Read;
}

}  // namespace quadlex
