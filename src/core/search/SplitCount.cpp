#include "core/search/SplitCount.h"

#include <algorithm>
#include <atomic>
#include <chrono>
#include <condition_variable>
#include <exception>
#include <mutex>
#include <string>
#include <thread>
#include <utility>
#include <vector>

#if defined(__linux__)
#include <sched.h>
#endif

namespace quadlex {

namespace {

using Clock = std::chrono::steady_clock;

// Enough parts that the last ones to finish are a small share of the work.
constexpr std::size_t kPartsPerThread = 64;
// Grids of finished parts that wait for an earlier one: past this much, a worker waits before it
// takes another part, so a list of millions streams through a few megabytes.
constexpr std::size_t kWaitingBytes = std::size_t{8} << 20;
// How often a worker passes its test count on and looks at the driver's stop flag.
constexpr auto kWorkerPumpInterval = std::chrono::milliseconds(1);

struct PartOutcome {
    CountResult Result;
    std::string Grids;   // N×N letters each, when the caller lists them
    bool Done = false;
};

// The parts of the tree: the grids' first N + 1 cells or more, as many as the threads need.
// Nothing, with `stopped` set, when the stop flag ended it.
std::vector<CountPart> CutTree(const CountTree& tree, std::size_t threads, bool halve, SearchHooks& hooks,
                               bool& stopped)
{
    const int cells = tree.N() * tree.N();
    const std::int64_t testsBefore = hooks.TestCount;
    CountWalk walk(tree, hooks, 0, halve, {});
    std::vector<CountPart> parts;
    for (int depth = std::min(tree.N() + 1, cells - 1);; ++depth) {
        hooks.TestCount = testsBefore;
        parts.clear();
        if (!walk.Split(depth, parts)) {
            stopped = true;
            return {};
        }
        if (parts.size() >= threads * kPartsPerThread || depth + 1 >= cells)
            return parts;
    }
}

class SplitRun {
public:
    SplitRun(const CountTree& tree, std::int64_t limit, bool halve, SearchHooks& hooks, const GridFoundFn& found,
             CountProgress* progress)
        : m_tree(tree), m_limit(limit), m_halve(halve && tree.Symmetric() && !found), m_listing(bool(found)),
          m_hooks(hooks), m_found(found), m_progress(progress)
    {
    }

    CountResult Run(std::size_t threads)
    {
        bool stopped = false;
        m_parts = CutTree(m_tree, threads, m_halve, m_hooks, stopped);
        if (stopped)
            return {0, false, true};
        m_outcomes.resize(m_parts.size());
        m_baseTests = m_hooks.TestCount;
        if (m_progress)
            m_progress->Parts = static_cast<std::int64_t>(m_parts.size());
        m_running = std::min(threads, m_parts.size());
        m_chunk = std::max<std::size_t>(1, m_parts.size() / (threads * kPartsPerThread / 4));
        std::vector<std::jthread> workers;
        try {
            for (std::size_t t = m_running; t > 0; --t)
                workers.emplace_back([this] { Work(); });
            Drive();
        } catch (...) {
            StopWorkers();
            throw;
        }
        workers.clear();
        m_hooks.TestCount = m_baseTests + m_tests;
        if (m_error)
            std::rethrow_exception(m_error);
        return Result();
    }

private:
    void Work()
    {
        try {
            WorkParts();
        } catch (...) {
            const std::lock_guard lock(m_mutex);
            m_error = std::current_exception();
            m_stop = true;
        }
        {
            const std::lock_guard lock(m_mutex);
            --m_running;
        }
        m_workerWake.notify_all();
        m_driverWake.notify_one();
    }

    void WorkParts()
    {
        int stop = 0;
        std::int64_t tests = 0, counted = 0, done = 0;
        std::int64_t passedTests = 0, passedCounted = 0, passedDone = 0;
        // A worker's sums go to the shared ones at its pumps and when it is done, not after
        // every part: a small count has thousands of parts, and the shared sums one cache line.
        const auto passOn = [&] {
            m_tests += tests - std::exchange(passedTests, tests);
            m_counted += counted - std::exchange(passedCounted, counted);
            m_partsDone += done - std::exchange(passedDone, done);
        };
        SearchHooks hooks{[&] {
                              passOn();
                              if (m_stop)
                                  stop = 1;
                          },
                          stop, tests, kWorkerPumpInterval};
        std::string* grids = nullptr;
        CountWalk walk(m_tree, hooks, m_limit, m_halve,
                       m_listing ? GridFoundFn([&grids](std::string_view g) { grids->append(g); }) : GridFoundFn{});
        for (;;) {
            if (m_listing) {
                std::unique_lock lock(m_mutex);
                m_workerWake.wait(lock, [this] { return m_stop || m_waitingBytes < kWaitingBytes; });
            }
            const std::size_t first = m_next.fetch_add(m_chunk);
            if (m_stop || first >= m_parts.size())
                break;
            for (std::size_t i = first; i < std::min(first + m_chunk, m_parts.size()) && !m_stop; ++i) {
                std::string found;
                grids = &found;
                const CountResult result = walk.Run(m_parts[i]);
                counted += result.Solutions;
                ++done;
                if (m_listing)
                    HandIn(i, result, std::move(found));
                else if (m_limit > 0 && (passOn(), m_counted >= m_limit))
                    StopWorkers();
            }
        }
        passOn();
    }

