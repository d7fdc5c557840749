#pragma once
// CPU time (user + system) this process has used so far, in seconds.
#include <sys/resource.h>

inline double cpu_time_s() {
    rusage r{};
    getrusage(RUSAGE_SELF, &r);
    return r.ru_utime.tv_sec + r.ru_stime.tv_sec + (r.ru_utime.tv_usec + r.ru_stime.tv_usec) / 1e6;
}
