// Shared by the benchmarks that run windows: the process's processor time,
// and pumping the event loop until it is idle or a condition holds.
#pragma once

#include <wx/app.h>
#include <wx/evtloop.h>
#include <wx/stopwatch.h>
#include <wx/utils.h>

#include <ctime>
#include <functional>

namespace bench {

inline double CpuSeconds()
{
    timespec now{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &now);
    return static_cast<double>(now.tv_sec) + static_cast<double>(now.tv_nsec) / 1e9;
}

// Handles every pending event and idle event until none is left.
inline void Pump()
{
    wxEventLoopBase* loop = wxEventLoopBase::GetActive();
    while (loop->Pending())
        loop->Dispatch();
    wxTheApp->ProcessPendingEvents();
    while (loop->Pending() || wxTheApp->ProcessIdle())
        if (loop->Pending())
            loop->Dispatch();
}

// Pumps until the condition holds; false after `limitMs`.
inline bool PumpUntil(const std::function<bool()>& condition, long limitMs)
{
    wxStopWatch watch;
    while (!condition()) {
        if (watch.Time() > limitMs)
            return false;
        Pump();
        wxMilliSleep(1);
    }
    return true;
}

}  // namespace bench
