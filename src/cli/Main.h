#pragma once
// The start shared by quadlex-cli and its export program: reads the command line, runs the
// command (export through `exportRun`, with the program's whole argv), and makes sure that what
// was printed arrived; returns the exit status.
#include "cli/Options.h"

namespace quadlex::cli {

using ExportFn = int (*)(const Options& o, char** argv);
int RunMain(int argc, char** argv, ExportFn exportRun);

}  // namespace quadlex::cli
