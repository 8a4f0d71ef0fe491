#pragma once
// What a running search shares with its caller: the message pump, the stop flag and the test
// counter. The search runs on the caller's thread; the pump is where the window handles its
// messages (the STOP click sets the flag, the one-second tick reads the counter), so both are
// plain variables read and written around the pump calls.
#include <chrono>
#include <cstdint>
#include <functional>

namespace quadlex {

struct SearchHooks {
    std::function<void()> Pump;    // may be empty: nothing to pump
    int& StopRequested;            // > 0: stop; the generator sets it on "No" to keep looking
    std::int64_t& TestCount;       // grows while the search runs
    // The least time between two pumps. Pending messages are due about this often; zero pumps
    // at every clock reading (tests that need the pump at a known step).
    std::chrono::steady_clock::duration PumpInterval = std::chrono::milliseconds(10);
};

// Calls the pump from the search's inner loop at a steady rate instead of at every step: a
// countdown between clock readings keeps the cost of Step() to a decrement, and the clock decides
// when pending messages are due, so STOP and the timer are answered on time whatever one
// step costs.
class PumpClock {
public:
    using Clock = std::chrono::steady_clock;
    static constexpr int kStepsPerReading = 2048;

    explicit PumpClock(const SearchHooks& hooks)
        : m_pump(hooks.Pump), m_interval(hooks.PumpInterval), m_last(Clock::now())
    {
    }

    void Step()
    {
        if (--m_countdown <= 0)
            Reading();
    }
    // The same, true when it pumped: on the caller's thread the stop flag can only have changed
    // then, so a search that asks this reads the flag only after a pump.
    bool Pumped()
    {
        if (--m_countdown > 0)
            return false;
        const Clock::time_point before = m_last;
        Reading();
        return m_last != before;
    }
    // A clock reading now, whatever the countdown says: for the generator's pump after every
    // try, which may come after only a few steps.
    void Due()
    {
        m_countdown = 0;
        Reading();
    }

private:
    void Reading()
    {
        m_countdown = kStepsPerReading;
        if (!m_pump)
            return;
        const auto now = Clock::now();
        if (now - m_last < m_interval)
            return;
        m_pump();
        m_last = Clock::now();
    }

    const std::function<void()>& m_pump;
    const Clock::duration m_interval;
    Clock::time_point m_last;
    int m_countdown = kStepsPerReading;
};

}  // namespace quadlex
