#pragma once

// The 64-bit-significand extended-precision type of the calculation. It is a
// software type, so results do not depend on the compiler's long double or on
// the process's floating-point control word.

#if defined(__GLIBCXX__) && !defined(_GLIBCXX_IOSTREAM)
#include <istream>
#include <ostream>
#define _GLIBCXX_IOSTREAM 1
#include <boost/multiprecision/cpp_bin_float.hpp>
#undef _GLIBCXX_IOSTREAM
#else
#include <boost/multiprecision/cpp_bin_float.hpp>
#endif

namespace calc {

using Extended = boost::multiprecision::cpp_bin_float_double_extended;

} // namespace calc
