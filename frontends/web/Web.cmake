# The browser edition: the game compiled to WebAssembly with Emscripten.
#
#   build-web/site/       index.html (the page with its style and the title)
#                         and the zomper.js and zomper.wasm it loads, for any
#                         static web host; with the manifest, the icons and
#                         the service worker (sw.js) that make it an app to
#                         install and to play without a network
#   build-web/zomper.html the same page in one file, playable from file://
#
# The game waits for keys inside the platform layer; Asyncify suspends it
# there, so the page runs nothing while the game waits. The game ends by
# throwing ProgramEnd, hence the exceptions. There is no file system
# (FILESYSTEM=0): the page hands the game its saves (WebFiles), which halves
# the script.

set(ZOMPER_WEB_DIR ${CMAKE_CURRENT_SOURCE_DIR}/frontends/web)
set(ZOMPER_SITE_DIR ${CMAKE_CURRENT_BINARY_DIR}/site)

# The page's script: the ES modules of page/script/, bundled from main.mjs
# into one script and minified by esbuild (Debian's), which the game's
# module code follows (--pre-js). It targets the engines the page plays in.
# (Emscripten's own pass over the script loses a destructuring loop head,
# `for (const [a, b] of ...)`, as esbuild writes it: the modules have none.)
find_program(ZOMPER_ESBUILD esbuild REQUIRED)
find_package(Python3 REQUIRED COMPONENTS Interpreter)
file(GLOB ZOMPER_PAGE_MODULES CONFIGURE_DEPENDS ${ZOMPER_WEB_DIR}/page/script/*.mjs)

# The page's languages: every language of po/LINGUAS, from its po/LL.po
# (languages.py): the page's words (page-languages.json, bundled with the
# script), the title as the page comes with it in each language
# (first-screen.LL.html) and the small script that puts it in before the
# first paint (title.html). Read again when po/ changes.
set(ZOMPER_LANGUAGES_DIR ${CMAKE_CURRENT_BINARY_DIR}/languages)
set(zomper_language_sources ${CMAKE_CURRENT_SOURCE_DIR}/po/LINGUAS
    ${CMAKE_CURRENT_SOURCE_DIR}/po/zomper.pot ${CMAKE_CURRENT_SOURCE_DIR}/po/catalogue.py
    ${ZOMPER_WEB_DIR}/languages.py ${ZOMPER_WEB_DIR}/page/first-screen.html)
foreach(code IN LISTS ZOMPER_LANGUAGES)  # po/LINGUAS (CMakeLists.txt)
  list(APPEND zomper_language_sources ${CMAKE_CURRENT_SOURCE_DIR}/po/${code}.po)
endforeach()
set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${zomper_language_sources})
execute_process(
  COMMAND ${Python3_EXECUTABLE} ${ZOMPER_WEB_DIR}/languages.py ${CMAKE_CURRENT_SOURCE_DIR}
    ${ZOMPER_LANGUAGES_DIR}
  RESULT_VARIABLE zomper_languages_result ERROR_VARIABLE zomper_languages_error)
if(NOT zomper_languages_result EQUAL 0)
  message(FATAL_ERROR "The page's languages: ${zomper_languages_error}")
endif()

set(ZOMPER_PAGE_SCRIPT ${CMAKE_CURRENT_BINARY_DIR}/page.js)
add_custom_command(
  OUTPUT ${ZOMPER_PAGE_SCRIPT}
  COMMAND ${ZOMPER_ESBUILD} ${ZOMPER_WEB_DIR}/page/script/main.mjs --bundle --format=iife
    --minify --target=es2020 --log-level=warning --outfile=${ZOMPER_PAGE_SCRIPT}
    --alias:zomper-page-languages=${ZOMPER_LANGUAGES_DIR}/page-languages.json
  DEPENDS ${ZOMPER_PAGE_MODULES} ${ZOMPER_LANGUAGES_DIR}/page-languages.json
  COMMENT "The page's script, bundled")
add_custom_target(zomper_page_script DEPENDS ${ZOMPER_PAGE_SCRIPT})

# Asyncify instruments every function that may be on the stack at a wait.
# With exceptions that is nearly all of them; asyncify-remove.txt names the
# library and model code that never waits (strings, containers, the screen
# model, code page 437, the random generator, the text stream, the line
# editor's keys, the words' prefixes, the language's table), which keeps
# the wasm a third smaller (181.7 KB against 272.7 KB; 69.6 KB against
# 84.3 KB gzipped). A function that waits, or calls one that does, must not match
# it: the browser tests play the page built with Asyncify's checks
# (checked/, below), where such a wait traps.
# The game libraries are compiled with -fexceptions -Oz (cmake/BuildOptions.cmake).
set(ZOMPER_WEB_LINK
  -fexceptions -Oz
  -sASYNCIFY -sASYNCIFY_STACK_SIZE=65536
  -sASYNCIFY_REMOVE=@${ZOMPER_WEB_DIR}/asyncify-remove.txt
  -sENVIRONMENT=web -sEXIT_RUNTIME=0 -sALLOW_MEMORY_GROWTH=0
  -sMALLOC=emmalloc -sWASM_BIGINT -sTEXTDECODER=2
  -sFILESYSTEM=0
  "-sINCOMING_MODULE_JS_API=[arguments,print,printErr,instantiateWasm]"
  "SHELL:--pre-js ${ZOMPER_PAGE_SCRIPT}")

# The web front end, a library of its folder linked to zomper_platform alone,
# as every front end is.
zomper_library(zomper_webfrontend
  frontends/web/WebFiles.cpp
  frontends/web/WebFrontend.cpp
)
target_link_libraries(zomper_webfrontend PUBLIC zomper_platform zomper_pagekeys)

# Each of the site's languages is a file of its own (zomper-LL.cat,
# CMakeLists.txt) that the program fetches when it is chosen: the game
# libraries leave the tables out unless a program asks for them, as the page
# in one file does.
target_compile_definitions(zomper_platform PRIVATE ZOMPER_TABLES_FETCHED)

# The program, at the top of the tree beside the terminal's main.cpp, and
# the C library's getenv for a program without an environment.
set(ZOMPER_WEB_FRONTEND ${CMAKE_CURRENT_SOURCE_DIR}/WebMain.cpp
    ${ZOMPER_WEB_DIR}/NoEnvironment.cpp)

# The pages are Emscripten's own: page/index.html is the shell (--shell-file),
# in which Emscripten puts the script ({{{ SCRIPT }}}) and leaves out what
# `#if !SINGLE_FILE` marks for the page in one file. The style goes into the
# shell here (one request fewer before the first frame); CMake reads the
# files again when one changes.
set(ZOMPER_PAGE ${ZOMPER_WEB_DIR}/page/index.html ${ZOMPER_WEB_DIR}/page/zomper.css
    ${ZOMPER_WEB_DIR}/page/first-screen.html)
set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${ZOMPER_PAGE})
file(READ ${ZOMPER_WEB_DIR}/page/index.html zomper_shell)
# The shell's comments are for its readers, not for the players' transfer.
string(REGEX REPLACE "<!--([^-]|-[^-])*-->\n?" "" zomper_shell "${zomper_shell}")
# Puts `replacement` where the shell has `anchor`, which it must have.
function(zomper_shell_put anchor replacement)
  string(FIND "${zomper_shell}" "${anchor}" at)
  if(at EQUAL -1)
    message(FATAL_ERROR "page/index.html has no ${anchor}")
  endif()
  string(REPLACE "${anchor}" "${replacement}" put "${zomper_shell}")
  set(zomper_shell "${put}" PARENT_SCOPE)
endfunction()
# Its inline scripts go in minified by esbuild too, each on its own (each
# runs at its place in the page; their names at the top stay as they are).
set(zomper_minified "")
set(zomper_rest "${zomper_shell}")
set(zomper_script_number 0)
while(TRUE)
  string(FIND "${zomper_rest}" "<script>" open)
  if(open EQUAL -1)
    break()
  endif()
  math(EXPR body_at "${open} + 8")
  string(SUBSTRING "${zomper_rest}" 0 ${body_at} before)
  string(SUBSTRING "${zomper_rest}" ${body_at} -1 zomper_rest)
  string(FIND "${zomper_rest}" "</script>" close)
  if(close EQUAL -1)
    message(FATAL_ERROR "page/index.html has a <script> without its </script>")
  endif()
  string(SUBSTRING "${zomper_rest}" 0 ${close} body)
  string(SUBSTRING "${zomper_rest}" ${close} -1 zomper_rest)
  set(script_file ${CMAKE_CURRENT_BINARY_DIR}/shell-script-${zomper_script_number}.js)
  file(WRITE ${script_file} "${body}")
  execute_process(COMMAND ${ZOMPER_ESBUILD} --minify --target=es2020 --log-level=warning
    INPUT_FILE ${script_file} OUTPUT_VARIABLE minified
    RESULT_VARIABLE minified_result ERROR_VARIABLE minified_error)
  if(NOT minified_result EQUAL 0)
    message(FATAL_ERROR "esbuild cannot minify a script of page/index.html: ${minified_error}")
  endif()
  string(STRIP "${minified}" minified)
  string(APPEND zomper_minified "${before}${minified}")
  math(EXPR zomper_script_number "${zomper_script_number} + 1")
endwhile()
set(zomper_shell "${zomper_minified}${zomper_rest}")
# The style goes in minified by esbuild: its comments and blanks are for
# its readers, not for the players' transfer.
execute_process(COMMAND ${ZOMPER_ESBUILD} --minify --loader=css
  INPUT_FILE ${ZOMPER_WEB_DIR}/page/zomper.css OUTPUT_VARIABLE zomper_style
  RESULT_VARIABLE zomper_style_result ERROR_VARIABLE zomper_style_error)
if(NOT zomper_style_result EQUAL 0)
  message(FATAL_ERROR "esbuild cannot minify page/zomper.css: ${zomper_style_error}")
endif()
zomper_shell_put("<link rel=\"stylesheet\" href=\"zomper.css\">" "<style>\n${zomper_style}</style>")
# The title as the game draws it first (page/first-screen.html, one row a
# line there; a test keeps it equal to the game's), so that the page shows it
# before the game has started. Between the rows' elements no text: the screen
# keeps white space.
file(READ ${ZOMPER_WEB_DIR}/page/first-screen.html zomper_first_screen)
string(REPLACE "\n" "" zomper_first_screen "${zomper_first_screen}")
# In another language only a few rows differ: a small script right behind
# the rows (languages.py's title.html) puts those in where the page will play
# in that language, by the rule of script/language.mjs, before the first paint.
file(READ ${ZOMPER_LANGUAGES_DIR}/title.html zomper_language_title)
zomper_shell_put("<div id=\"rows\"></div>" "<div id=\"rows\">${zomper_first_screen}</div>")
zomper_shell_put("<input id=\"command\"" "${zomper_language_title}<input id=\"command\"")
set(ZOMPER_SHELL ${CMAKE_CURRENT_BINARY_DIR}/shell.html)
file(WRITE ${ZOMPER_SHELL}.new "${zomper_shell}")
configure_file(${ZOMPER_SHELL}.new ${ZOMPER_SHELL} COPYONLY)  # touched only when it changed
list(APPEND ZOMPER_WEB_LINK "SHELL:--shell-file ${ZOMPER_SHELL}" -sMINIFY_HTML=0)
set(ZOMPER_WEB_LINK_DEPENDS ${ZOMPER_PAGE} ${ZOMPER_SHELL} ${ZOMPER_PAGE_SCRIPT}
    ${ZOMPER_WEB_DIR}/asyncify-remove.txt)

# The page as an app to install (for the pages on a web server, not the one
# from file://): its manifest, and icons made from the title the page comes
# with (icons.py, rsvg-convert from librsvg2-bin).
find_program(ZOMPER_RSVG_CONVERT rsvg-convert REQUIRED)
set(ZOMPER_ICONS icon-192.png icon-512.png icon-maskable-512.png)
set(ZOMPER_ICON_DIR ${CMAKE_CURRENT_BINARY_DIR}/icons)
list(TRANSFORM ZOMPER_ICONS PREPEND ${ZOMPER_ICON_DIR}/ OUTPUT_VARIABLE zomper_icon_paths)
add_custom_command(
  OUTPUT ${zomper_icon_paths}
  COMMAND ${Python3_EXECUTABLE} ${ZOMPER_WEB_DIR}/icons.py
    ${ZOMPER_WEB_DIR}/page/first-screen.html ${ZOMPER_ICON_DIR} ${ZOMPER_RSVG_CONVERT}
  DEPENDS ${ZOMPER_WEB_DIR}/icons.py ${ZOMPER_WEB_DIR}/page/first-screen.html
  COMMENT "The page's icons, from its title")

# What a first visit fetches goes through one more pass each: binaryen's
# wasm-opt (Emscripten's) over the linked wasm until it shrinks no further
# and then once more (which still takes 0.1 KB gzipped off, not its size),
# knowing, as Emscripten's own pass does, that the first 1 KB of memory is
# never used; and esbuild over the whole script, Emscripten's code with the page's.
# Together about 1.6 KB less to fetch gzipped. The script is first put in a
# function of Module, the page's object (index.html's, which the tests and the
# page's own scripts read), so that its names are its own and minified too:
# nothing outside it reads them (0.7 KB less). The page in one file keeps its
# script as Emscripten wrote it. Last, the wasm's data goes back into one
# segment, its zeros with it (data_segment.py: 0.8 KB less).
find_program(ZOMPER_WASM_OPT wasm-opt REQUIRED)

# A page for a web server: the link makes NAME/zomper.html, zomper.js and
# zomper.wasm in the build directory; they are put into DIR/ as index.html and
# the two files it loads, with the manifest and its icons, and the service
# worker (page/sw.js) that keeps them all for play without a network.
function(zomper_web_site name dir)
  add_executable(${name} ${ZOMPER_WEB_FRONTEND})
  zomper_options(${name})
  target_link_libraries(${name} PRIVATE zomper_game zomper_webfrontend)
  add_dependencies(${name} zomper_page_script)
  target_link_options(${name} PRIVATE "SHELL:--pre-js ${ZOMPER_WEB_DIR}/page/start.js"
    ${ZOMPER_WEB_LINK} ${ARGN})
  set(out ${CMAKE_CURRENT_BINARY_DIR}/${name})
  set(site ${CMAKE_CURRENT_BINARY_DIR}/${dir})
  set_target_properties(${name} PROPERTIES OUTPUT_NAME zomper SUFFIX .html
    RUNTIME_OUTPUT_DIRECTORY ${out}
    LINK_DEPENDS "${ZOMPER_WEB_LINK_DEPENDS};${ZOMPER_WEB_DIR}/page/start.js")
  # The worker's install fetches what the page starts with, the manifest and
  # the icon a browser reads on every visit; the larger icons (an installing
  # browser's) and the languages (zomper-*.cat, what a game in that language
  # fetches) it keeps once the page has fetched them.
  set(installed ./ zomper.js zomper.wasm manifest.webmanifest icon-192.png)
  set(kept icon-512.png icon-maskable-512.png)
  string(REPLACE ";" "," installed "${installed}")
  string(REPLACE ";" "," kept "${kept}")
  set(language_files)
  foreach(code IN LISTS ZOMPER_LANGUAGES)
    list(APPEND language_files ${site}/zomper-${code}.cat)
  endforeach()
  add_custom_command(
    OUTPUT ${site}/index.html ${site}/zomper.js ${site}/zomper.wasm ${site}/sw.js
      ${site}/manifest.webmanifest ${language_files}
    COMMAND ${CMAKE_COMMAND} -E make_directory ${site}
    COMMAND ${CMAKE_COMMAND} -E copy ${out}/zomper.html ${site}/index.html
    COMMAND ${CMAKE_COMMAND} -E copy ${out}/zomper.js ${out}/zomper.wasm
      ${ZOMPER_WEB_DIR}/page/manifest.webmanifest ${zomper_icon_paths} ${ZOMPER_LANGUAGE_FILES}
      ${site}
    COMMAND ${ZOMPER_WASM_OPT} -Oz --converge --low-memory-unused ${site}/zomper.wasm
      -o ${site}/zomper.wasm
    COMMAND ${ZOMPER_WASM_OPT} -Oz --low-memory-unused ${site}/zomper.wasm -o ${site}/zomper.wasm
    COMMAND ${Python3_EXECUTABLE} ${ZOMPER_WEB_DIR}/data_segment.py ${site}/zomper.wasm
    COMMAND ${ZOMPER_ESBUILD} ${site}/zomper.js "--banner:js=(function (Module) {"
      "--footer:js=})(Module);" --log-level=warning --allow-overwrite --outfile=${site}/zomper.js
    COMMAND ${ZOMPER_ESBUILD} ${site}/zomper.js --minify --target=es2020 --log-level=warning
      --allow-overwrite --outfile=${site}/zomper.js
    COMMAND ${CMAKE_COMMAND} -DSITE=${site} -DTEMPLATE=${ZOMPER_WEB_DIR}/page/sw.js
      "-DFILES=${installed}" "-DKEPT=${kept}" -DESBUILD=${ZOMPER_ESBUILD} -P ${ZOMPER_WEB_DIR}/ServiceWorker.cmake
    DEPENDS ${name} ${zomper_icon_paths} ${ZOMPER_LANGUAGE_FILES}
      ${ZOMPER_WEB_DIR}/page/manifest.webmanifest
      ${ZOMPER_WEB_DIR}/page/sw.js ${ZOMPER_WEB_DIR}/ServiceWorker.cmake
      ${ZOMPER_WEB_DIR}/data_segment.py
    COMMENT "The page in ${dir}/" VERBATIM)
  add_custom_target(${name}_page ALL
    DEPENDS ${site}/index.html ${site}/zomper.js ${site}/zomper.wasm ${site}/sw.js)
endfunction()

# site/: the page players get.
zomper_web_site(zomper_web site)

# checked/: the same page with Asyncify's own checks, for the browser tests: a
# function that asyncify-remove.txt keeps out of Asyncify and that is on the
# stack at a wait after all traps there ("unreachable") instead of resuming
# the game with its state lost.
zomper_web_site(zomper_web_checked checked
  -sBINARYEN_EXTRA_PASSES=--pass-arg=asyncify-asserts)

# zomper.html: the page in one file, the wasm inside the script, the script
# inside the page.
add_executable(zomper_web_single ${ZOMPER_WEB_FRONTEND})
zomper_options(zomper_web_single)
target_link_libraries(zomper_web_single PRIVATE zomper_game zomper_webfrontend)
add_dependencies(zomper_web_single zomper_page_script)
# One file has no file beside it to fetch: its English is built in.
target_compile_definitions(zomper_web_single PRIVATE ZOMPER_TABLES_BUILT_IN)
target_link_options(zomper_web_single PRIVATE ${ZOMPER_WEB_LINK} -sSINGLE_FILE=1)
set_target_properties(zomper_web_single PROPERTIES OUTPUT_NAME zomper SUFFIX .html
  RUNTIME_OUTPUT_DIRECTORY ${CMAKE_CURRENT_BINARY_DIR}
  LINK_DEPENDS "${ZOMPER_WEB_LINK_DEPENDS}")
