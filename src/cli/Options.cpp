#include "cli/Options.h"

#include <algorithm>

#include "common/Text.h"

namespace quadlex::cli {

namespace {

bool Has(const std::vector<std::string>& names, const std::string& name)
{
    return std::find(names.begin(), names.end(), name) != names.end();
}

}  // namespace

const std::string* Options::Value(const std::string& name) const
{
    for (const auto& [n, v] : values)
        if (n == name)
            return &v;
    return nullptr;
}

bool Options::Flag(const std::string& name) const { return Has(flags, name); }

bool ParseOptions(const Args& args, const std::vector<std::string>& valueNames,
                  const std::vector<std::string>& flagNames, Options& out)
{
    for (std::size_t i = 0; i < args.size(); ++i) {
        const std::string& a = args[i];
        if (a == "--") {
            out.rest.insert(out.rest.end(), args.begin() + static_cast<std::ptrdiff_t>(i) + 1, args.end());
            return true;
        }
        const bool flag = Has(flagNames, a);
        if (!flag && !Has(valueNames, a)) {
            if (a.rfind("--", 0) == 0) {
                Fail("unknown option '" + Shorten(a) + "' (see --help)");
                return false;
            }
            out.rest.push_back(a);
            continue;
        }
        if (out.Flag(a) || out.Value(a) != nullptr) {
            Fail(a + " given more than once (see --help)");
            return false;
        }
        if (flag) {
            out.flags.push_back(a);
            continue;
        }
        if (i + 1 >= args.size()) {
            Fail(a + " needs a value");
            return false;
        }
        out.values.emplace_back(a, args[++i]);
    }
    return true;
}

bool NoArguments(const Options& o)
{
    if (o.rest.empty())
        return true;
    Fail("unexpected argument '" + Shorten(o.rest[0]) + "' (see --help)");
    return false;
}

}  // namespace quadlex::cli
