# SPDX-License-Identifier: GPL-3.0-or-later
# A Debian package of the installed files: `cpack` in the build folder writes
# horavia_<version>_<arch>.deb. Configure with -DCMAKE_INSTALL_PREFIX=/usr for a package
# that follows Debian's layout; the package always uses the configured prefix, since the
# program looks for its data in <prefix>/share/horavia.

set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME horavia)
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_VENDOR "Horavia developers")
set(CPACK_PACKAGE_CONTACT "Horavia developers <horavia@example.org>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "${PROJECT_DESCRIPTION}")
set(CPACK_PACKAGE_DESCRIPTION [[
Horavia lives in the notification area. Its window shows the local date,
time and weekday, four world clocks and a line for any of 63 standard time
zones. It keeps up to twenty alarms that can show a notice, play a sound,
start a program or shut the computer down, sets the system clock from an
Internet time server, offers a calendar and shows the time on every full
and half hour.]])
set(CPACK_PACKAGING_INSTALL_PREFIX ${CMAKE_INSTALL_PREFIX})
set(CPACK_STRIP_FILES ON)

set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_MAINTAINER "Horavia developers <horavia@example.org>")
set(CPACK_DEBIAN_PACKAGE_SECTION utils)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_PACKAGE_HOMEPAGE "https://horavia.example.org/")
# Libraries the program links come from dpkg-shlibdeps; these are loaded at run time:
# GStreamer with the elements that play the alarm sound (GStreamer is loaded on the first
# sound, so dpkg-shlibdeps does not see it). The program's own icons are pixels built into it
# and need no SVG reader. Qt's SVG plugins only let file dialogs and message boxes show icon
# themes made of SVGs alone, and where they are installed Qt loads them at start-up: suggested.
# Qt's Wayland platform plug-in lets the program run natively in a Wayland session.
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_DEPENDS
    "libgstreamer1.0-0, gstreamer1.0-plugins-base, gstreamer1.0-plugins-good, qt6-wayland")
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "fonts-liberation, xdg-utils")
set(CPACK_DEBIAN_PACKAGE_SUGGESTS "libqt6svg6")

# `cpack --config CPackSourceConfig.cmake` packs the sources without build folders.
set(CPACK_SOURCE_GENERATOR TXZ)
set(CPACK_SOURCE_IGNORE_FILES "/\\\\.git/" "/build[^/]*/" "/\\\\.cache/")

include(CPack)
