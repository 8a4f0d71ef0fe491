#pragma once
// Search hooks that pump at every clock reading and raise the stop flag on the pump numbered
// `at`, so that a test knows exactly where a search was told to stop.
#include <chrono>
#include <cstdint>

#include "core/search/SearchHooks.h"

namespace quadlex::testing {

struct StopAtPump {
    explicit StopAtPump(int at) : At(at) {}
    StopAtPump(const StopAtPump&) = delete;
    StopAtPump& operator=(const StopAtPump&) = delete;

    int At;
    int Pumps = 0;
    int Stop = 0;
    std::int64_t Tests = 0;
    SearchHooks Hooks{[this] {
                          if (++Pumps == At)
                              Stop = 1;
                      },
                      Stop, Tests, std::chrono::nanoseconds(0)};
};

}  // namespace quadlex::testing
