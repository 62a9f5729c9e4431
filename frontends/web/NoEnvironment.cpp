// The page has no environment: the program's options come from the page
// (--language, --seed) and nothing of the browser edition reads a variable.
// The C library's getenv would bring its environment with it all the same
// (libc++'s file system and locale code name it, though none of that is
// called here): a table built at the start from the script's made-up
// variables, the script's code that makes them and the two calls that hand
// them over, 0.6 KB of a first visit. This getenv finds no variable.
#include <cstdlib>

extern "C" char* getenv(const char* /*name*/) {
    return nullptr;
}
