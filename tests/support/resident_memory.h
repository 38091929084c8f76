#pragma once

// The resident memory of this process in bytes, or -1 where the platform
// offers no way to read it here (see resident_memory_linux.cpp).
long long residentBytes();
