#pragma once
// The progress texts of a running search's one-second tick.
#include <cstdint>
#include <string>

namespace quadlex {

std::string FormatSolveTime(double seconds, char decimalSeparator);   // "%d min: %.1f secs"
std::string FormatTestCount(std::int64_t count, char thousandsSeparator); // "Tests= %.0n"

}  // namespace quadlex
