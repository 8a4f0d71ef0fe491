// quadlex-cli-export: the export command of quadlex-cli, in a program of its own because it draws
// with Qt; quadlex-cli runs it with its own command line. It runs nothing but export.
#include <cstring>
#include <iostream>

#include "cli/Commands.h"
#include "cli/Main.h"

namespace {

int RunExport(const quadlex::cli::Options& o, char**) { return quadlex::cli::Export(o); }

}  // namespace

int main(int argc, char** argv)
{
    if (argc < 2 || std::strcmp(argv[1], "export") != 0) {
        std::cerr << "quadlex-cli-export: runs quadlex-cli export only (see quadlex-cli --help)\n";
        return 2;
    }
    return quadlex::cli::RunMain(argc, argv, RunExport);
}
