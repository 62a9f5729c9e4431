#include "saves/FindFiles.h"

#include "platform/Cp437.h"

namespace {

// The name in code page 437, control characters shown as '?', cut to 12 columns.
std::string shownName(const std::string& name) {
    std::string cells = cp437::fromUtf8(name);
    for (char& c : cells) {
        if (static_cast<unsigned char>(c) < 32 || c == 127)
            c = '?';
    }
    if (cells.size() > 12) {
        const auto dot = cells.rfind('.');
        const std::string ext =
            (dot != std::string::npos && cells.size() - dot <= 4) ? cells.substr(dot) : "";
        cells = cells.substr(0, 11 - ext.size()) + "~" + ext;
    }
    cells.resize(kFoundNameWidth, ' ');
    return cells;
}

}  // namespace

std::vector<FoundFile> findFiles(const Files& files, std::string_view pattern) {
    std::vector<FoundFile> found;
    for (const std::string& name : files.find(pattern)) {
        if (static_cast<int>(found.size()) == kMaxFoundFiles)
            break;
        found.push_back({shownName(name), name});
    }
    return found;
}
