#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "input/FileChooser.h"
#include "platform/Files.h"

// One entry of a directory search is a FoundFile: the name as the chooser
// shows it and the full name to open.
inline constexpr int kMaxFoundFiles = 99;

// What the save listing and the load window say when more files match than
// they can hold.
inline constexpr std::string_view kOnlyFirstFilesShown =
    "Er zijn meer dan 99 files; alleen de eerste 99 worden getoond.";

// The files a search lists, and whether more matched than it holds.
struct FoundFiles {
    std::vector<FoundFile> files;
    bool more = false;
};

// The regular files of the save directory (links to them included) matching
// `pattern` ("*.sav"), sorted by name without regard to case, at most the
// first 99. Letters match without regard to case. A name longer than 12
// columns is shown shortened to 12 ("~" marks the cut), so every shown entry
// ends in at least four blanks.
FoundFiles findFiles(const Files& files, std::string_view pattern);

// The names of the entries of every kind that a file called `name` would
// meet (letters compared without regard to case), sorted as findFiles sorts:
// a directory or a pipe of that name is in the way of a save as well.
std::vector<std::string> findEntries(const Files& files, std::string_view name);
