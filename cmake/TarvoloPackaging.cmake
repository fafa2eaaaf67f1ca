# SPDX-License-Identifier: GPL-3.0-or-later
# The files made from the version (metainfo, man pages, the package's changelog), where they are
# installed, and the Debian package that `cpack -G DEB` makes from the install.
set(TARVOLO_MAINTAINER "Tarvolo developers <tarvolo@example.org>")
set(TARVOLO_HOMEPAGE "https://tarvolo.org/")
find_program(TARVOLO_GZIP gzip REQUIRED)

# ---- AppStream metainfo: the software centre's entry, with this version as its release --------
configure_file(data/desktop/org.tarvolo.Tarvolo.metainfo.xml.in
               ${TARVOLO_GENERATED_DIR}/org.tarvolo.Tarvolo.metainfo.xml @ONLY)
install(FILES ${TARVOLO_GENERATED_DIR}/org.tarvolo.Tarvolo.metainfo.xml
  DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo)

# ---- man pages and the changelog, compressed as Debian ships them ------------------------------
# gzip -n leaves the name and time out, so the same sources give the same bytes.
set(TARVOLO_COMPRESSED)
function(tarvolo_compressed source output)
  configure_file(${source} ${TARVOLO_GENERATED_DIR}/${output} @ONLY)
  add_custom_command(OUTPUT ${TARVOLO_GENERATED_DIR}/${output}.gz
    COMMAND ${TARVOLO_GZIP} -9 -n -k -f ${TARVOLO_GENERATED_DIR}/${output}
    DEPENDS ${TARVOLO_GENERATED_DIR}/${output}
    COMMENT "Compressing ${output}" VERBATIM)
  set(TARVOLO_COMPRESSED ${TARVOLO_COMPRESSED} ${TARVOLO_GENERATED_DIR}/${output}.gz PARENT_SCOPE)
endfunction()

# Both pages are made in every build (the tests read them); the desktop program's is installed
# with the program.
tarvolo_compressed(docs/man/tarvolo-cli.1.in man/tarvolo-cli.1)
tarvolo_compressed(docs/man/tarvolo.1.in man/tarvolo.1)
set(TARVOLO_MAN_PAGES ${TARVOLO_GENERATED_DIR}/man/tarvolo-cli.1.gz)
if(TARVOLO_BUILD_UI)
  list(APPEND TARVOLO_MAN_PAGES ${TARVOLO_GENERATED_DIR}/man/tarvolo.1.gz)
endif()
install(FILES ${TARVOLO_MAN_PAGES} DESTINATION ${CMAKE_INSTALL_MANDIR}/man1)

# The changelog's trailer line dates the release as RFC 2822 wants it.
execute_process(COMMAND date -u -R -d ${TARVOLO_RELEASE_DATE}
  OUTPUT_VARIABLE TARVOLO_RELEASE_DATE_RFC2822 OUTPUT_STRIP_TRAILING_WHITESPACE
  COMMAND_ERROR_IS_FATAL ANY)
tarvolo_compressed(cmake/deb/changelog.in doc/changelog)
set(TARVOLO_DOC_DIR ${CMAKE_INSTALL_DATAROOTDIR}/doc/tarvolo)
install(FILES ${TARVOLO_GENERATED_DIR}/doc/changelog.gz cmake/deb/copyright
  DESTINATION ${TARVOLO_DOC_DIR})

add_custom_target(tarvolo_documents ALL DEPENDS ${TARVOLO_COMPRESSED})

# ---- the Debian package ------------------------------------------------------------------------
set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME tarvolo)
set(CPACK_PACKAGE_VENDOR "Tarvolo developers")
set(CPACK_PACKAGE_CONTACT ${TARVOLO_MAINTAINER})
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "simulator and manager of speedway race meetings")
# The package's long description, in lines that fit an 80-column terminal.
string(CONCAT CPACK_PACKAGE_DESCRIPTION
    "Tarvolo races speedway meetings heat by heat, simulating every race from the\n"
    "riders' averages, and ends every meeting in a results report in a fixed-pitch\n"
    "layout. Competition formats are plain-text scripts; teams and riders come from\n"
    "a team database; a player may manage a team before every heat, or leave every\n"
    "team to the computer.\n"
    "The package holds the desktop program, tarvolo, and the command line,\n"
    "tarvolo-cli, which checks scripts, races meetings, prints reports and predicts\n"
    "outcomes.")
set(CPACK_PACKAGE_INSTALL_DIRECTORY tarvolo)
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_MAINTAINER ${TARVOLO_MAINTAINER})
set(CPACK_DEBIAN_PACKAGE_SECTION games)
# A game's programs go to /usr/games in the package (cmake/deb/games_folder.cmake).
set(CPACK_TARVOLO_BINDIR ${CMAKE_INSTALL_BINDIR})
set(CPACK_PRE_BUILD_SCRIPTS ${CMAKE_SOURCE_DIR}/cmake/deb/games_folder.cmake)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_PACKAGE_HOMEPAGE ${TARVOLO_HOMEPAGE})
# The libraries the binaries link are found by dpkg-shlibdeps (package dpkg-dev); the SVG plugin
# that draws the window icon is loaded at run time, so no scan sees it.
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_DEPENDS libqt6svg6)
set(CPACK_DEBIAN_PACKAGE_GENERATE_SHLIBS OFF)
include(CPack)
