#pragma once

#include <cstdint>
#include <string_view>
#include <vector>

#include "platform/Files.h"

// The save directory of the browser edition: Emscripten's file system, kept
// in the browser's IndexedDB. Every save is written to the file system and
// then synchronised to IndexedDB; a save whose synchronisation fails (quota,
// private mode, no IndexedDB at all) counts as not written, and the file
// system is put back as it was, so the list of saves shows what is really kept.
class WebFiles : public Files {
  public:
    using Files::Files;
    bool writeWords(std::string_view name, const std::vector<std::int16_t>& words) override;
};
