#pragma once

#include <string>
#include <string_view>

// The terminal's own strings, read from its terminfo description once curses
// has started (the curses headers stay in the front end's .cpp files).
namespace terminfo {

// A string capability ("cup", "Ss"), or empty where the terminal lacks it.
std::string capability(const char* name);
// A capability as the bytes to send, padding applied.
std::string expand(const std::string& value);
// A capability with parameters filled in, as the bytes to send.
std::string expand(const std::string& format, int first);
std::string expand(const std::string& format, int first, int second);

// Writes the bytes to standard output, past interruptions; gives up quietly
// when the terminal is gone, or when a quit signal comes while it is blocked.
void writeAll(std::string_view bytes);

}  // namespace terminfo
