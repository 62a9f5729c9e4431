# The options every target of the project is built with, as INTERFACE targets
# that each target links PRIVATE: nothing is set for the whole directory, so a
# library from outside (GTest) keeps its own flags.

# Warnings: clean under -Wall -Wextra -Wpedantic -Wshadow, errors with ZOMPER_WERROR.
add_library(zomper_warnings INTERFACE)
target_compile_options(zomper_warnings INTERFACE -Wall -Wextra -Wpedantic -Wshadow
                       $<$<BOOL:${ZOMPER_WERROR}>:-Werror>)

# Instrumentation for the whole game: the sanitizers, and libFuzzer's coverage
# (the fuzz targets themselves add -fsanitize=fuzzer for the fuzzer's main).
add_library(zomper_instrumentation INTERFACE)
if(ZOMPER_SANITIZE)
  target_compile_options(zomper_instrumentation INTERFACE -fsanitize=${ZOMPER_SANITIZE}
                         -fno-omit-frame-pointer -fno-sanitize-recover=all)
  target_link_options(zomper_instrumentation INTERFACE -fsanitize=${ZOMPER_SANITIZE})
endif()
if(ZOMPER_FUZZ)
  target_compile_options(zomper_instrumentation INTERFACE -fsanitize=fuzzer-no-link)
endif()

# A Release build is optimised across units at link time and keeps only the
# sections it uses. Instrumented builds are left as they are.
add_library(zomper_release INTERFACE)
if(EMSCRIPTEN)
  # The browser edition: small code, optimised across units at link time
  # (5 KB less to transfer), and the exceptions that end the program. No
  # run-time type information: nothing asks for it (typeid, dynamic_cast),
  # and a catch by type still finds its type (0.3 KB less to transfer).
  target_compile_options(zomper_release INTERFACE -fexceptions -Oz -flto -fno-rtti)
  target_link_options(zomper_release INTERFACE -fexceptions -Oz -flto)
elseif(NOT ZOMPER_SANITIZE AND NOT ZOMPER_FUZZ)
  include(CheckIPOSupported)
  check_ipo_supported(RESULT ZOMPER_IPO_SUPPORTED LANGUAGES CXX)
  if(ZOMPER_IPO_SUPPORTED)
    set(CMAKE_INTERPROCEDURAL_OPTIMIZATION_RELEASE ON)
  endif()
  target_compile_options(zomper_release INTERFACE
                         $<$<CONFIG:Release>:-ffunction-sections -fdata-sections>)
endif()

