#pragma once

#include <cstddef>
#include <string>

// One line of the game's running text: what it is, and its text as UTF-8.
//   text     a line of the game, complete
//   command  the line of a typed command: the prompt and the command, as the
//            game rewrote it in full words (or as typed, where it understood
//            none)
//   answer   the line of a question or a name prompt with the player's answer
//   open     a line not ended yet, as far as it is written, at a wait inside
//            it (a question waiting for its answer, a pause in the middle of
//            a line); the same line comes again, complete, when the game ends
//            it
// Pictures (the title, the map, the diploma) come as their rows; the load
// window as its names. Complete lines are without trailing blanks; an open
// line keeps them.
enum class TextKind { text, command, answer, open, title, map, loadWindow, diploma };

struct TextLine {
    TextKind kind = TextKind::text;
    std::string text;
    // How much of `text` (bytes) came before as an open line: the line goes
    // on from there. 0 for a line that begins afresh, where an open line given
    // before and not ended is left as it is (the screen was cleared under it).
    std::size_t given = 0;
    // The print rule ended the line, inside a sentence (a word that did not
    // fit the rest of the row): the text goes on in the next line.
    bool wrapped = false;
    friend bool operator==(const TextLine&, const TextLine&) = default;
};

// Whether the line holds what the player typed (or its rewrite).
constexpr bool holdsInput(TextKind kind) {
    return kind == TextKind::command || kind == TextKind::answer;
}

// The kind's name, as the page and the tests spell it.
constexpr const char* textKindName(TextKind kind) {
    switch (kind) {
        case TextKind::text:
            return "text";
        case TextKind::command:
            return "command";
        case TextKind::answer:
            return "answer";
        case TextKind::open:
            return "open";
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
