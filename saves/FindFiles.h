#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "platform/Files.h"

// One entry of a directory search: the name as shown, always 16 columns of
// code page 437, and the full name to open.
struct FoundFile {
    std::string shown;
    std::string name;
};

inline constexpr int kMaxFoundFiles = 99;
inline constexpr int kFoundNameWidth = 16;

// The entries of the save directory matching `pattern` ("*.sav", or one full
// name), in directory order, at most 99. Letters match without regard to case.
// A name longer than 12 columns is shown shortened to 12 ("~" marks the cut),
// so every shown entry ends in at least four blanks.
std::vector<FoundFile> findFiles(const Files& files, std::string_view pattern);
