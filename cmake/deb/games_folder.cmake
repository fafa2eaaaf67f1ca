# SPDX-License-Identifier: GPL-3.0-or-later
# Run by CPack once the files of the Debian package are staged: Debian keeps games in /usr/games,
# so the programs move there from /usr/bin. Their data stays in /usr/share/tarvolo, which is
# ../share/tarvolo from /usr/games as it is from /usr/bin.
if(NOT CPACK_GENERATOR STREQUAL "DEB")
  return()
endif()
set(usr "${CPACK_TEMPORARY_DIRECTORY}${CPACK_PACKAGING_INSTALL_PREFIX}")
file(GLOB programs "${usr}/${CPACK_TARVOLO_BINDIR}/*")
file(MAKE_DIRECTORY "${usr}/games")
foreach(program ${programs})
  get_filename_component(name "${program}" NAME)
  file(RENAME "${program}" "${usr}/games/${name}")
endforeach()
file(REMOVE_RECURSE "${usr}/${CPACK_TARVOLO_BINDIR}")
