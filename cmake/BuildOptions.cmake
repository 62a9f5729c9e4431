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

# The project's options on one target.
function(zomper_options target)
  target_link_libraries(${target} PRIVATE zomper_warnings zomper_instrumentation)
endfunction()

# A static library of the project from its sources.
function(zomper_library target)
  add_library(${target} STATIC ${ARGN})
  zomper_options(${target})
endfunction()

# How the game's programs are linked (see the README's "Performance"): nothing yet.
function(zomper_program_options target)
endfunction()
