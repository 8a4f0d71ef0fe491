/*
 * Play time is a banked total plus, while no hold bit is set, the stretch since the clock last
 * started, so reading it changes nothing.
 */
#include "core/play/PlayClock.h"

#include <algorithm>
#include <cstdio>

namespace quadlex {

void PlayClock::Reset(std::int64_t now, std::int64_t counted)
{
    m_counted = std::max<std::int64_t>(0, counted);
    m_since = now;
    m_holds &= ~static_cast<unsigned>(ClockHold::Over);
}

void PlayClock::Hold(ClockHold why, bool on, std::int64_t now)
{
    const bool wasRunning = Running();
    if (on)
        m_holds |= static_cast<unsigned>(why);
    else
        m_holds &= ~static_cast<unsigned>(why);
    // Only the change from running to held banks time. Running since 1000, a hold at 5000 banks
    // 4000, and a second hold at 6000 adds nothing.
    if (wasRunning && !Running())
        m_counted += std::max<std::int64_t>(0, now - m_since);
    else if (!wasRunning && Running())
        m_since = now;
}

std::int64_t PlayClock::ElapsedMs(std::int64_t now) const
{
    return m_counted + (Running() ? std::max<std::int64_t>(0, now - m_since) : 0);
}

std::string FormatPlayTime(std::int64_t ms)
{
    // Negative input counts as 0. 3723000 ms gives 3723 s, shown as 1:02:03.
    const std::int64_t s = std::max<std::int64_t>(0, ms) / 1000;
    char buf[32];
    if (s >= 3600)
        std::snprintf(buf, sizeof buf, "%lld:%02lld:%02lld", static_cast<long long>(s / 3600),
                      static_cast<long long>(s / 60 % 60), static_cast<long long>(s % 60));
    else
        std::snprintf(buf, sizeof buf, "%lld:%02lld", static_cast<long long>(s / 60), static_cast<long long>(s % 60));
    return buf;
}

}  // namespace quadlex
