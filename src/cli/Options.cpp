#include "cli/Options.h"

#include <algorithm>
#include <charconv>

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
            if (a.rfind("--", 0) == 0)
                return Refuse("unknown option '" + Shorten(a) + "' (see --help)");
            out.rest.push_back(a);
            continue;
        }
        if (out.Flag(a) || out.Value(a) != nullptr)
            return Refuse(a + " given more than once (see --help)");
        if (flag) {
            out.flags.push_back(a);
            continue;
        }
        if (i + 1 >= args.size())
            return Refuse(a + " needs a value");
        out.values.emplace_back(a, args[++i]);
    }
    return true;
}

bool ParseWholeNumber(const std::string& text, long long low, long long high, long long& out)
{
    const char* first = text.data();
    const char* last = first + text.size();
    const auto [end, ec] = std::from_chars(first, last, out);
    return ec == std::errc() && end == last && out >= low && out <= high;
}

bool NoArguments(const Options& o)
{
    return o.rest.empty() || Refuse("unexpected argument '" + Shorten(o.rest[0]) + "' (see --help)");
}

}  // namespace quadlex::cli
