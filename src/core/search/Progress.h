#pragma once
// The progress texts of a running search's one-second tick, with the separators of the user's
// locale.
#include <cstdint>

#include "core/common/Message.h"

namespace quadlex {

Message FormatSolveTime(double seconds, char decimalSeparator);      // "2 min: 5.4 secs"
Message FormatTestCount(std::int64_t count, char thousandsSeparator); // "Tests= 4,321"

}  // namespace quadlex
