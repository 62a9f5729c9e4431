#pragma once

// Whether the terminal of standard output, as TERM describes it, can place
// the cursor: without that the game plays in plain mode. Throws std::bad_alloc
// where requireTerminalMemory() does.
bool terminalCanPlaceCursor();

// Throws std::bad_alloc where less memory is left (under ulimit -v or -d) than
// the locale, the terminal's description and curses take to set up and draw a
// terminal of this size. Short of it, curses would crash, or end the program
// with a message of its own, or take the terminal for one it does not know.
void requireTerminalMemory();
