/*
 * Sorts the arguments of a command into values, flags and the rest, by the lists of names the
 * command passes in, and then reads single values as numbers. ParseOptions has to run first, since
 * Value, Flag, NoArguments and the number readers look only at the Options it filled. Failures of
 * the options are printed through Refuse, whose false goes straight back to the caller;
 * ParseWholeNumber alone stays silent.
 */
#include "cli/Options.h"

#include <algorithm>
#include <charconv>

#include "cli/Commands.h"
#include "core/common/Sizes.h"
#include "core/common/Text.h"
#include "core/search/SplitCount.h"

namespace quadlex::cli {

namespace {

bool Has(const std::vector<std::string>& names, const std::string& name)
{
    return std::find(names.begin(), names.end(), name) != names.end();
}

}  // namespace

const std::string* Options::Value(const std::string& name) const
{
    // The pointer leads into `values`, so it holds only while that vector is unchanged. Null means
    // not given, which differs from an empty value such as "--out=".
    for (const auto& [n, v] : values)
        if (n == name)
            return &v;
    return nullptr;
}

bool Options::Flag(const std::string& name) const { return Has(flags, name); }

bool ParseOptions(const Args& args, const std::vector<std::string>& valueNames,
                  const std::vector<std::string>& flagNames, Options& out,
                  const std::vector<std::string>& optionalNames)
{
    // "--help" asks for the usage whatever comes before it; nothing may come after it.
    const auto end = std::find(args.begin(), args.end(), "--");
    // The search stops at "--", after which "--help" is a plain argument. It also finds "--help"
    // where a value would stand, as in "--size --help".
    if (const auto help = std::find(args.begin(), end, "--help"); help != end) {
        out.help = true;
        return help + 1 == args.end() || Refuse("unexpected argument '" + Shorten(*(help + 1)) + "' (see --help)");
    }
    for (std::size_t i = 0; i < args.size(); ++i) {
        const std::string& a = args[i];
        if (a == "--") {
            out.rest.insert(out.rest.end(), args.begin() + static_cast<std::ptrdiff_t>(i) + 1, args.end());
            return true;
        }
        // "--name=value" is "--name value" in one argument.
        const std::size_t equals = a.rfind("--", 0) == 0 ? a.find('=') : std::string::npos;
        // Cut at the first '=', so "--grid=a=b" has the value "a=b"; without one, npos keeps the
        // whole argument as the name.
        const std::string name = a.substr(0, equals);
        const bool optional = Has(optionalNames, name);
        const bool flag = Has(flagNames, name) || (optional && equals == std::string::npos);
        if (!flag && !optional && !Has(valueNames, name)) {
            // "-" alone is standard input; "-x" is an option this program doesn't have, not a
            // word (a word that starts with '-' goes after "--").
            if (a.size() > 1 && a[0] == '-')
                return Refuse("unknown option '" + Shorten(name) + "' (see --help)");
            out.rest.push_back(a);
            continue;
        }
        // Looks at both stores, because an optional name may come once as a switch and once with a
        // value.
        if (out.Flag(name) || out.Value(name) != nullptr)
            return Refuse(name + " given more than once (see --help)");
        if (flag) {
            if (equals != std::string::npos)
                return Refuse(name + " takes no value");
            out.flags.push_back(name);
        } else if (equals != std::string::npos) {
            out.values.emplace_back(name, a.substr(equals + 1));
        } else if (i + 1 < args.size()) {
            // The next argument is taken whatever it looks like, even if it starts with '-', and
            // the increment keeps the loop from reading it again.
            out.values.emplace_back(name, args[++i]);
        } else {
            return Refuse(name + " needs a value");
        }
    }
    return true;
}

bool ParseWholeNumber(const std::string& text, long long low, long long high, long long& out)
{
    const char* first = text.data();
    const char* last = first + text.size();
    // Stopping short of `last` refuses "12x", and `ec` refuses empty or overflowing text. `out` is
    // written before the range is checked, so use it only after true.
    const auto [end, ec] = std::from_chars(first, last, out);
    return ec == std::errc() && end == last && out >= low && out <= high;
}

bool NoArguments(const Options& o)
{
    return o.rest.empty() || Refuse("unexpected argument '" + Shorten(o.rest[0]) + "' (see --help)");
}

bool ParseSize(const Options& o, int& n)
{
    const std::string* size = o.Value("--size");
    long long v = 0;
    if (size == nullptr || !ParseWholeNumber(*size, kMinGridSize, kMaxGridSize, v))
        return Refuse("--size must be 3, 4 or 5");
    n = static_cast<int>(v);
    return true;
}

bool ParseThreads(const Options& o, int& threads)
{
    // The default is set first, so it stands when --threads is not given.
    threads = UsableCores();
    const std::string* text = o.Value("--threads");
    long long v = 0;
    if (text != nullptr && !ParseWholeNumber(*text, 1, 1024, v))
        return Refuse("--threads must be a whole number from 1 to 1024");
    if (text != nullptr)
        threads = static_cast<int>(v);
    return true;
}

}  // namespace quadlex::cli
