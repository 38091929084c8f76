// SPDX-FileCopyrightText: 2026 Tolvik team
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// The 64-bit-significand extended-precision type of the calculation. It is a
// software type, so results do not depend on the compiler's long double or on
// the process's floating-point control word.

// Boost's cpp_int.hpp includes <iostream>, whose static initialiser would
// bring the C++ runtime's whole locale machinery into a statically linked
// program (Windows': 0.6 MiB of 1.1) for standard streams nothing here uses:
// libstdc++'s header is taken as included already. (A use of them would not
// compile.)
#include <ostream>
#if defined(__GLIBCXX__)
#define _GLIBCXX_IOSTREAM 1 // NOLINT(bugprone-reserved-identifier): the library's own guard
#endif
// Boost.Math's report of a rounding error (a value too large for the integer
// asked for, which the calculation never asks) formats the value through a
// string stream: calc's own report (below) throws without it.
#define BOOST_MATH_ROUNDING_ERROR_POLICY user_error

#include <boost/multiprecision/cpp_bin_float.hpp>

#include <stdexcept>

namespace boost::math::policies {

// A rounding error reported by throwing, as Boost.Math does by default, but
// without formatting the value.
template <class T, class TargetType>
T user_rounding_error(const char *function, const char * /*message*/, const T & /*value*/, const TargetType &)
{
    throw std::range_error(function);
}

} // namespace boost::math::policies

namespace calc {

using Extended = boost::multiprecision::cpp_bin_float_double_extended;

} // namespace calc
