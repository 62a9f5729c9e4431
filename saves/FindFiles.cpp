#include "saves/FindFiles.h"

#include <algorithm>
#include <utility>

#include "platform/Ascii.h"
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

// Sorts alphabetically without regard to the case of A to Z; names that
// differ only in case keep one fixed order (capitals first), whatever order
// the directory gave.
void sortNames(std::vector<std::string>& names) {
    std::vector<std::pair<std::string, std::string>> keyed;
    keyed.reserve(names.size());
    for (std::string& name : names) {
        std::string folded = ascii::lowered(name);
        keyed.emplace_back(std::move(folded), std::move(name));
    }
    std::sort(keyed.begin(), keyed.end());
    for (std::size_t i = 0; i < names.size(); ++i) names[i] = std::move(keyed[i].second);
}

}  // namespace

FoundFiles findFiles(const Files& files, std::string_view pattern) {
    std::vector<std::string> names = files.find(pattern);
    std::erase_if(names, [&](const std::string& name) { return !files.isRegularFile(name); });
    sortNames(names);
    FoundFiles found;
    for (const std::string& name : names) {
        if (static_cast<int>(found.files.size()) == kMaxFoundFiles) {
            found.more = true;
            break;
        }
        found.files.push_back({shownName(name), name});
    }
    return found;
}

std::vector<std::string> findEntries(const Files& files, std::string_view name) {
    std::vector<std::string> names = files.find(name);
    sortNames(names);
    return names;
}
