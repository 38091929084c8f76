// Platform file (Linux): the resident set size from /proc.
#include "resident_memory.h"

#include <cstdio>
#include <unistd.h>

long long residentBytes()
{
    std::FILE *statm = std::fopen("/proc/self/statm", "r");
    if (statm == nullptr)
        return -1;
    long long totalPages = 0;
    long long residentPages = -1;
    const int read = std::fscanf(statm, "%lld %lld", &totalPages, &residentPages);
    std::fclose(statm);
    return read == 2 ? residentPages * sysconf(_SC_PAGESIZE) : -1;
}
