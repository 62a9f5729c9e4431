#pragma once

#include <string>

// One line of the game's running text: what it is, and its text as UTF-8
// without trailing blanks. Pictures (the title, the map, the diploma) come as
// their rows; the load window as its names.
enum class TextKind { text, title, map, loadWindow, diploma };

struct TextLine {
    TextKind kind = TextKind::text;
    std::string text;
    friend bool operator==(const TextLine&, const TextLine&) = default;
};

// The kind's name, as the page and the tests spell it.
constexpr const char* textKindName(TextKind kind) {
    switch (kind) {
        case TextKind::text:
            return "text";
        case TextKind::title:
            return "title";
        case TextKind::map:
            return "map";
        case TextKind::loadWindow:
            return "loadWindow";
        case TextKind::diploma:
            return "diploma";
    }
    return "text";
}
