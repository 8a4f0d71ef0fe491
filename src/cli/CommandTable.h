#pragma once
// The commands of quadlex-cli: what each takes, and its part of --help.
#include <string>
#include <vector>

#include "cli/Options.h"

namespace quadlex::cli {

using CommandFn = int (*)(const Options&);

struct Command {
    const char* name;
    CommandFn run;   // null for export, which runs in a program of its own
    std::vector<std::string> values;
    std::vector<std::string> flags;
    std::vector<const char*> forms;
    const char* text;   // what it does, indented as the help lists it
    std::vector<std::string> optional = {};   // "--name" alone or "--name=value"
};

const std::vector<Command>& Commands();
// The command of that name; null when there is none.
const Command* FindCommand(const std::string& name);

std::string FullHelp();
std::string CommandHelp(const Command& c);

}  // namespace quadlex::cli
