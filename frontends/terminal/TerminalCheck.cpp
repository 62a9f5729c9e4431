#include "frontends/terminal/TerminalCheck.h"

#include <unistd.h>

// Last: curses's macros would rename what the headers above declare; term.h
// after curses.h, which it wants first.
// clang-format off
#include "frontends/terminal/Curses.h"
#include <term.h>
// clang-format on

bool terminalCanPlaceCursor() {
    int error = 0;
    TERMINAL* previous = cur_term;
    if (setupterm(nullptr, STDOUT_FILENO, &error) != OK)
        return true;  // a terminal curses does not know: the terminal front end says so
    const char* address = tigetstr("cup");
    const bool can = address != nullptr && address != reinterpret_cast<char*>(-1);
    del_curterm(cur_term);
    set_curterm(previous);
    return can;
}