    // A finished part of a listed count, for the driver to hand over in order.
    void HandIn(std::size_t i, const CountResult& result, std::string grids)
    {
        {
            const std::lock_guard lock(m_mutex);
            m_outcomes[i] = {result, std::move(grids), true};
            m_waitingBytes += m_outcomes[i].Grids.size();
        }
        m_driverWake.notify_one();
    }

    // The calling thread's loop: the finished parts handed over in order, the pump on its
    // clock, the stop flag read after each pump.
    void Drive()
    {
        const auto interval = std::max<Clock::duration>(m_hooks.PumpInterval, std::chrono::milliseconds(1));
        auto lastPump = Clock::now();
        std::unique_lock lock(m_mutex);
        for (;;) {
            m_driverWake.wait_for(lock, interval, [this] { return NextDone() || m_running == 0; });
            const bool finished = m_running == 0;
            std::vector<PartOutcome> ready;
            while (NextDone()) {
                m_waitingBytes -= m_outcomes[m_handed].Grids.size();
                ready.push_back(std::move(m_outcomes[m_handed++]));
            }
            lock.unlock();
            if (!ready.empty())
                m_workerWake.notify_all();
            for (const PartOutcome& outcome : ready)
                HandOver(outcome);
            if (finished)
                return;
            // Once stopped, nothing more of the caller's runs: the workers are only waited for.
            if (!m_stop && Clock::now() - lastPump >= m_hooks.PumpInterval) {
                Tick();
                lastPump = Clock::now();
            }
            lock.lock();
        }
    }

    bool NextDone() const { return m_handed < m_outcomes.size() && m_outcomes[m_handed].Done; }

    void HandOver(const PartOutcome& outcome)
    {
        if (!m_listing || m_stop)
            return;
        const auto size = static_cast<std::size_t>(m_tree.N() * m_tree.N());
        for (std::size_t at = 0; at < outcome.Grids.size(); at += size) {
            m_found(std::string_view(outcome.Grids).substr(at, size));
            if (++m_listed == m_limit) {
                StopWorkers();
                return;
            }
        }
    }

    void Tick()
    {
        m_hooks.TestCount = m_baseTests + m_tests;
        if (m_progress) {
            m_progress->Found = m_listing ? m_listed : m_counted.load();
            m_progress->PartsDone = m_partsDone;
        }
        if (m_hooks.Pump)
            m_hooks.Pump();
        if (m_hooks.StopRequested != 0 && !m_stop) {
            m_userStopped = true;
            StopWorkers();
        }
    }

    void StopWorkers()
    {
        {
            const std::lock_guard lock(m_mutex);
            m_stop = true;
        }
        m_workerWake.notify_all();
    }

    CountResult Result() const
    {
        CountResult r;
        const std::int64_t found = m_listing ? m_listed : m_counted.load();
        r.LimitReached = m_limit > 0 && found >= m_limit;
        r.Solutions = r.LimitReached ? m_limit : found;
        r.Stopped = m_userStopped && !r.LimitReached;
        return r;
    }

    const CountTree& m_tree;
    const std::int64_t m_limit;
    const bool m_halve;
    const bool m_listing;
    SearchHooks& m_hooks;
    const GridFoundFn& m_found;
    CountProgress* m_progress;
    std::vector<CountPart> m_parts;
    std::int64_t m_baseTests = 0;

    // Shared with the workers, under m_mutex unless atomic.
    std::mutex m_mutex;
    std::condition_variable m_workerWake, m_driverWake;
    std::vector<PartOutcome> m_outcomes;
    std::size_t m_chunk = 1;          // the parts a worker takes at a time
    // Each on a cache line of its own: the workers take parts and add to the sums all the
    // time, and read the stop flag at every pump.
    alignas(64) std::atomic<std::size_t> m_next{0};   // the next part a worker takes
    std::size_t m_running = 0;        // workers still at work
    std::size_t m_waitingBytes = 0;   // grids of finished parts not handed over yet
    alignas(64) std::atomic<bool> m_stop{false};
    alignas(64) std::atomic<std::int64_t> m_tests{0};
    std::atomic<std::int64_t> m_counted{0};
    std::atomic<std::int64_t> m_partsDone{0};
    std::exception_ptr m_error;

    // The driver's own.
    std::size_t m_handed = 0;
    std::int64_t m_listed = 0;
    bool m_userStopped = false;
};

}  // namespace

int UsableCores()
{
#if defined(__linux__)
    cpu_set_t set;
    if (sched_getaffinity(0, sizeof set, &set) == 0)
        return std::max(1, CPU_COUNT(&set));
#endif
    return std::max(1, static_cast<int>(std::thread::hardware_concurrency()));
}

int WindowCountThreads() { return std::max(1, UsableCores() - 1); }

CountResult SplitCount(const CountTree& tree, std::int64_t limit, bool halve, int threads, SearchHooks& hooks,
                       const GridFoundFn& found, CountProgress* progress)
{
    if (tree.Empty())
        return {};
    SplitRun run(tree, limit, halve, hooks, found, progress);
    return run.Run(static_cast<std::size_t>(std::max(1, threads)));
}

}  // namespace quadlex
