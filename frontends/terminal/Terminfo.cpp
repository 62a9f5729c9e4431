#include "frontends/terminal/Terminfo.h"

#include <unistd.h>

#include "platform/WriteAll.h"

// Last: curses's macros would rename what the headers above declare; term.h
// after curses.h, which it wants first.
// clang-format off
#include "frontends/terminal/Curses.h"
#include <term.h>
// clang-format on

namespace {

std::string gCaptured;
int capture(int c) {
    gCaptured.push_back(static_cast<char>(c));
    return c;
}

}  // namespace

namespace terminfo {

std::string capability(const char* name) {
    const char* value = tigetstr(name);
    if (value == nullptr || value == reinterpret_cast<char*>(-1))
        return {};
    return value;
}

std::string expand(const std::string& value) {
    gCaptured.clear();
    if (!value.empty())
        tputs(value.c_str(), 1, capture);
    return gCaptured;
}

std::string expand(const std::string& format, int first) {
    return format.empty() ? std::string() : expand(tparm(format.c_str(), first));
}

std::string expand(const std::string& format, int first, int second) {
    return format.empty() ? std::string() : expand(tparm(format.c_str(), first, second));
}

void writeAll(std::string_view bytes) {
    ::writeAll(STDOUT_FILENO, bytes.data(), bytes.size());
}

}  // namespace terminfo
