// SPDX-FileCopyrightText: 2026 Tolvik team
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// The 64-bit-significand extended-precision type of the calculation. It is a
// software type, so results do not depend on the compiler's long double or on
// the process's floating-point control word.

#include <boost/multiprecision/cpp_bin_float.hpp>

namespace calc {

using Extended = boost::multiprecision::cpp_bin_float_double_extended;

} // namespace calc
