// Other platforms: no reading of the resident memory.
#include "resident_memory.h"

long long residentBytes()
{
    return -1;
}
