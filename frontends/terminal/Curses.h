#pragma once

// curses with its wide-character functions, for the terminal front end's own
// .cpp files only (tests/build/layers.sh): no header passes it on. Each
// includes it after its other headers, since curses's macros (clear, erase,
// move, refresh, ...) would rename what those declare.
#ifndef NCURSES_WIDECHAR
#define NCURSES_WIDECHAR 1
#endif
#include <curses.h>
