# The manual pages: doc/zomper.6, the Dutch page, as it is, and its
# translations, made by po4a (po/man/manual.sh) from doc/zomper.6 and
# po/man/LL.po as build/doc/zomper.LL.6, for every language of po/LINGUAS
# that has a po/man/LL.po. A manual whose language the program has not is no
# page to install: `man -L LL zomper` would describe a game that --language
# refuses. (Every po/man/LL.po is checked, whether or not it is built.)
#
# Sets ZOMPER_MAN_PAGES ("page|directory under the man directory" each) for
# the install rules, and ZOMPER_MANUAL_LANGUAGES, the languages of the pages.

file(GLOB ZOMPER_MANUAL_PO CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/po/man/*.po)
set(ZOMPER_MANUAL_CODES)
foreach(po IN LISTS ZOMPER_MANUAL_PO)
  get_filename_component(code "${po}" NAME_WE)
  list(APPEND ZOMPER_MANUAL_CODES ${code})
endforeach()

set(ZOMPER_MAN_PAGES "${CMAKE_CURRENT_SOURCE_DIR}/doc/zomper.6|man6")
set(ZOMPER_MANUAL_LANGUAGES)
set(pages)
foreach(code IN LISTS ZOMPER_LANGUAGES)
  if(NOT code IN_LIST ZOMPER_MANUAL_CODES)
    continue()
  endif()
  find_program(ZOMPER_PO4A_TRANSLATE po4a-translate)
  if(NOT ZOMPER_PO4A_TRANSLATE)
    message(FATAL_ERROR "po4a-translate is missing: the manual pages in the languages of "
                        "po/LINGUAS are made with it (apt-get install po4a)")
  endif()
  set(page ${CMAKE_CURRENT_BINARY_DIR}/doc/zomper.${code}.6)
  add_custom_command(OUTPUT ${page}
    COMMAND ${CMAKE_COMMAND} -E make_directory ${CMAKE_CURRENT_BINARY_DIR}/doc
    COMMAND bash ${CMAKE_CURRENT_SOURCE_DIR}/po/man/manual.sh page ${CMAKE_CURRENT_SOURCE_DIR}
            ${code} ${page}
    DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/doc/zomper.6 ${CMAKE_CURRENT_SOURCE_DIR}/po/man/${code}.po
            ${CMAKE_CURRENT_SOURCE_DIR}/po/man/manual.sh
    COMMENT "Writing the manual page in ${code} (po/man/${code}.po)")
  list(APPEND pages ${page})
  list(APPEND ZOMPER_MANUAL_LANGUAGES ${code})
  list(APPEND ZOMPER_MAN_PAGES "${page}|${code}/man6")
endforeach()
# Built with the program, so that any build directory that holds the program
# (scripts/play's too) installs and packages every page.
add_custom_target(zomper_manuals ALL DEPENDS ${pages})
add_dependencies(zomper zomper_manuals)
