// quadlex-cli: the core from the command line, for puzzle makers and for measuring. It links no
// Qt, so that a script calling it thousands of times pays for no more than the core; export,
// which draws with Qt, is a program of its own that this one becomes (quadlex-cli-export,
// beside it or where the install puts it).
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <iostream>
#include <string>
#include <vector>

#include "cli/Commands.h"
#include "cli/Main.h"
#include "core/dictionary/Dictionary.h"

namespace {

using namespace quadlex::cli;

constexpr const char* kExportProgram = "quadlex-cli-export";

// Beside this program (the build's bin/, a portable copy), then where the install puts it.
std::vector<std::string> ExportPlaces()
{
    const std::string dir = quadlex::ExecutableDir();
    std::vector<std::string> places{dir + kExportProgram};
#ifdef QUADLEX_EXPORT_FROM_BIN
    places.push_back(dir + QUADLEX_EXPORT_FROM_BIN "/" + kExportProgram);
#endif
    return places;
}

int RunExport(const Options&, char** argv)
{
    std::cout.flush();
    for (const std::string& path : ExportPlaces()) {
        std::error_code ec;
        if (std::filesystem::is_regular_file(path, ec)) {
            ::execv(path.c_str(), argv);
            return Fail("cannot start " + path + ": " + std::strerror(errno));
        }
    }
    return Fail(std::string("export needs ") + kExportProgram + ", which is not installed beside " +
                quadlex::ExecutableDir());
}

}  // namespace

int main(int argc, char** argv) { return RunMain(argc, argv, RunExport); }
