#pragma once
// SearchDriver: the window's one running search, driven from the user-interface thread: its stop
// flag, its test counter, its start, and the one pump through which the window handles its
// messages between search steps (a STOP click sets the flag, the one-second tick reads the
// counter and the time). A search gets hooks onto this state and never onto the game, so all
// it counts reports here; worker threads that count for a search hand their totals to it on
// the thread that runs it, which is the only one to touch the driver.
#include <cstdint>
#include <functional>

#include "core/search/SearchHooks.h"

namespace quadlex {

class SearchDriver {
public:
    // `pump` handles the window's pending messages once; `clock` reads a monotonic clock in
    // milliseconds.
    SearchDriver(std::function<void()> pump, std::function<std::int64_t()> clock);
    SearchDriver(const SearchDriver&) = delete;
    SearchDriver& operator=(const SearchDriver&) = delete;

    // A search starts now: nothing counted yet, no stop asked for.
    void Begin();
    // The hooks a search engine runs with: this driver's pump, flag and counter.
    SearchHooks Hooks();
    void Pump() const;

    void RequestStop() { m_stop = 1; }
    bool StopRequested() const { return m_stop != 0; }
    std::int64_t Tests() const { return m_tests; }
    // The time since Begin.
    double Seconds() const;

private:
    std::function<void()> m_pump;
    std::function<std::int64_t()> m_clock;
    int m_stop = 0;             // SearchHooks::StopRequested
    std::int64_t m_tests = 0;   // SearchHooks::TestCount
    std::int64_t m_began = 0;
};

}  // namespace quadlex
