#pragma once
// The one option parser of quadlex-cli: "--name VALUE" or "--name=VALUE" options, "--flag"
// switches and the other arguments in order. "--" ends the options, so that `check` can test a
// word that starts with '-'; an option given twice is refused rather than one of its values
// silently dropped. "--help" as the last argument asks for the command's usage.
#include <string>
#include <utility>
#include <vector>

namespace quadlex::cli {

using Args = std::vector<std::string>;

struct Options {
    std::vector<std::pair<std::string, std::string>> values;
    std::vector<std::string> flags;
    std::vector<std::string> rest;   // the arguments that are no option, in order
    bool help = false;               // "--help": nothing before it is looked at

    const std::string* Value(const std::string& name) const;
    bool Flag(const std::string& name) const;
};

// False, with the message printed, for an unknown option ("--name" or "-x"), one without its
// value, a switch given a value, an option given twice, or an argument after "--help". An
// option of `optionalNames` takes a value only as "--name=value" (the next argument stays an
// argument of its own) and alone counts as a switch.
bool ParseOptions(const Args& args, const std::vector<std::string>& valueNames,
                  const std::vector<std::string>& flagNames, Options& out,
                  const std::vector<std::string>& optionalNames = {});

// Fails with "unexpected argument" when `o` holds an argument that is no option.
bool NoArguments(const Options& o);

// Whether `text` is a decimal integer (digits, a '-' before them at most) from `low` to `high`,
// which it then leaves in `out`. Says nothing: each option has its own message.
bool ParseWholeNumber(const std::string& text, long long low, long long high, long long& out);

}  // namespace quadlex::cli
