# The Debian package (scripts/package): CPack lays out what `cmake --install` installs, under
# /usr, and works out the run-time dependencies from the libraries the binary links
# (dpkg-shlibdeps, from dpkg-dev). Name and version are the project's; the package's own
# documents (copyright, changelog) are installed with everything else.
set(TESSILO_PACKAGE_MAINTAINER "Tessilo developers <tessilo@tessilo.org>"
    CACHE STRING "The maintainer named in the Debian package and its changelog")
# Debian's: named for the package. data/ installs the help window's page there too.
set(TESSILO_DOCDIR ${CMAKE_INSTALL_DATADIR}/doc/tessilo)

# A native package's changelog, one entry for this version, dated at SOURCE_DATE_EPOCH
# (scripts/package: the last commit's time) or else at configure time, compressed the way
# Debian wants it: gzip -9 without name or time.
string(TIMESTAMP changelogDate "%a, %d %b %Y %H:%M:%S +0000" UTC)
file(CONFIGURE OUTPUT ${PROJECT_BINARY_DIR}/doc/changelog CONTENT "\
tessilo (${PROJECT_VERSION}) unstable; urgency=medium

  * Tessilo ${PROJECT_VERSION}.

 -- ${TESSILO_PACKAGE_MAINTAINER}  ${changelogDate}
")
execute_process(COMMAND gzip -9nc INPUT_FILE ${PROJECT_BINARY_DIR}/doc/changelog
                OUTPUT_FILE ${PROJECT_BINARY_DIR}/doc/changelog.gz COMMAND_ERROR_IS_FATAL ANY)
install(FILES ${PROJECT_SOURCE_DIR}/data/copyright ${PROJECT_BINARY_DIR}/doc/changelog.gz
        DESTINATION ${TESSILO_DOCDIR})

set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME tessilo)
set(CPACK_PACKAGE_CONTACT "${TESSILO_PACKAGE_MAINTAINER}")
# The summary is the project's DESCRIPTION; this is the longer text under it.
set(CPACK_PACKAGE_DESCRIPTION "\
Tessilo reduces a picture to 32 x 32 cells, converts it into each of the
game's 16 palettes of 15 colours and names the two palettes that fit best.
It shows a large numbered grid to copy into the game cell by cell, on screen,
printed or as a PDF or PNG page, also from a command line without a window.
Designs can be touched up, kept in collection files (.acs) and written into
the game's saves.")
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)  # tessilo_<version>_<architecture>.deb
set(CPACK_DEBIAN_PACKAGE_SECTION graphics)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_STRIP_FILES ON)
# Installed into a staging DESTDIR, so that the install builds no MIME or desktop cache into
# the package (data/CMakeLists.txt): dpkg's triggers build them on the user's machine.
set(CPACK_SET_DESTDIR ON)
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_PACKAGE_DIRECTORY ${PROJECT_BINARY_DIR}/package)
include(CPack)
