#include "platform/Files.h"

// Filled in with the saved games.
std::vector<std::string> Files::find(std::string_view) const { return {}; }

std::optional<std::vector<std::int16_t>> Files::readWords(std::string_view, std::size_t) const {
    return std::nullopt;
}

bool Files::writeWords(std::string_view, const std::vector<std::int16_t>&) { return false; }