# Debian's hardening, in every build that is not instrumented: stack
# protection, checked buffer functions (_FORTIFY_SOURCE), format checks,
# read-only relocations bound at start (RELRO, BIND_NOW), position-independent
# code (the compiler's default), and control-flow protection where the
# processor has it. The flags are those of dpkg-buildflags (with
# hardening=+all) where it exists, kept to the hardening ones (its -g and -O2
# are the build type's business); the same flags by hand elsewhere.
option(ZOMPER_HARDENING "Build with Debian's hardening flags" ON)
if(ZOMPER_HARDENING AND NOT EMSCRIPTEN AND NOT ZOMPER_SANITIZE AND NOT ZOMPER_FUZZ)
  find_program(ZOMPER_DPKG_BUILDFLAGS dpkg-buildflags)
  set(ZOMPER_HARDENING_COMPILE "")
  set(ZOMPER_HARDENING_LINK "")
  if(ZOMPER_DPKG_BUILDFLAGS)
    foreach(kind CPPFLAGS CXXFLAGS LDFLAGS)
      execute_process(
        COMMAND ${CMAKE_COMMAND} -E env DEB_BUILD_MAINT_OPTIONS=hardening=+all
                ${ZOMPER_DPKG_BUILDFLAGS} --get ${kind}
        OUTPUT_VARIABLE flags OUTPUT_STRIP_TRAILING_WHITESPACE ERROR_QUIET)
      separate_arguments(flags UNIX_COMMAND "${flags}")
      foreach(flag IN LISTS flags)
        if(flag MATCHES "^-(fstack-protector|fstack-clash-protection|fcf-protection|mbranch-protection|[DU]_FORTIFY_SOURCE|Wformat|Werror=format-security)")
          list(APPEND ZOMPER_HARDENING_COMPILE "${flag}")
        elseif(flag MATCHES "^-Wl,-z,(relro|now)$")
          list(APPEND ZOMPER_HARDENING_LINK "${flag}")
        endif()
      endforeach()
    endforeach()
  else()
    set(ZOMPER_HARDENING_COMPILE -fstack-protector-strong -D_FORTIFY_SOURCE=2 -Wformat
        -Werror=format-security)
    set(ZOMPER_HARDENING_LINK -Wl,-z,relro -Wl,-z,now)
  endif()
  # Control-flow protection (CET on x86, as Debian 13's dpkg-buildflags adds):
  # where the list above has none and the compiler takes it.
  if(NOT ZOMPER_HARDENING_COMPILE MATCHES "fcf-protection|mbranch-protection"
     AND CMAKE_SYSTEM_PROCESSOR MATCHES "^(x86_64|AMD64|i.86)$")
    include(CheckCXXCompilerFlag)
    check_cxx_compiler_flag(-fcf-protection ZOMPER_CF_PROTECTION)
    if(ZOMPER_CF_PROTECTION)
      list(APPEND ZOMPER_HARDENING_COMPILE -fcf-protection)
    endif()
  endif()
  # Link-time optimisation compiles again at the link: the flags go there too.
  target_compile_options(zomper_release INTERFACE ${ZOMPER_HARDENING_COMPILE})
  target_link_options(zomper_release INTERFACE ${ZOMPER_HARDENING_COMPILE}
                      ${ZOMPER_HARDENING_LINK})
  message(STATUS "Hardening: ${ZOMPER_HARDENING_COMPILE} ${ZOMPER_HARDENING_LINK}")
endif()

# The project's options on one target.
function(zomper_options target)
  target_link_libraries(${target} PRIVATE zomper_warnings zomper_instrumentation zomper_release)
endfunction()

# A static library of the project from its sources, which include from the
# top of the tree ("platform/Screen.h"), as do those of everything linking it.
function(zomper_library target)
  add_library(${target} STATIC ${ARGN})
  zomper_options(${target})
  target_include_directories(${target} PUBLIC ${PROJECT_SOURCE_DIR})
endfunction()

# How the program is linked (the README's "Performance" has the figures).
# Most of its start-up time and memory went to loading and relocating the
# shared C++ run-time library before main; linked in, only the few parts the
# game uses come along. A distribution that wants the shared run time for its
# package turns ZOMPER_STATIC_CXX_RUNTIME off.
option(ZOMPER_STATIC_CXX_RUNTIME "Link the C++ run-time libraries into the program" ON)
# The program is position-independent, so the pointers in its text tables are
# relocated at every start; packed relative relocations (glibc 2.36, binutils
# 2.38) keep that table to a few hundred bytes instead of 34 kB read each time.
include(CheckLinkerFlag)
check_linker_flag(CXX "-Wl,-z,pack-relative-relocs" ZOMPER_PACKED_RELOCATIONS)
function(zomper_program_options target)
  if(ZOMPER_SANITIZE OR ZOMPER_FUZZ)
    return()
  endif()
  if(ZOMPER_STATIC_CXX_RUNTIME)
    target_link_options(${target} PRIVATE -static-libstdc++ -static-libgcc)
  endif()
  target_link_options(${target} PRIVATE -Wl,--as-needed -Wl,-O1
                      $<$<CONFIG:Release>:-Wl,--gc-sections>)
  if(ZOMPER_PACKED_RELOCATIONS)
    target_link_options(${target} PRIVATE -Wl,-z,pack-relative-relocs)
  endif()
endfunction()
