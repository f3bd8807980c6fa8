# The Debian package: `cmake --build build --target package` writes
# build/zerudi_1.0.0_amd64.deb. Everything goes under /usr; the libraries it
# needs are worked out by dpkg-shlibdeps from the program itself, and the
# Japanese font the screens and printouts use is named beside them.
set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME zerudi)
set(CPACK_PACKAGE_VERSION 1.0.0)
set(CPACK_PACKAGE_VENDOR "ZERUDI developers")
set(CPACK_PACKAGE_CONTACT "ZERUDI developers <zerudi@example.org>")
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)
set(CPACK_PACKAGE_DIRECTORY ${CMAKE_BINARY_DIR})
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION science)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_DEPENDS "fonts-ipafont-gothic")
set(CPACK_DEBIAN_PACKAGE_HOMEPAGE "https://zerudi.example.org/")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "weather observations of voluntary observing ships")
# CPack puts the summary on the Description line and indents the rest.
set(CPACK_DEBIAN_PACKAGE_DESCRIPTION "A program for the deck officers of voluntary observing ships. At each
synoptic hour the officer enters one surface marine observation on a
bilingual (Japanese/English) form; the program checks every element as it
is typed, computes dew point, humidity, true wind and sea-level pressure,
encodes the observation as a WMO FM 13 SHIP report for transmission and
appends an IMMT-5 record to the ship's meteorological logbook.")
# Only the program and its data: tests, benchmarks and tools install nothing.
set(CPACK_INSTALL_CMAKE_PROJECTS "${CMAKE_BINARY_DIR};${PROJECT_NAME};ALL;/")
include(CPack)
