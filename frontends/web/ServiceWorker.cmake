# Writes SITE/sw.js from TEMPLATE (page/sw.js): the page's files the worker
# keeps (FILES, comma-separated, "./" for the page itself, index.html) and a
# version made from their contents, so that every build that changes one of
# them is a new worker.
#
#   cmake -DSITE=dir -DTEMPLATE=page/sw.js -DFILES=./,zomper.js,... -DESBUILD=esbuild -P ServiceWorker.cmake
string(REPLACE "," ";" FILES "${FILES}")
set(contents "")
set(listed "")
foreach(file IN LISTS FILES)
  set(path ${SITE}/${file})
  if(file STREQUAL "./")
    set(path ${SITE}/index.html)
  endif()
  file(SHA256 ${path} sum)
  string(APPEND contents "${file} ${sum}\n")
  if(listed)
    string(APPEND listed ", ")
  endif()
  string(APPEND listed "'${file}'")
endforeach()
string(SHA256 version "${contents}")
string(SUBSTRING ${version} 0 16 ZOMPER_VERSION)
set(ZOMPER_FILES ${listed})
configure_file(${TEMPLATE} ${SITE}/sw.full.js @ONLY)
# Minified like the page's script (ESBUILD: esbuild), so that its comments
# are not sent to the players.
execute_process(COMMAND ${ESBUILD} --minify ${SITE}/sw.full.js --outfile=${SITE}/sw.js --log-level=warning
  RESULT_VARIABLE minified)
file(REMOVE ${SITE}/sw.full.js)
if(NOT minified EQUAL 0)
  message(FATAL_ERROR "esbuild cannot minify sw.js")
endif()
