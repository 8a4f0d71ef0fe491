#pragma once
// Reading a whole file that the program was pointed at (a word list, an INI file) without ever
// hanging or blowing up: a FIFO, a device or a directory is refused at once, and so is a file
// above the caller's size cap.
#include <cstddef>
#include <functional>
#include <string>

namespace quadlex {

enum class ReadOutcome { Read, Missing, Failed };

// Reads `path` whole into `contents`. Missing: no file of that name, or a folder on the way
// that is a file (`contents` empty). Failed:
// `error` says why, in the system's words where it has some ("Permission denied", "Too many
// levels of symbolic links", "Is a directory", "File too large (over 64 MiB)", ...).
ReadOutcome ReadRegularFile(const std::string& path, std::size_t maxSize, std::string& contents,
                            std::string& error);

// Reads the open descriptor `fd` (standard input, a pipe) to its end into `contents`, under the
// same cap and with the same texts as ReadRegularFile; Read or Failed. `fd` stays open.
ReadOutcome ReadStream(int fd, std::size_t maxSize, std::string& contents, std::string& error);

// Why `text` is not the 8-bit text (ASCII or UTF-8) that the program's readers take, or empty:
// UTF-16, which the INI and word list readers would read as empty or as words of one letter;
// or NUL bytes where the text begins, which a crash or a full disk leaves in a damaged file.
std::string TextEncodingProblem(const std::string& text);

// Reads the data file `path` (a list's levels, a table beside it) and hands its text to
// `parse`. Missing when there is no such file; Failed with `error` naming the file when it can't
// be read or `parse` refuses it (saying why in `error`).
ReadOutcome ReadDataFile(const std::string& path, std::size_t maxSize,
                         const std::function<bool(const std::string& text, std::string& error)>& parse,
                         std::string& error);

// A path quoted in a message: whole unless it is absurdly long (a hand-edited INI value).
inline constexpr std::size_t kQuotedPathLimit = 260;
std::string QuotedPath(const std::string& path);

// "64 MiB" for 64 << 20.
std::string SizeText(std::size_t bytes);

}  // namespace quadlex
