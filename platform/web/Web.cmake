# The browser edition: the game compiled to WebAssembly with Emscripten.
#
#   build-web/site/       index.html (page, style and script in one) and the
#                         zomper.wasm it loads, for any static web host
#   build-web/zomper.html the same page in one file, playable from file://
#
# The game waits for keys inside the platform layer; Asyncify suspends it
# there, so the page runs nothing while the game waits. The game ends by
# throwing ProgramEnd, hence the exceptions.

set(ZOMPER_WEB_DIR ${CMAKE_CURRENT_SOURCE_DIR}/platform/web)
set(ZOMPER_SITE_DIR ${CMAKE_CURRENT_BINARY_DIR}/site)

# Asyncify instruments every function that may be on the stack at a wait.
# With exceptions that is nearly all of them; asyncify-remove.txt names the
# library and model code that never waits (strings, containers, the screen
# model, code page 437, the random generator, reading saves), which keeps the
# wasm a fifth smaller.
# The game libraries are compiled with -fexceptions -Oz (cmake/BuildOptions.cmake).
set(ZOMPER_WEB_LINK
  -fexceptions -Oz
  -sASYNCIFY -sASYNCIFY_STACK_SIZE=65536
  -sASYNCIFY_REMOVE=@${ZOMPER_WEB_DIR}/asyncify-remove.txt
  -sENVIRONMENT=web -sEXIT_RUNTIME=0 -sALLOW_MEMORY_GROWTH=0
  -sMALLOC=emmalloc -sWASM_BIGINT -sTEXTDECODER=2
  "-sINCOMING_MODULE_JS_API=[arguments,preRun,print,printErr]"
  --pre-js ${ZOMPER_WEB_DIR}/page/page.js)

# The web front end, a library of its folder linked to zomper_platform alone,
# as every front end is.
zomper_library(zomper_webfrontend
  platform/web/WebFiles.cpp
  platform/web/WebFrontend.cpp
)
target_link_libraries(zomper_webfrontend PUBLIC zomper_platform zomper_pagekeys)

set(ZOMPER_WEB_FRONTEND ${ZOMPER_WEB_DIR}/main.cpp)

# The page for a web server: zomper.js and zomper.wasm, the script going into
# the page (one request fewer before the game starts).
add_executable(zomper_web ${ZOMPER_WEB_FRONTEND})
zomper_options(zomper_web)
target_link_libraries(zomper_web PRIVATE zomper_game zomper_webfrontend)
target_link_options(zomper_web PRIVATE ${ZOMPER_WEB_LINK})
set_target_properties(zomper_web PROPERTIES OUTPUT_NAME zomper SUFFIX .js
  RUNTIME_OUTPUT_DIRECTORY ${CMAKE_CURRENT_BINARY_DIR}/web
  LINK_DEPENDS "${ZOMPER_WEB_DIR}/page/page.js;${ZOMPER_WEB_DIR}/asyncify-remove.txt")

# The page in one file: the wasm inside the script, script and style inside the page.
add_executable(zomper_web_single ${ZOMPER_WEB_FRONTEND})
zomper_options(zomper_web_single)
target_link_libraries(zomper_web_single PRIVATE zomper_game zomper_webfrontend)
target_link_options(zomper_web_single PRIVATE ${ZOMPER_WEB_LINK} -sSINGLE_FILE=1)
set_target_properties(zomper_web_single PROPERTIES OUTPUT_NAME zomper-single SUFFIX .js
  RUNTIME_OUTPUT_DIRECTORY ${CMAKE_CURRENT_BINARY_DIR}/single
  LINK_DEPENDS "${ZOMPER_WEB_DIR}/page/page.js;${ZOMPER_WEB_DIR}/asyncify-remove.txt")

set(ZOMPER_PAGE ${ZOMPER_WEB_DIR}/page/index.html ${ZOMPER_WEB_DIR}/page/zomper.css)
add_custom_command(
  OUTPUT ${ZOMPER_SITE_DIR}/index.html ${ZOMPER_SITE_DIR}/zomper.wasm
  COMMAND ${CMAKE_COMMAND} -E make_directory ${ZOMPER_SITE_DIR}
  COMMAND ${CMAKE_COMMAND}
    -DPAGE=${ZOMPER_WEB_DIR}/page/index.html -DSTYLE=${ZOMPER_WEB_DIR}/page/zomper.css
    -DSCRIPT=$<TARGET_FILE:zomper_web> -DOUTPUT=${ZOMPER_SITE_DIR}/index.html -DPRELOAD=ON
    -P ${ZOMPER_WEB_DIR}/Inline.cmake
  COMMAND ${CMAKE_COMMAND} -E copy ${CMAKE_CURRENT_BINARY_DIR}/web/zomper.wasm ${ZOMPER_SITE_DIR}
  DEPENDS zomper_web ${ZOMPER_PAGE} ${ZOMPER_WEB_DIR}/Inline.cmake
  COMMENT "The page")
add_custom_command(
  OUTPUT ${CMAKE_CURRENT_BINARY_DIR}/zomper.html
  COMMAND ${CMAKE_COMMAND}
    -DPAGE=${ZOMPER_WEB_DIR}/page/index.html -DSTYLE=${ZOMPER_WEB_DIR}/page/zomper.css
    -DSCRIPT=$<TARGET_FILE:zomper_web_single> -DOUTPUT=${CMAKE_CURRENT_BINARY_DIR}/zomper.html
    -DPRELOAD=OFF -P ${ZOMPER_WEB_DIR}/Inline.cmake
  DEPENDS zomper_web_single ${ZOMPER_PAGE} ${ZOMPER_WEB_DIR}/Inline.cmake
  COMMENT "The page in one file")
add_custom_target(zomper_web_page ALL
  DEPENDS ${ZOMPER_SITE_DIR}/index.html ${ZOMPER_SITE_DIR}/zomper.wasm
          ${CMAKE_CURRENT_BINARY_DIR}/zomper.html)
