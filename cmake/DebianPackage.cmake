# SPDX-FileCopyrightText: 2026 Tolvik team
# SPDX-License-Identifier: GPL-3.0-or-later

# A Debian package of the program: cpack -G DEB in the build folder.
set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME ${TOLVIK_NAME})
set(CPACK_PACKAGE_CONTACT "${TOLVIK_AUTHORS} <${TOLVIK_CONTACT}>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "${PROJECT_DESCRIPTION}")
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)
set(CPACK_STRIP ${CMAKE_STRIP})
# The staged program stripped as Debian's are, then its bill of materials
# (SPDX) made in the package's documentation folder.
set(CPACK_PRE_BUILD_SCRIPTS ${PROJECT_SOURCE_DIR}/cmake/cpack/debian-strip-sections.cmake
    ${PROJECT_SOURCE_DIR}/cmake/cpack/debian-bill-of-materials.cmake)
set(CPACK_TOLVIK_SOURCE_DIR ${PROJECT_SOURCE_DIR})
set(CPACK_TOLVIK_BOOST_HEADER ${Boost_INCLUDE_DIRS}/boost/version.hpp)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
# The archive in its deterministic form, then SHA256SUMS beside the package.
set(CPACK_POST_BUILD_SCRIPTS ${PROJECT_SOURCE_DIR}/cmake/cpack/debian-normalize-archive.cmake
    ${PROJECT_SOURCE_DIR}/cmake/cpack/release-checksums.cmake)
set(CPACK_DEBIAN_PACKAGE_SECTION utils)
set(CPACK_DEBIAN_PACKAGE_DESCRIPTION "Tolvik (${TOLVIK_TITLE}) tells how long a rechargeable nickel battery (NiCd or
NiMH) must stay on the charger. Type the battery's capacity in mA*h and the
charger's current in mA; the charge time in hours,
${TOLVIK_RULE},
is recomputed at every keystroke. A page of reference notes explains the rule.
The interface is in Russian.")
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
# The X11 platform plugin is loaded at run time, not linked.
set(CPACK_DEBIAN_PACKAGE_DEPENDS "qt6-qpa-plugins")
# Qt's own texts in Russian, and Qt's Wayland platform plugin.
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "qt6-translations-l10n, qt6-wayland")
include(CPack)
