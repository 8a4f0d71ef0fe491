/*
 * Resets and times one search; its hooks point into the driver, so it must outlive them.
 */
#include "core/search/SearchDriver.h"

#include <utility>

namespace quadlex {

SearchDriver::SearchDriver(std::function<void()> pump, std::function<std::int64_t()> clock)
    : m_pump(std::move(pump)), m_clock(std::move(clock))
{
}

void SearchDriver::Begin()
{
    m_stop = 0;
    m_tests = 0;
    m_began = m_clock();
}

SearchHooks SearchDriver::Hooks()
{
    return SearchHooks{[this] { Pump(); }, m_stop, m_tests};
}

void SearchDriver::Pump() const
{
    // The lambda from Hooks is never empty, so an empty pump is caught only here; calling it would
    // throw.
    if (m_pump)
        m_pump();
}

double SearchDriver::Seconds() const
{
    return static_cast<double>(m_clock() - m_began) / 1000.0;
}

}  // namespace quadlex
