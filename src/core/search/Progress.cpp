/*
 * Turns a running search's elapsed seconds and its try count into translatable messages, cutting
 * the digits by hand so that only the separator passed in appears.
 */
#include "core/search/Progress.h"

#include <cmath>
#include <string>

namespace quadlex {

Message FormatSolveTime(double seconds, char decimalSeparator)
{
    const auto minutes = static_cast<long long>(std::trunc(seconds / 60.0));
    seconds -= 60.0 * static_cast<double>(minutes);
    // Tenths by integer arithmetic: snprintf's decimal point would follow the C locale.
    const auto tenths = static_cast<long long>(std::llround(seconds * 10.0));
    return Message::Tr("%1 min: %2 secs")
        .Arg(minutes)
        .Arg(std::to_string(tenths / 10) + decimalSeparator + std::to_string(tenths % 10));
}

Message FormatTestCount(std::int64_t count, char thousandsSeparator)
{
    std::string digits = std::to_string(count < 0 ? -count : count);
    std::string grouped;
    const std::size_t n = digits.size();
    for (std::size_t i = 0; i < n; ++i) {
        // A separator goes in where the digits left are a multiple of three, never in front: 4321
        // gets one at i = 1 and becomes 4,321.
        if (i > 0 && (n - i) % 3 == 0)
            grouped += thousandsSeparator;
        grouped += digits[i];
    }
    return Message::Tr("Tests= %1").Arg((count < 0 ? "-" : "") + grouped);
}

}  // namespace quadlex
