#include "frontends/terminal/TerminalCheck.h"

#include <sys/ioctl.h>
#include <sys/mman.h>
#include <unistd.h>

#include <algorithm>
#include <cstddef>
#include <new>

// Last: curses's macros would rename what the headers above declare; term.h
// after curses.h, which it wants first.
// clang-format off
#include "frontends/terminal/Curses.h"
#include <term.h>
// clang-format on

void requireTerminalMemory() {
    // The locale, the description and curses' own, then its windows by the
    // cell: 684 KB in all at 80 x 25, 1.5 MB at 200 x 60 (from the peak of
    // the program's address space, playing).
    constexpr std::size_t kFixed = 640 * 1024;
    constexpr std::size_t kPerCell = 128;
    std::size_t cells = 80 * 25;
    struct winsize size {};
    if (::ioctl(STDOUT_FILENO, TIOCGWINSZ, &size) == 0)
        cells = std::max(cells, static_cast<std::size_t>(size.ws_col) * size.ws_row);
    const std::size_t bytes = kFixed + cells * kPerCell;
    void* room = ::mmap(nullptr, bytes, PROT_READ | PROT_WRITE,
                        MAP_PRIVATE | MAP_ANONYMOUS | MAP_NORESERVE, -1, 0);
    if (room == MAP_FAILED)
        throw std::bad_alloc();
    ::munmap(room, bytes);
}

bool terminalCanPlaceCursor() {
    requireTerminalMemory();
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
