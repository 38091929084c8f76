# SPDX-FileCopyrightText: 2026 Tolvik team
# SPDX-License-Identifier: GPL-3.0-or-later

# Read by cpack: the package's times are SOURCE_DATE_EPOCH's, or else the
# last commit's (taken when the build was configured), not the time of
# packaging.
if(NOT DEFINED ENV{SOURCE_DATE_EPOCH} AND CPACK_TOLVIK_COMMIT_TIME)
    set(ENV{SOURCE_DATE_EPOCH} "${CPACK_TOLVIK_COMMIT_TIME}")
endif()
