# Writes SITE/sw.js from TEMPLATE (page/sw.js): the page's files the worker
# fetches at its install (FILES, comma-separated, "./" for the page itself,
# index.html), those it keeps once the page has fetched them (KEPT, and every
# language file zomper-*.cat of the site), the SHA-256 of each (its first
# 128 bits), and a version made from them all, so that every build that
# changes one of them is a new worker.
#
#   cmake -DSITE=dir -DTEMPLATE=page/sw.js -DFILES=./,zomper.js,... -DKEPT=icon-512.png,...
#         -DESBUILD=esbuild -P ServiceWorker.cmake
string(REPLACE "," ";" FILES "${FILES}")
string(REPLACE "," ";" KEPT "${KEPT}")
file(GLOB languages RELATIVE ${SITE} ${SITE}/zomper-*.cat)
list(SORT languages)
set(contents "")
set(listed "")
set(sums "")
foreach(file IN LISTS FILES KEPT languages)
  set(path ${SITE}/${file})
  if(file STREQUAL "./")
    set(path ${SITE}/index.html)
  endif()
  file(SHA256 ${path} sum)
  string(APPEND contents "${file} ${sum}\n")
  if(sums)
    string(APPEND sums ", ")
  endif()
  # The first 128 bits are plenty to tell the build's bytes from others.
  string(SUBSTRING ${sum} 0 32 sum)
  string(APPEND sums "'${file}': '${sum}'")
endforeach()
foreach(file IN LISTS FILES)
  if(listed)
    string(APPEND listed ", ")
  endif()
  string(APPEND listed "'${file}'")
endforeach()
string(SHA256 version "${contents}")
string(SUBSTRING ${version} 0 16 ZOMPER_VERSION)
set(ZOMPER_FILES ${listed})
set(ZOMPER_SUMS ${sums})
configure_file(${TEMPLATE} ${SITE}/sw.full.js @ONLY)
# Minified like the page's script (ESBUILD: esbuild), so that its comments
# are not sent to the players.
execute_process(COMMAND ${ESBUILD} --minify ${SITE}/sw.full.js --outfile=${SITE}/sw.js --log-level=warning
  RESULT_VARIABLE minified)
file(REMOVE ${SITE}/sw.full.js)
if(NOT minified EQUAL 0)
  message(FATAL_ERROR "esbuild cannot minify sw.js")
endif()
