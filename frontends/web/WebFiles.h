#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/Files.h"

// The save directory of the browser edition: the saves the page keeps in the
// browser's IndexedDB, one record each, and those it keeps in the tab alone
// (the browser refused to store them). The page reads them afresh whenever
// the game lists its saves and reads a save afresh before it is loaded, so
// that saves made in another tab are seen (and asked about before they are
// written over). A save counts as written once its record is stored; one the
// browser does not keep (quota, storage blocked) is refused, and the page
// keeps it in the tab for download. There is no file system underneath.
//
// find, readWords and writeWords suspend the game (Asyncify) while the page
// talks to IndexedDB; their callers must stay instrumented.
class WebFiles : public Files {
  public:
    using Files::Files;
    std::vector<std::string> find(std::string_view pattern) const override;
    bool isRegularFile(std::string_view name) const override;
    std::optional<std::vector<std::int16_t>> readWords(std::string_view name,
                                                       std::size_t count) const override;
    Written writeWords(std::string_view name, const std::vector<std::int16_t>& words,
                       Placing placing) override;
};
