// CPU time, which the machine's load changes far less than wall time: the
// calling thread's own and the whole process's (with the rasteriser's
// threads), in milliseconds. Any thread.
#pragma once

#include <ctime>

struct CpuTimes {
  double thread = 0.0;
  double process = 0.0;
};

inline double CpuClockMs(clockid_t clock) {
  timespec t{};
  clock_gettime(clock, &t);
  return t.tv_sec * 1e3 + t.tv_nsec / 1e6;
}

inline CpuTimes CpuNow() { return {CpuClockMs(CLOCK_THREAD_CPUTIME_ID), CpuClockMs(CLOCK_PROCESS_CPUTIME_ID)}; }
