# Installing like a Unix game, and the Debian package.
#
# `cmake --install` puts the program in <prefix>/games when the prefix is a
# system one (/usr, /usr/local) and in <prefix>/bin elsewhere, and the manual
# pages in section 6: the Dutch one as the default page, each translation
# (cmake/Manuals.cmake) under its language's directory, "en/man6" and so on. The choice of directory is made at install time,
# so `cmake --install --prefix` chooses as well as CMAKE_INSTALL_PREFIX does.
#
# Components: "game" (the program) and "manual" (the plain pages) make up a
# plain install. "debian" is left out of it and only goes into the package: the
# pages gzipped, the copyright file and the Debian changelog, as Debian wants
# them under /usr. They are made by the install itself, so that the package
# builds from a build directory that holds only the program (scripts/play).
#
# The program is installed stripped, whether or not --strip is given.

include(GNUInstallDirs)

set(ZOMPER_MAINTAINER "zomper-ontwikkelaars <zomper@example.org>"
    CACHE STRING "Maintainer named in the Debian package")

install(CODE [[
  if(CMAKE_INSTALL_PREFIX MATCHES "^/usr(/local)?/*$")
    set(ZOMPER_PROGRAM_DIR "games")
  else()
    set(ZOMPER_PROGRAM_DIR "bin")
  endif()
  set(CMAKE_INSTALL_DO_STRIP ON)
]] COMPONENT game)
install(TARGETS zomper RUNTIME DESTINATION "\${ZOMPER_PROGRAM_DIR}" COMPONENT game)

include(cmake/Manuals.cmake)

# Debian's files are made reproducibly: gzip -9n keeps no name and no time stamp.
set(ZOMPER_DEBIAN_DIR "${CMAKE_CURRENT_BINARY_DIR}/debian")
function(zomper_debian_gzip source packed)
  get_filename_component(directory "${packed}" DIRECTORY)
  install(CODE "
    file(MAKE_DIRECTORY \"${directory}\")
    execute_process(COMMAND gzip -9n -c \"${source}\" OUTPUT_FILE \"${packed}\"
                    RESULT_VARIABLE failed)
    if(failed)
      message(FATAL_ERROR \"gzip of ${source} failed\")
    endif()
  " COMPONENT debian EXCLUDE_FROM_ALL)
endfunction()

foreach(entry IN LISTS ZOMPER_MAN_PAGES)
  string(REPLACE "|" ";" entry "${entry}")
  list(GET entry 0 source)
  list(GET entry 1 directory)
  set(directory "${CMAKE_INSTALL_MANDIR}/${directory}")
  install(FILES "${source}" DESTINATION "${directory}" RENAME zomper.6 COMPONENT manual)

  string(MAKE_C_IDENTIFIER "${directory}" stem)
  set(packed "${ZOMPER_DEBIAN_DIR}/${stem}/zomper.6.gz")
  zomper_debian_gzip("${source}" "${packed}")
  install(FILES "${packed}" DESTINATION "${directory}" COMPONENT debian EXCLUDE_FROM_ALL)
endforeach()

set(ZOMPER_CHANGELOG "${ZOMPER_DEBIAN_DIR}/changelog.Debian.gz")
zomper_debian_gzip("${CMAKE_CURRENT_SOURCE_DIR}/packaging/changelog" "${ZOMPER_CHANGELOG}")
install(FILES "${CMAKE_CURRENT_SOURCE_DIR}/packaging/copyright" "${ZOMPER_CHANGELOG}"
  DESTINATION "${CMAKE_INSTALL_DOCDIR}" COMPONENT debian EXCLUDE_FROM_ALL)

# The package: cpack -G DEB in the build directory (or `ninja package`).
set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME zomper)
set(CPACK_PACKAGE_VERSION "${PROJECT_VERSION}")
set(CPACK_PACKAGE_CONTACT "${ZOMPER_MAINTAINER}")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY
    "tekstavontuur: een zomper (strandjutter) op Texel")
set(CPACK_PACKAGE_DESCRIPTION [[
Een Nederlandstalig tekstavontuur voor de terminal (80 x 24). U bent Doda
Duzorize, zomper op Texel: u kamt het strand uit, verkoopt wat de zee
aanspoelt en droomt van erkenning door het zompersgilde. Commando's zijn een
werkwoord en een voorwerp, elk woord mag worden afgekort; F1 of Ctrl-K toont
de kaart van het eiland.

A text adventure in Dutch for the terminal: a beachcomber on the island of
Texel.]])
# Installed as /usr/games/zomper: the package installs with the prefix /usr
# itself (and DESTDIR), so the install-time choice of directory sees it.
set(CPACK_SET_DESTDIR ON)
set(CPACK_INSTALL_PREFIX /usr)
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_INSTALL_CMAKE_PROJECTS
  "${CMAKE_CURRENT_BINARY_DIR};zomper;game;/"
  "${CMAKE_CURRENT_BINARY_DIR};zomper;debian;/")
set(CPACK_STRIP_FILES ON)
set(CPACK_DEBIAN_PACKAGE_RELEASE 1)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION games)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_PACKAGE_MAINTAINER "${ZOMPER_MAINTAINER}")
# dpkg-shlibdeps reads the local package database only, so this works offline
# and names libncursesw6 and the C and C++ run-time libraries.
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
include(CPack)
